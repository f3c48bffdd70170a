// The form lifecycle and the headless Ui that every other test relies on.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/resources.h"
#include "support/game_test.h"

namespace vantor {
namespace {

using platform::HeadlessFailure;
using testing::GameTest;

// Exercises forms, controls, timers, message boxes and file access through the headless Ui, with
// the test playing the user. The small forms here write what happens to them into lists and
// counters, and the tests compare those after clicking, showing, unloading or moving the clock. A
// modal form holds up its caller until it is closed, so the answer to it has to be registered with
// OnModal before ShowModal is called. The file tests work in the fixture's folder, and one of them
// makes the steps of a write fail in turn.
struct ProbeForm : platform::Form {
    platform::CommandButton Ok{this, "Ok"};
    platform::Timer Tick{this, "Tick"};
    platform::ListBox Items{this, "Items"};
    std::vector<std::string> events;
    int ticks = 0;
    int loads = 0;
    // Handed back through Form_Unload's cancel argument: any nonzero value set here refuses the
    // unload.
    int cancelUnload = 0;
    // The handlers are attached in the constructor, and the lists and counters are plain members,
    // so they survive an unload. That is how loads can reach 2 while the controls go back to their
    // design.
    ProbeForm() : Form("ProbeForm") {
        Ok.OnClick = [this] { events.push_back("click"); };
        Tick.OnTimer = [this] { ++ticks; };
    }
    void Design() override {
        Caption = "Probe";
        Ok.Caption = "&OK";
    }
    void Form_Load() override {
        ++loads;
        events.push_back("load");
    }
    void Form_Activate() override { events.push_back("activate"); }
    void Form_Unload(int& cancel) override {
        events.push_back("unload");
        cancel = cancelUnload;
    }
};

struct OtherForm : platform::Form {
    platform::CommandButton Close{this, "Close"};
    OtherForm() : Form("OtherForm") {
        Close.OnClick = [this] { Unload(); };
    }
};

using FormLifecycle = GameTest;

TEST_F(FormLifecycle, ShowLoadsOnceActivatesAndReloadResetsControls) {
    auto& f = FormOf<ProbeForm>();
    f.Show();
    // This and the added item are changes that the unload has to throw away. They must not be
    // visible after the next Show.
    f.Ok.Enabled = false;
    f.Items.AddItem("x");
    f.Show();  // already shown and active: nothing new
    EXPECT_EQ(f.events, (std::vector<std::string>{"load", "activate"}));
    f.Unload();
    f.Show();
    EXPECT_EQ(f.loads, 2);
    EXPECT_TRUE(f.Ok.Enabled);  // controls come back as designed
    EXPECT_EQ(f.Items.ListCount(), 0);
    EXPECT_EQ(f.Ok.Caption, "&OK");
}

TEST_F(FormLifecycle, ClosingAModalFormReactivatesTheOneBeneath) {
    auto& f = FormOf<ProbeForm>();
    f.Show();
    // Registered first, because ShowModal does not return until something closes the form. The
    // click makes OtherForm unload itself, which lets the call below come back.
    ui.OnModal("OtherForm",
               [this](platform::Form& other) { ui.Click(static_cast<OtherForm&>(other).Close); });
    FormOf<OtherForm>().ShowModal();
    // The second activate comes from the modal form closing. There is no second load, since the
    // form beneath was never unloaded.
    EXPECT_EQ(f.events, (std::vector<std::string>{"load", "activate", "activate"}));
    EXPECT_EQ(ui.ModalShown, (std::vector<std::string>{"OtherForm"}));
}

TEST_F(FormLifecycle, UnloadCanBeCancelledAndHideKeepsTheFormLoaded) {
    auto& f = FormOf<ProbeForm>();
    f.Show();
    f.cancelUnload = 1;
    // A refused unload reports false and leaves the form as it was, still on the screen.
    EXPECT_FALSE(f.Unload());
    EXPECT_TRUE(f.Visible());
    f.cancelUnload = 0;
    // Hiding takes the form off the screen without unloading it, so the loaded state and the
    // visible state have to be checked separately.
    f.Hide();
    EXPECT_TRUE(f.Loaded());
    EXPECT_FALSE(f.Visible());
}

TEST_F(FormLifecycle, ScriptMistakesFailLoudly) {
    auto& f = FormOf<ProbeForm>();
    EXPECT_THROW(ui.Click(f.Ok), HeadlessFailure);  // form not shown
    f.Show();
    f.Ok.Enabled = false;
    EXPECT_THROW(ui.Click(f.Ok), HeadlessFailure);
    // A question has no default answer. Unless the test has queued one, the box throws instead of
    // choosing for it.
    EXPECT_THROW(ui.MsgBox("Sure?", platform::vbYesNo), HeadlessFailure);
    EXPECT_THROW(FormOf<OtherForm>().ShowModal(), HeadlessFailure);  // nobody closes it
}

TEST_F(FormLifecycle, MessageBoxesRecordTextTitleAndScriptedAnswers) {
    // A plain message needs no queued answer: OK is the one possible reply. With no title given,
    // the box gets the program's own, as checked below.
    EXPECT_EQ(ui.MsgBox("Hello"), platform::vbOK);
    ui.QueueAnswer(platform::vbNo);
    EXPECT_EQ(ui.MsgBox("Sure?", platform::vbYesNo, "Confirmation"), platform::vbNo);
    ASSERT_EQ(ui.Boxes.size(), 2u);
    EXPECT_EQ(ui.Boxes[0].Title, "Vantor");
    EXPECT_EQ(ui.Boxes[1].Title, "Confirmation");
    EXPECT_EQ(ui.Boxes[1].Answer, platform::vbNo);
}

TEST_F(FormLifecycle, TimersTickOnTheFakeClockAndRestartWhenSet) {
    auto& f = FormOf<ProbeForm>();
    f.Show();
    f.Tick.SetInterval(100);
    ui.Advance(250);
    // At an interval of 100, advancing by 250 ticks at 100 and at 200, with 50 left over.
    EXPECT_EQ(f.ticks, 2);
    f.Tick.SetInterval(100);  // restarts the count from now
    // The 50 left over must be gone: had they been kept, a tick would have come after 50 more. The
    // full 100 are needed, so 99 give nothing and the next 1 gives the tick.
    ui.Advance(99);
    EXPECT_EQ(f.ticks, 2);
    ui.Advance(1);
    EXPECT_EQ(f.ticks, 3);
    // An interval of 0 switches the timer off.
    f.Tick.SetInterval(0);
    ui.Advance(1000);
    EXPECT_EQ(f.ticks, 3);
    f.Tick.SetInterval(10);
    f.Unload();  // an unloaded form's timers stop
    ui.Advance(1000);
    EXPECT_EQ(f.ticks, 3);
}

TEST_F(FormLifecycle, EndProgramUnwindsToTheTest) {
    // The end of the program arrives as an exception, so the test process lives on and can look at
    // the flag afterwards.
    EXPECT_THROW(ui.EndProgram(), platform::ProgramEnded);
    EXPECT_TRUE(ui.ProgramEndedFlag);
}

// A window of a road: Open shows the next window modally, as a road of the game does, and
// notes whether the road went on after it; End ends the road, as a duel closing in it does.
template <int N>
struct RoadWindow : platform::Form {
    platform::CommandButton Open{this, "Open"};
    platform::CommandButton End{this, "End"};
    // Shared by the windows of one test, so that the order of events across them can be seen. It
    // starts null and must be set before a button is clicked.
    std::vector<std::string>* events = nullptr;
    std::function<void()> next;
    // Each N is a type of its own, so FormOf can hand out separate windows. The name ends in that
    // digit, RoadWindow1 for N = 1, which is the name OnModal expects; this works for 0 to 9.
    RoadWindow() : Form(std::string("RoadWindow") + char('0' + N)) {
        Open.OnClick = [this] {
            events->push_back(Name() + " opens");
            if (next) next();
            // Reached just when next returns normally. An exception passing through skips this
            // entry, and its absence is what shows that the road was cut short.
            events->push_back(Name() + " goes on");
        };
        End.OnClick = [this] {
            events->push_back(Name() + " ends the road");
            throw platform::RoadEnded{};
        };
    }
    // The buttons need real places inside the form, because a modal form without a usable way out
    // is refused. End reaches from 100 to 180 within a width of 200.
    void Design() override {
        Width = 200;
        Height = 100;
        Open.Move(10, 10, 80, 25);
        End.Move(100, 10, 80, 25);
    }
};

TEST_F(FormLifecycle, AnEndedRoadEndsEveryWindowItOpenedAndItsCommandReturns) {
    std::vector<std::string> events;
    auto& board = FormOf<RoadWindow<0>>();
    auto& outer = FormOf<RoadWindow<1>>();
    auto& inner = FormOf<RoadWindow<2>>();
    board.events = outer.events = inner.events = &events;
    board.next = [&] { outer.ShowModal(); };
    outer.next = [&] { inner.ShowModal(); };
    board.Show();
    ui.OnModal("RoadWindow1", [&](platform::Form&) {
        ui.Click(outer.Open);
        ui.Click(outer.End);  // never reached: the road has ended
    });
    ui.OnModal("RoadWindow2", [&](platform::Form&) { ui.Click(inner.End); });

    // The exception from the innermost window has to pass through both ShowModal calls and the
    // clicks made inside them, and stops at this outermost click. If an inner click caught it, the
    // windows above would carry on.
    EXPECT_NO_THROW(ui.Click(board.Open)) << "the command that started the road returns";
    // No entry says "goes on": neither the board nor the outer window ran the rest of its command.
    EXPECT_EQ(events, (std::vector<std::string>{"RoadWindow0 opens", "RoadWindow1 opens",
                                                "RoadWindow2 ends the road"}));
    EXPECT_FALSE(outer.Visible());
    EXPECT_FALSE(inner.Visible());
    EXPECT_EQ(ui.ActiveForm(), &board);

    // The game carries on: the next command runs whole.
    events.clear();
    // Hiding the window ends its modal showing in the ordinary way, without an exception, so the
    // command that opened it runs to its end.
    ui.OnModal("RoadWindow1", [&](platform::Form& f) { f.Hide(); });
    ui.Click(board.Open);
    EXPECT_EQ(events, (std::vector<std::string>{"RoadWindow0 opens", "RoadWindow0 goes on"}));

    // A command the game runs itself is a boundary as well.
    EXPECT_NO_THROW(ui.RunCommand([] { throw platform::RoadEnded{}; }));
}

// A window without a close box, left by one button; each case spoils the button in one way.
struct DialogWithoutCloseBox : platform::Form {
    platform::Frame Box{this, "Box"};
    platform::CommandButton Leave{this, "Leave"};
    // Called at the end of Design, so it changes the finished layout and is not overwritten by it.
    std::function<void(DialogWithoutCloseBox&)> spoil;
    DialogWithoutCloseBox() : Form("DialogWithoutCloseBox") {}
    void Design() override {
        Width = 200;
        Height = 100;
        // Without the close box the Leave button is the one way out, so spoiling the button leaves
        // none.
        ControlBox = false;
        Box.Move(10, 10, 120, 80);
        // Inside the frame the button's position counts from the frame's corner: 10 + 80 = 90 of
        // 120 across and 40 + 25 = 65 of 80 down, so it fits.
        Leave.Container = &Box;
        Leave.Caption = "Leave";
        Leave.Move(10, 40, 80, 25);
        Leave.OnClick = [this] { Unload(); };
        if (spoil) spoil(*this);
    }
};

TEST_F(FormLifecycle, AModalFormNobodyCouldLeaveFailsWhateverTheTestClicks) {
    using D = DialogWithoutCloseBox;
    struct Case {
        const char* name;
        std::function<void(D&)> spoil;
        bool canLeave;
    };
    // The two edge rows are partly outside, not wholly. The button moved to 100 keeps its width
    // and ends at 180 in a frame of 120; the frame moved to 120 ends at 240 in a form of 200, and
    // its button at 210.
    const Case cases[] = {
        {"a button of some size inside the form", {}, true},
        {"a close box and nothing else",
         [](D& d) {
             d.ControlBox = true;
             d.Leave.Visible = false;
         },
         true},
        {"a button without a size", [](D& d) { d.Leave.Move(10, 40, 0, 0); }, false},
        {"a hidden button", [](D& d) { d.Leave.Visible = false; }, false},
        {"a disabled button", [](D& d) { d.Leave.Enabled = false; }, false},
        {"a button in a hidden frame", [](D& d) { d.Box.Visible = false; }, false},
        {"a button in a disabled frame", [](D& d) { d.Box.Enabled = false; }, false},
        {"a button beyond its frame's edge", [](D& d) { d.Leave.Move(100, 40); }, false},
        {"a frame beyond the form's edge", [](D& d) { d.Box.Move(120, 10); }, false},
        {"a button that answers no click", [](D& d) { d.Leave.OnClick = nullptr; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& d = FormOf<D>();
        // Set before ShowModal, because loading the form runs Design and with it this row's
        // change.
        d.spoil = c.spoil;
        // The test itself always gets out, as tests that call the handlers directly do.
        ui.OnModal("DialogWithoutCloseBox", [](platform::Form& f) { f.Unload(); });
        if (c.canLeave) {
            EXPECT_NO_THROW(d.ShowModal());
        } else {
            EXPECT_THROW(d.ShowModal(), HeadlessFailure);
            // Unloaded by hand, since the refused showing never got to the handler that would do
            // it. The next row then loads the form afresh, with its own change on the normal
            // layout.
            d.Unload();
        }
    }
}

using Files = GameTest;

TEST_F(Files, PathsResolveBackslashesAndLetterCase) {
    folder.Write("CARD_PIC/Back_S.JPG", "x");
    // The file was written with forward slashes and mixed case, and is found by a path with
    // backslashes in lower case.
    EXPECT_TRUE(platform::FileExists(platform::AppPath("\\card_pic\\back_s.jpg")));
    // Letter case is forgiven but the name is not: leaving out _S means a different file.
    EXPECT_FALSE(platform::FileExists(platform::AppPath("\\card_pic\\back.jpg")));
    EXPECT_EQ(platform::ReadFile(platform::AppPath("\\CARD_PIC\\BACK_S.JPG")).value(), "x");
}

TEST_F(Files, AtomicWriteReplacesWholeFileAndReportsFailure) {
    const std::string path = platform::AppPath("\\SAVE0001.DAT");
    ASSERT_TRUE(platform::WriteFileAtomic(path, "first"));
    ASSERT_TRUE(platform::WriteFileAtomic(path, "second"));
    EXPECT_EQ(folder.Read("SAVE0001.DAT"), "second");
    std::string error;
    // The folder of the target has to exist already. The write does not create it, but returns
    // false and puts the reason into error.
    EXPECT_FALSE(platform::WriteFileAtomic(platform::AppPath("\\NO_SUCH_DIR\\X.DAT"), "x", &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

// Each step of a write failing in turn: the descriptor is closed, the temporary file goes, and
// the file keeps its old bytes unless the rename went through before the folder's sync failed.
TEST_F(Files, AFailedStepOfAWriteLeavesNoDescriptorAndNoTemporaryFile) {
    const std::string path = platform::AppPath("\\SAVE0001.DAT");
    // Counts the open descriptors of this process as Linux lists them. The listing uses one
    // itself, but it does so in both counts, so the comparison stays exact.
    auto descriptors = [] {
        int count = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd"))
            ++count;
        return count;
    };
    const platform::WriteStep steps[] = {
        platform::WriteStep::Open,  platform::WriteStep::Write,  platform::WriteStep::Sync,
        platform::WriteStep::Close, platform::WriteStep::Rename, platform::WriteStep::SyncFolder};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        // Written anew for each k, because a round can leave the new bytes in place and the next
        // has to start from the old ones.
        folder.Write("SAVE0001.DAT", "old");
        const int open = descriptors();
        std::vector<platform::WriteStep> taken;
        // The hook is told the number and kind of a step, counting from 1, and answering true
        // makes that step fail.
        platform::SetWriteFaults([&](int step, platform::WriteStep kind) {
            taken.push_back(kind);
            return step == k;
        });
        std::string error;
        // Starts as true, so the false expected for the first five rounds has to come from the
        // call itself.
        bool replaced = true;
        const bool written = platform::WriteFileAtomic(path, "new", &error, &replaced);
        // Removed at once: the hook refers to variables of this round, and the following checks
        // and writes must not be counted or made to fail.
        platform::SetWriteFaults(nullptr);
        EXPECT_FALSE(written);
        // Nothing is reported after the failed step: with k = 2 the list is Open, Write. The size
        // is asserted first because the next line reads the last element.
        ASSERT_EQ(taken.size(), static_cast<size_t>(k));
        EXPECT_EQ(taken.back(), steps[k - 1]);
        EXPECT_NE(error.find("Input/output error"), std::string::npos) << error;
        EXPECT_EQ(descriptors(), open);
        EXPECT_FALSE(folder.Exists("SAVE0001.DAT.tmp"));
        // The first five failures come before the rename has taken effect. In the sixth the new
        // file is already in place, so the call reports failure and replaced together.
        EXPECT_EQ(replaced, k == 6);
        EXPECT_EQ(folder.Read("SAVE0001.DAT"), k == 6 ? "new" : "old");
    }
    std::vector<platform::WriteStep> taken;
    platform::SetWriteFaults([&](int, platform::WriteStep kind) {
        taken.push_back(kind);
        return false;
    });
    EXPECT_TRUE(platform::WriteFileAtomic(path, "whole"));
    platform::SetWriteFaults(nullptr);
    // A write without faults takes the same six steps in the same order, which confirms that the
    // loop above covered the whole sequence.
    EXPECT_EQ(taken, std::vector<platform::WriteStep>(std::begin(steps), std::end(steps)));
}

TEST(TextReader, ReadsLinesAndNumbersLikeTheGameFiles) {
    // The text mixes both kinds of line end and puts two numbers on one line. A comma separates
    // numbers just as a line end does, so 12,7 is read as 12 and then 7.
    platform::TextReader r("comment\r\n-1\r\n12,7\nabc\n");
    std::string line;
    ASSERT_TRUE(r.ReadLine(line));
    EXPECT_EQ(line, "comment");
    EXPECT_EQ(r.ReadNumber(), -1);
    EXPECT_EQ(r.ReadNumber(), 12);
    EXPECT_EQ(r.ReadNumber(), 7);
    EXPECT_EQ(r.ReadNumber(), std::nullopt);  // text where a number is due
    EXPECT_EQ(r.ReadNumber(), std::nullopt);  // end of file
}

TEST(Array1, IndexOutsideTheTableThrows) {
    Array1<int, 5> a;
    // The last valid index equals the size, 5, because the table counts from 1. A std::array of 5
    // would end at 4.
    a[5] = 3;
    EXPECT_EQ(a[5], 3);
    EXPECT_THROW(a[6], std::out_of_range);
    EXPECT_THROW(a[-1], std::out_of_range);
}

}  // namespace
}  // namespace vantor

namespace vantor {
namespace {

TEST_F(Files, ReadingAFolderAsAFileFindsNothing) {
    std::filesystem::create_directories(folder.Path() + "/CARDPIC.DAT");
    // The result is no value, not an empty string, so a caller can tell a folder of that name from
    // an empty file.
    EXPECT_EQ(platform::ReadFile(platform::AppPath("\\CARDPIC.DAT")), std::nullopt);
    EXPECT_FALSE(platform::FileExists(platform::AppPath("\\CARDPIC.DAT")));
}

}  // namespace
}  // namespace vantor
