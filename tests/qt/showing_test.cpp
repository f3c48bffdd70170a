// What a person sees while a window opens or a long procedure runs: a window is on the screen
// before the boxes its activation raises, and a progress bar moves before the event ends.
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#include "qt_fixture.h"

namespace vantor {
namespace {

using testing::QtTest;

// A window that greets the player with a box as soon as it is activated, as the duel board
// does when the opponent moves first.
struct GreetingForm : platform::Form {
    platform::CommandButton Go{this, "Go"};
    bool boxAnswered = false;
    bool windowShownAtBox = false;
    QWidget* boxParent = nullptr;
    int activations = 0;

    GreetingForm() : Form("GreetingForm") {}
    void Design() override {
        Caption = "Greeting";
        Width = 300;
        Height = 200;
        Go.Caption = "Go";
        Go.Move(10, 10, 80, 25);
    }
    void Form_Activate() override {
        if (++activations > 1) return;
        platform::ui().MsgBox("It is your opponent's turn", platform::vbOKOnly, "End of Turn");
    }
};

struct ModalGreetingForm : GreetingForm {
    platform::CommandButton Close{this, "Close"};
    ModalGreetingForm() {
        Close.OnClick = [this] { Unload(); };
    }
    void Design() override {
        GreetingForm::Design();
        Close.Caption = "Close";
        Close.Move(100, 10, 80, 25);
    }
};

// Notes what the screen shows when the next box comes up, then answers it.
void WatchBox(qt::QtUi& ui, GreetingForm& f, std::function<void(QWidget*)> more = {}) {
    auto* timer = new QTimer(&ui);
    QObject::connect(timer, &QTimer::timeout, timer, [&ui, &f, timer, more] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        QWidget* win = ui.WindowOf(f);
        f.windowShownAtBox = win && win->isVisible();
        f.boxParent = box->parentWidget();
        if (more) more(win);
        box->button(QMessageBox::Ok)->click();
        f.boxAnswered = true;
        timer->deleteLater();
    });
    timer->start(10);
}

using Showing = QtTest;

TEST_F(Showing, AWindowIsOnTheScreenBeforeItsActivationRaisesABox) {
    auto& f = FormOf<GreetingForm>();
    WatchBox(ui, f);
    ui.Dispatch(nullptr, [&] { f.Show(); });
    EXPECT_TRUE(f.windowShownAtBox);
    EXPECT_EQ(f.boxParent, ui.WindowOf(f));
    EXPECT_TRUE(ui.WindowOf(f)->isVisible());
    EXPECT_EQ(ui.ActiveForm(), &f);
}

TEST_F(Showing, AModalWindowIsShownModalBeforeItsBoxAndStillWaitsForItsOwnClose) {
    auto& f = FormOf<ModalGreetingForm>();
    bool modalAtBox = false;
    WatchBox(ui, f, [&](QWidget* win) {
        modalAtBox = win && win->windowModality() == Qt::ApplicationModal;
    });
    Every([&] {
        auto* close = qobject_cast<QPushButton*>(ui.WidgetOf(f.Close));
        if (!f.boxAnswered || !close || !close->isVisible()) return false;
        close->click();
        return true;
    });
    ui.Dispatch(nullptr, [&] { f.ShowModal(); });  // returns once Close has unloaded it
    EXPECT_TRUE(f.windowShownAtBox);
    EXPECT_TRUE(modalAtBox);
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(ui.WindowOf(f), nullptr);
}

// A form unloaded by its own activation leaves no window behind.
struct VanishingForm : platform::Form {
    VanishingForm() : Form("VanishingForm") {}
    void Design() override {
        Width = 100;
        Height = 100;
    }
    void Form_Activate() override { Unload(); }
};

TEST_F(Showing, AWindowUnloadedByItsActivationIsGone) {
    auto& f = FormOf<VanishingForm>();
    ui.Dispatch(nullptr, [&] { f.Show(); });
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(ui.WindowOf(f), nullptr);
    Pump(20);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(w->isVisible() && w->objectName() == "VanishingForm");
    }
}

// A check that runs for a while inside one click and moves a progress bar as it goes.
struct CheckForm : platform::Form {
    platform::CommandButton Check{this, "Check"};
    platform::ProgressBar Bar{this, "Bar"};
    std::vector<int> seen;  // the bar's widget value after each Refresh
    std::function<int()> widgetValue;

    CheckForm() : Form("CheckForm") {
        Check.OnClick = [this] {
            for (int v = 25; v <= 100; v += 25) {
                Bar.Value = v;
                platform::ui().Refresh();
                seen.push_back(widgetValue());
            }
        };
    }
    void Design() override {
        Width = 200;
        Height = 80;
        Check.Move(10, 10, 80, 25);
        Bar.Move(10, 45, 180, 16);
        Bar.Max = 100;
    }
};

TEST_F(Showing, RefreshCarriesAProgressBarToTheScreenDuringALongClick) {
    auto& f = FormOf<CheckForm>();
    ui.Dispatch(nullptr, [&] { f.Show(); });
    f.widgetValue = [&] { return WidgetOf<QProgressBar>(f.Bar)->value(); };
    WidgetOf<QPushButton>(f.Check)->click();
    EXPECT_EQ(f.seen, (std::vector<int>{25, 50, 75, 100}));
}

}  // namespace
}  // namespace vantor
