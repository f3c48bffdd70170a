// The look-over that every window goes through catches what a person would see wrong.
#include "qt_fixture.h"
#include "screen_watcher.h"

namespace vantor {
namespace {

// A small window laid out well; each case spoils it in one way.
struct SpoiltForm : platform::Form {
    platform::CommandButton Go{this, "Go"};
    platform::CommandButton Stop{this, "Stop"};
    platform::Frame Box{this, "Box"};
    platform::Label Note{this, "Note"};
    // Runs at the end of Design, over the finished good layout; left empty, it changes nothing.
    std::function<void(SpoiltForm&)> spoil;
    SpoiltForm() : Form("SpoiltForm") {}
    void Design() override {
        Width = 300;
        Height = 140;
        Go.Caption = "Go";
        Go.Move(10, 10, 80, 28);
        Stop.Caption = "Stop";
        Stop.Move(100, 10, 80, 28);
        Box.Caption = "Box";
        Box.Move(10, 50, 200, 80);
        // From here Note's position counts from Box, not from the window: 8 + 180 = 188 stays
        // within Box's width of 200, and 24 + 40 = 64 within its height of 80.
        Note.Container = &Box;
        Note.Caption = "A short note.";
        Note.Move(8, 24, 180, 40);
        if (spoil) spoil(*this);
    }
};

using LayoutChecks = testing::QtTest;

TEST_F(LayoutChecks, FindWhatAPersonWouldSeeWrong) {
    struct Case {
        const char* name;
        std::function<void(SpoiltForm&)> spoil;
        std::string problem;  // the start of the one problem found; "" none
    };
    // Each spoiling breaks one rule only. Stop moved to 250 keeps its width of 80 and ends at 330,
    // past the form's 300; Note moved to 40 ends at 220, past Box's 200; Stop at 60,20 starts
    // inside Go, which reaches to 90,38.
    const Case cases[] = {
        {"laid out well", {}, ""},
        {"a button without a size", [](SpoiltForm& f) { f.Go.Move(10, 10, 0, 0); },
         "SpoiltForm: Go has no size"},
        {"a button past the window's edge", [](SpoiltForm& f) { f.Stop.Move(250, 10); },
         "SpoiltForm: Stop (80x28 at 250,10) reaches outside the form"},
        {"a label past its frame's edge", [](SpoiltForm& f) { f.Note.Move(40, 24); },
         "SpoiltForm: Note (180x40 at 40,24) reaches outside Box"},
        {"buttons on top of each other", [](SpoiltForm& f) { f.Stop.Move(60, 20); },
         "SpoiltForm: Go (80x28 at 10,10) overlaps Stop"},
        {"a caption wider than its button",
         [](SpoiltForm& f) { f.Go.Caption = "Go on to the next phase"; },
         "SpoiltForm: Go: caption \"Go on to the next phase\" needs"},
        {"a caption taller than its label",
         [](SpoiltForm& f) { f.Note.Caption = std::string(200, 'x').replace(50, 1, " "); },
         "SpoiltForm: Note: caption needs"},
        {"a frame title wider than its frame",
         [](SpoiltForm& f) {
             f.Box.Caption = "A title far, far wider than the narrow frame it names";
         },
         "SpoiltForm: Box: title needs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& f = FormOf<SpoiltForm>();
        // Set before Show, because Design reads it while the window is being built.
        f.spoil = c.spoil;
        ui.Dispatch(nullptr, [&] { f.Show(); });
        const std::vector<std::string> found = testing::LayoutProblems(ui, f);
        if (c.problem.empty()) {
            EXPECT_EQ(found, std::vector<std::string>{});
        } else {
            // Stops the test here unless there is exactly one problem, since the next line reads
            // found[0]; a spoiling that sets off a second message fails too.
            ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
            // Compares the beginning only, so the measured sizes after "needs" are left unchecked.
            EXPECT_EQ(found[0].rfind(c.problem, 0), 0u) << found[0];
        }
        // Unloaded so that the next case's Show runs Design again with its own spoiling.
        ui.Dispatch(nullptr, [&] { f.Unload(); });
    }
}

}  // namespace
}  // namespace vantor
