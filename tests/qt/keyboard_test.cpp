// The keyboard reaches the window a player sees: after a box over a window closes the window is
// active again with its focus where it was, Enter and Escape press a window's default and
// cancel buttons, and the start-up with a damaged picture file can be played by keys alone.
//
// Keys are handed to the window the windowing system says is active, as a keyboard's are; a
// key pressed while none is active is lost.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <memory>

#include "app/setup_form.h"
#include "app/title_form.h"
#include "qt_fixture.h"

namespace vantor {
namespace {

using testing::kHangMs;
using testing::QtTest;

class Keyboard : public QtTest {
protected:
    // Whether a window takes a key now: one is active, and no modal one stands over it.
    static bool KeyboardTaken() {
        QWindow* active = QGuiApplication::focusWindow();
        QWidget* modal = QApplication::activeModalWidget();
        return active && (!modal || modal->windowHandle() == active);
    }
    // Presses and releases a key on the active window; false when no window takes it.
    static bool Press(int key, const QString& text = {}) {
        if (!KeyboardTaken()) return false;
        QWindow* active = QGuiApplication::focusWindow();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(active, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        if (QGuiApplication::focusWindow() == active) QApplication::sendEvent(active, &up);
        return true;
    }
    static bool PressReturn() { return Press(Qt::Key_Return, "\r"); }
    static bool PressEscape() { return Press(Qt::Key_Escape, QString(QChar(27))); }

    // Shows a box over the active window and closes it as a mouse would.
    void BoxOver() {
        AnswerBox("OK");
        ui.Dispatch(nullptr, [] { platform::ui().MsgBox("A box over the window", 0, "Box"); });
    }

    // Whether the form's window is the active one, waiting for the windowing system.
    bool ActiveAfterAWhile(const platform::Form& f) {
        QWidget* win = ui.WindowOf(f);
        PumpUntil([win] { return win && QApplication::activeWindow() == win; });
        return win && QApplication::activeWindow() == win;
    }
};

// A window with a text box to type in, a default and a cancel button and a third button.
struct KeysForm : platform::Form {
    platform::TextBox Name{this, "Name"};
    platform::CommandButton Ok{this, "Ok"};
    platform::CommandButton Quit{this, "Quit"};
    platform::CommandButton Other{this, "Other"};
    std::vector<std::string> pressed;

    KeysForm() : Form("KeysForm") {
        Ok.OnClick = [this] { pressed.push_back("Ok"); };
        Quit.OnClick = [this] { pressed.push_back("Quit"); };
        Other.OnClick = [this] { pressed.push_back("Other"); };
    }
    void Design() override {
        Caption = "Keys";
        Width = 300;
        Height = 120;
        Name.Move(10, 10, 200, 22);
        Ok.Caption = "OK";
        Ok.Move(10, 50, 80, 25);
        Ok.Default = true;
        Quit.Caption = "Cancel";
        Quit.Move(100, 50, 80, 25);
        Quit.Cancel = true;
        Other.Caption = "Other";
        Other.Move(190, 50, 80, 25);
    }
};

TEST_F(Keyboard, EnterAndEscapePressTheDefaultAndCancelButtonsAlsoAfterABox) {
    auto& f = FormOf<KeysForm>();
    ui.Dispatch(nullptr, [&] {
        f.Show();
        platform::ui().SetFocus(f.Name);
    });
    ASSERT_TRUE(ActiveAfterAWhile(f));
    auto* name = WidgetOf<QLineEdit>(f.Name);
    ASSERT_EQ(QApplication::focusWidget(), name);
    EXPECT_TRUE(WidgetOf<QPushButton>(f.Ok)->isDefault());

    BoxOver();
    ASSERT_TRUE(ActiveAfterAWhile(f)) << "the window is not active after the box closed";
    EXPECT_EQ(QApplication::focusWidget(), name) << "the focus did not come back to the text box";

    // Typing goes on in the text box; Enter there presses the default button, Escape the
    // cancel button.
    ASSERT_TRUE(Press(Qt::Key_A, "a"));
    EXPECT_EQ(f.Name.Text, "a");
    ASSERT_TRUE(PressReturn());
    ASSERT_TRUE(PressEscape());
    EXPECT_EQ(f.pressed, (std::vector<std::string>{"Ok", "Quit"}));

    // Enter on another button presses that one; Escape still the cancel button.
    f.pressed.clear();
    WidgetOf(f.Other)->setFocus();
    ASSERT_TRUE(PressReturn());
    ASSERT_TRUE(PressEscape());
    EXPECT_EQ(f.pressed, (std::vector<std::string>{"Other", "Quit"}));

    // A hidden or disabled default button is not pressed.
    f.pressed.clear();
    WidgetOf(f.Name)->setFocus();
    f.Ok.Enabled = false;
    f.Quit.Visible = false;
    ui.Sync();
    ASSERT_TRUE(PressReturn());
    ASSERT_TRUE(PressEscape());
    EXPECT_TRUE(f.pressed.empty());
    f.Unload();
}

// A modal window that opens over another and closes: the one beneath takes the keyboard back.
TEST_F(Keyboard, TheWindowBeneathAModalWindowTakesTheKeyboardBack) {
    auto& f = FormOf<KeysForm>();
    ui.Dispatch(nullptr, [&] { f.Show(); });
    ASSERT_TRUE(ActiveAfterAWhile(f));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    Every([this] {
        auto& n = FormOf<frmNotice>();
        QWidget* win = ui.WindowOf(n);
        if (!win || !win->isVisible() || QApplication::activeWindow() != win) return false;
        return PressReturn();
    });
    ui.Dispatch(nullptr, [] { FormOf<frmNotice>().ShowModal(); });
    EXPECT_FALSE(FormOf<frmNotice>().Loaded());
    ASSERT_TRUE(ActiveAfterAWhile(f));
    EXPECT_EQ(QApplication::focusWidget(), focus);
    f.Unload();
}

// The start-up with a damaged card picture file, played by keys alone: Enter on each box and
// Escape on the questions, the picture set-up's buttons reached by Tab, Enter on the notice.
TEST_F(Keyboard, TheStartUpWithADamagedPictureFileCanBePlayedByKeysAlone) {
    folder.Write("DEVEDUVI.INI", "comment\r\ncomment\r\n0\r\nnone\r\n");
    folder.FillPictureFiles();
    folder.Write("CARDPIC.DAT", std::string("\x01\xfe garbage\r\n\x00\x7f\r\n", 16));

    std::vector<std::string> seen;  // the boxes and windows as the keys met them
    int lostKeys = 0;
    bool gaveUp = false;
    QElapsedTimer losingSince;  // from the first of the keys lost in a row
    auto press = [&](int key, const QString& text) {
        if (KeyboardTaken()) {
            // Taken before it is sent: the key may start a long step (a picture check with its
            // boxes), whose time is no time lost.
            losingSince.invalidate();
            Press(key, text);
            return;
        }
        ++lostKeys;
        if (!losingSince.isValid()) losingSince.start();
        if (losingSince.elapsed() < kHangMs || gaveUp) return;
        // Stuck: finish the start-up by code so that the test ends and says so.
        gaveUp = true;
        QWindow* active = QGuiApplication::focusWindow();
        QWidget* modal = QApplication::activeModalWidget();
        ADD_FAILURE() << "no window took the keyboard for " << kHangMs / 1000
                      << " seconds; active: " << (active ? active->title().toStdString() : "none")
                      << "; modal: " << (modal ? modal->windowTitle().toStdString() : "none")
                      << "; after " << seen.size() << " steps";
    };
    auto note = [&seen](const std::string& what) {
        if (seen.empty() || seen.back() != what) seen.push_back(what);
    };
    // Boxes and windows have a timer each: the boxes come up while a window's key is handled.
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        if (gaveUp) {
            box->done(0);
            return;
        }
        const std::string title = box->windowTitle().toStdString();
        note(title);
        if (title == "Confirmation") {
            press(Qt::Key_Escape, QString(QChar(27)));
        } else {
            press(Qt::Key_Return, "\r");
        }
    });
    QTimer windows;
    QObject::connect(&windows, &QTimer::timeout, [&] {
        if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return;
        auto& setup = FormOf<frmSetup>();
        auto& notice = FormOf<frmNotice>();
        if (setup.Visible()) {
            note("frmSetup");
            const bool cards = folder.Read("CARDPIC.DAT").rfind("0\r\n", 0) == 0;
            const bool chars = folder.Read("CHARPIC.DAT").rfind("0\r\n", 0) == 0;
            platform::CommandButton& next = !cards   ? setup.cmdCardCheck
                                            : !chars ? setup.cmdCharCheck
                                                     : setup.cmdOK;
            if (gaveUp) {
                ui.Dispatch(&setup, [&next] { next.OnClick(); });
            } else if (QApplication::focusWidget() == ui.WidgetOf(next)) {
                press(Qt::Key_Return, "\r");
            } else {
                press(Qt::Key_Tab, "\t");  // also out of the text box
            }
        } else if (notice.Visible()) {
            note("frmNotice");
            if (gaveUp) {
                ui.Dispatch(&notice, [&notice] { notice.cmdContinue_Click(); });
            } else {
                press(Qt::Key_Return, "\r");
            }
        }
    });
    boxes.start(10);
    windows.start(20);

    folder.Write("CHARPIC.DAT", "-1\r\n");  // both checks asked for
    auto& title = FormOf<TitleForm>();
    ui.Dispatch(nullptr, [&] { title.Show(); });
    boxes.stop();
    windows.stop();

    EXPECT_FALSE(gaveUp) << lostKeys << " keys found no active window";
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Initialize", "READ IT!", "frmSetup", "Confirmation",
                                        "frmSetup", "Confirmation", "frmSetup", "frmNotice"}));
    EXPECT_TRUE(title.Visible());
    EXPECT_TRUE(ActiveAfterAWhile(title)) << "the title window is not active";
    EXPECT_FALSE(folder.Exists("MISSING_CARD_PICTURES.TXT"));  // Escape answered No
    EXPECT_EQ(folder.Read("CARDPIC.DAT").rfind("0\r\n", 0), 0u);
    title.Unload();
}

}  // namespace
}  // namespace vantor
