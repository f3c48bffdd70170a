// The Qt front end: forms become windows whose widgets follow the controls, and a person's
// mouse, keys, boxes and modal windows reach the game as the game expects.
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <stdexcept>

#include "qt/widgets.h"
#include "qt_fixture.h"
#include "support/board_sized_form.h"

namespace vantor {
namespace {

using testing::QtTest;
using Events = std::vector<std::string>;

struct ProbeForm : platform::Form {
    platform::CommandButton Go{this, "Go"};
    platform::Frame Box{this, "Box"};
    platform::Label Note{this, "Note"};
    platform::PictureBox Pic{this, "Pic"};
    platform::TextBox Name{this, "Name"};
    platform::ListBox Items{this, "Items"};
    platform::ListView Table{this, "Table"};
    platform::ProgressBar Bar{this, "Bar"};
    platform::TabStrip Tabs{this, "Tabs"};
    platform::Timer Tick{this, "Tick"};
    platform::Menu mnuFile{this, "mnuFile"};
    platform::Menu mnuFileNew{this, "mnuFileNew"};
    platform::Menu mnuSecret{this, "mnuSecret"};
    platform::Menu mnuSecretDo{this, "mnuSecretDo"};
    Events events;
    int ticks = 0;
    bool fail = false;

    ProbeForm() : Form("ProbeForm") {
        Note.Container = &Box;
        mnuFile.Add(mnuFileNew);
        mnuSecret.Add(mnuSecretDo);
        MenuBar = {&mnuFile, &mnuSecret};
        Go.OnClick = [this] {
            if (fail) throw std::out_of_range("index 0 of a 1-based array");
            events.push_back("go");
            Go.Enabled = false;
            Note.Visible = false;
            Items.AddItem("third");
            Items.ListIndex = 2;
            Bar.Value = 70;
        };
        Pic.OnMouseDown = [this](int button, int, int x, int y) {
            events.push_back("down " + std::to_string(button) + " " + std::to_string(x) + "," +
                             std::to_string(y));
        };
        Pic.OnMouseUp = [this](int button, int, int, int) {
            events.push_back("up " + std::to_string(button));
        };
        Pic.OnClick = [this] { events.push_back("click"); };
        Name.OnKeyDown = [this](int& key, int shift) {
            events.push_back("control key " + std::to_string(key) + "/" + std::to_string(shift));
        };
        Name.OnChange = [this] { events.push_back("change " + Name.Text); };
        Items.OnClick = [this] { events.push_back("item " + std::to_string(Items.ListIndex)); };
        Tick.OnTimer = [this] { ++ticks; };
        mnuSecretDo.OnClick = [this] { events.push_back("secret"); };
    }
    void Design() override {
        Caption = "Probe";
        Width = 400;
        Height = 300;
        Go.Caption = "&Go";
        Go.Move(10, 10, 80, 25);
        Box.Caption = "Box";
        Box.Move(100, 10, 150, 80);
        Note.Caption = "Save && Go";
        Note.Move(8, 20, 120, 20);
        Pic.Move(10, 100, 57, 82);
        Name.Move(100, 100, 120, 22);
        Items.Move(230, 100, 150, 80);
        Items.AddItem("first");
        Items.AddItem("second");
        Table.Move(10, 190, 250, 90);
        Table.ColumnHeaders = {{"Name", 120}, {"ATK", 50}};
        Table.AddItem("Gloom Wyrm", {"1800"});
        Bar.Move(270, 190, 110, 16);
        Tabs.Move(270, 220, 110, 60);
        Tabs.Tabs = {"One", "Two"};
        mnuFile.Caption = "&File";
        mnuFileNew.Caption = "&New";
        mnuSecret.Caption = "Secret";
        mnuSecret.Visible = false;
        mnuSecretDo.Caption = "Do";
        mnuSecretDo.ShortcutKey = platform::KeyF(12);
        mnuSecretDo.ShortcutShift = platform::kCtrlMask;
    }
    void Form_Activate() override { events.push_back("activate"); }
    void Form_KeyDown(int& key, int shift) override {
        events.push_back("form key " + std::to_string(key) + "/" + std::to_string(shift));
    }
};

struct DialogForm : platform::Form {
    platform::CommandButton Close{this, "Close"};
    DialogForm() : Form("DialogForm") {
        Close.OnClick = [this] { Hide(); };
    }
    void Design() override {
        Caption = "Dialog";
        Width = 200;
        Height = 80;
        Close.Caption = "Close";
        Close.Move(60, 30, 80, 25);
    }
};

using QtFront = QtTest;

TEST_F(QtFront, WidgetsMirrorTheControlsAndFollowTheirChanges) {
    auto& f = FormOf<ProbeForm>();
    f.Show();
    QWidget* win = ui.WindowOf(f);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(win->windowTitle(), "Probe");
    // The menu bar shows only the visible menu and sits above a client area of the form's size.
    auto* menuBar = win->findChild<QMenuBar*>();
    ASSERT_NE(menuBar, nullptr);
    ASSERT_EQ(menuBar->actions().size(), 1);
    EXPECT_EQ(menuBar->actions()[0]->text(), "&File");
    EXPECT_EQ(win->size(), QSize(400, 300 + menuBar->height()));

    auto* go = WidgetOf<QPushButton>(f.Go);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->text(), "&Go");
    EXPECT_EQ(go->geometry(), QRect(10, 10, 80, 25));
    auto* note = WidgetOf<QLabel>(f.Note);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), "Save & Go");
    EXPECT_EQ(note->parentWidget(), WidgetOf<QGroupBox>(f.Box));  // inside its frame
    EXPECT_EQ(note->geometry(), QRect(8, 20, 120, 20));
    auto* items = WidgetOf<QListWidget>(f.Items);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->count(), 2);
    auto* table = WidgetOf<QTreeWidget>(f.Table);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->headerItem()->text(1), "ATK");
    EXPECT_EQ(table->topLevelItem(0)->text(1), "1800");
    ASSERT_NE(ui.WidgetOf(f.Tabs), nullptr);
    EXPECT_EQ(ui.WidgetOf(f.Tabs)->findChild<QTabBar*>()->tabText(1), "Two");

    // A click runs the handler; what it changed shows without anything else being asked.
    go->click();
    EXPECT_EQ(f.events, (Events{"activate", "go"}));
    EXPECT_FALSE(go->isEnabled());
    EXPECT_TRUE(note->isHidden());
    EXPECT_EQ(items->count(), 3);
    EXPECT_EQ(items->currentRow(), 2);
    EXPECT_EQ(WidgetOf<QProgressBar>(f.Bar)->value(), 70);

    // Changes made between events show at the next sync.
    f.Go.Caption = "Again";
    f.Go.Move(20, 30);
    f.Go.Enabled = true;
    f.Note.Visible = true;
    f.Table.ListItems[0].SubItems[0] = "2100";
    f.Width = 420;
    ui.Sync();
    EXPECT_EQ(go->text(), "Again");
    EXPECT_EQ(go->geometry(), QRect(20, 30, 80, 25));
    EXPECT_TRUE(go->isEnabled());
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(table->topLevelItem(0)->text(1), "2100");
    EXPECT_EQ(win->width(), 420);

    // A picture file shows; a missing one shows nothing and says nothing.
    const std::string picture = folder.Path() + "/CARD_PIC/TEST.JPG";
    folder.Write("CARD_PIC/TEST.JPG", "");
    QImage img(20, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(QString::fromStdString(picture), "JPG"));
    auto* pic = static_cast<qt::Surface*>(ui.WidgetOf(f.Pic));
    f.Pic.Picture = folder.Path() + "\\card_pic\\test.jpg";  // written the game's way
    ui.Sync();
    EXPECT_EQ(pic->picture.size(), QSize(20, 30));
    f.Pic.Picture = folder.Path() + "\\card_pic\\none.jpg";
    ui.Sync();
    EXPECT_TRUE(pic->picture.isNull());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // A list item chosen by the person selects it and raises Click once.
    f.events.clear();
    Click(items->viewport(), Qt::LeftButton, items->visualItemRect(items->item(0)).center());
    EXPECT_EQ(f.Items.ListIndex, 0);
    EXPECT_EQ(f.events, (Events{"item 0"}));
}

TEST_F(QtFront, LeftAndRightButtonsAndKeysReachTheRightEvents) {
    auto& f = FormOf<ProbeForm>();
    f.Show();
    QWidget* pic = ui.WidgetOf(f.Pic);
    Click(pic, Qt::LeftButton, {5, 6});
    Click(pic, Qt::RightButton, {7, 8});
    EXPECT_EQ(f.events, (Events{"activate", "down 1 5,6", "up 1", "click", "down 2 7,8", "up 2"}));

    // Keys go to the form first when it previews them, then to the focused control; a hidden
    // menu's shortcut still works; typing changes the text.
    f.KeyPreview = true;
    ui.Sync();
    QApplication::setActiveWindow(ui.WindowOf(f));
    auto* name = WidgetOf<QLineEdit>(f.Name);
    name->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), name);
    f.events.clear();
    Key(name, Qt::Key_F5);
    Key(name, Qt::Key_F12, Qt::ControlModifier);
    Key(name, Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_EQ(f.events, (Events{"form key 116/0", "control key 116/0", "form key 123/2", "secret",
                                "form key 65/0", "control key 65/0", "change a"}));
    EXPECT_EQ(f.Name.Text, "a");
}

TEST_F(QtFront, AModalFormRunsItsOwnLoopUntilItIsHiddenOrClosed) {
    auto& f = FormOf<ProbeForm>();
    f.Show();
    auto& d = FormOf<DialogForm>();
    Every([&] {
        auto* close = qobject_cast<QPushButton*>(ui.WidgetOf(d.Close));
        if (!close || !close->isVisible()) return false;
        close->click();
        return true;
    });
    d.ShowModal();  // returns once Close has hidden it
    EXPECT_FALSE(d.Visible());
    EXPECT_TRUE(d.Loaded());
    EXPECT_FALSE(ui.WindowOf(d)->isVisible());
    EXPECT_EQ(ui.ActiveForm(), &f);
    EXPECT_EQ(f.events, (Events{"activate", "activate"}));

    // The close box unloads it.
    Every([&] {
        QWidget* w = ui.WindowOf(d);
        if (!w || !w->isVisible()) return false;
        w->close();
        return true;
    });
    d.ShowModal();
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(ui.WindowOf(d), nullptr);

    // A message box answers with the button the person clicked.
    AnswerBox("No");
    EXPECT_EQ(ui.MsgBox("Sure?", platform::vbYesNo | platform::vbQuestion, "Confirm"),
              platform::vbNo);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Confirm|Sure?"}));
}

// A window of a road: Open shows the next window modally, as a road of the game does, and
// notes whether the road went on after it; End ends the road, as a duel closing in it does.
template <int N>
struct RoadWindow : platform::Form {
    platform::CommandButton Open{this, "Open"};
    platform::CommandButton End{this, "End"};
    Events* events = nullptr;
    std::function<void()> next;
    RoadWindow() : Form(std::string("RoadWindow") + char('0' + N)) {
        Open.OnClick = [this] {
            events->push_back(Name() + " opens");
            if (next) next();
            events->push_back(Name() + " goes on");
        };
        End.OnClick = [this] {
            events->push_back(Name() + " ends the road");
            throw platform::RoadEnded{};
        };
    }
    void Design() override {
        Caption = Name();
        Width = 200;
        Height = 80;
        Open.Caption = "Open";
        Open.Move(10, 30, 80, 25);
        End.Caption = "End";
        End.Move(100, 30, 80, 25);
    }
};

TEST_F(QtFront, AnEndedRoadEndsEveryModalWindowItOpenedAndItsCommandReturns) {
    Events events;
    auto& board = FormOf<RoadWindow<0>>();
    auto& outer = FormOf<RoadWindow<1>>();
    auto& inner = FormOf<RoadWindow<2>>();
    board.events = outer.events = inner.events = &events;
    board.next = [&] { outer.ShowModal(); };
    outer.next = [&] { inner.ShowModal(); };
    board.Show();
    // The person opens the inner window from the outer one, then ends the road in it.
    Every([&] {
        QWidget* w = ui.WindowOf(outer);
        if (!w || !w->isVisible()) return false;
        WidgetOf<QPushButton>(outer.Open)->click();
        return true;
    });
    Every([&] {
        QWidget* w = ui.WindowOf(inner);
        if (!w || !w->isVisible()) return false;
        WidgetOf<QPushButton>(inner.End)->click();
        return true;
    });
    WidgetOf<QPushButton>(board.Open)->click();  // returns once the road has ended
    EXPECT_EQ(events,
              (Events{"RoadWindow0 opens", "RoadWindow1 opens", "RoadWindow2 ends the road"}));
    // Each window of the ended road is unloaded with it, to load afresh at its next showing.
    EXPECT_FALSE(outer.Loaded());
    EXPECT_FALSE(inner.Loaded());
    EXPECT_EQ(ui.WindowOf(outer), nullptr);
    EXPECT_EQ(ui.WindowOf(inner), nullptr);
    EXPECT_TRUE(boxes.empty()) << "no internal error is reported";
    EXPECT_EQ(ui.ActiveForm(), &board);

    // The game carries on: the next command runs whole.
    events.clear();
    board.next = nullptr;
    WidgetOf<QPushButton>(board.Open)->click();
    EXPECT_EQ(events, (Events{"RoadWindow0 opens", "RoadWindow0 goes on"}));
}

TEST_F(QtFront, AnInternalErrorIsReportedAndTheGameCarriesOn) {
    auto& f = FormOf<ProbeForm>();
    f.Show();
    f.fail = true;
    AnswerBox("OK");
    WidgetOf<QPushButton>(f.Go)->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Error|An internal error occurred", 0), 0u) << boxes[0];
    EXPECT_TRUE(ui.WindowOf(f)->isVisible());
    f.fail = false;
    WidgetOf<QPushButton>(f.Go)->click();
    EXPECT_EQ(f.events.back(), "go");
}

TEST_F(QtFront, TimersTickOnlyWhileRunningAndTheirFormIsLoaded) {
    auto& f = FormOf<ProbeForm>();
    f.Show();
    f.Tick.SetInterval(20);
    ui.Sync();
    PumpUntil([&] { return f.ticks >= 4; });
    EXPECT_GE(f.ticks, 4);
    f.Tick.SetInterval(0);
    ui.Sync();
    int seen = f.ticks;
    Pump(100);
    EXPECT_EQ(f.ticks, seen);
    f.Tick.SetInterval(20);
    f.Unload();
    seen = f.ticks;
    Pump(100);
    EXPECT_EQ(f.ticks, seen);
}

// A board-sized window: every control gets a widget that follows it (its cost is measured by
// bench/qt/sync_bench.cpp).
TEST_F(QtFront, EveryControlOfABoardSizedWindowIsSynced) {
    auto& f = FormOf<testing::BoardSizedForm>();
    f.Show();
    ui.Sync();
    EXPECT_EQ(ui.SyncedControlCount(), 150);
}

}  // namespace
}  // namespace vantor
