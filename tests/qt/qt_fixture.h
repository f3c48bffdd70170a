#pragma once
// Fixture for the front-end tests: the real QtUi on the offscreen platform, a fresh game and a
// program folder of its own; helpers to act as a person (mouse, keys, answering boxes).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "hang_budget.h"
#include "platform/files.h"
#include "qt/qt_ui.h"
#include "state/game.h"
#include "support/game_test.h"

namespace vantor::testing {

inline QApplication& TestApp() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test_qt";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        QApplication::setStyle("Fusion");
        QApplication::setQuitOnLastWindowClosed(false);
        return a;
    }();
    return *app;
}

// Whether a sound library is mapped into this process.
inline bool SoundLibrariesMapped() {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

// Whether an earlier test of this process loaded the music module (ctest runs each test in a
// process of its own; the whole binary run at once does not).
inline bool MusicModuleInProcess() {
#ifdef VANTOR_MUSIC_MODULE
    void* handle = dlopen(VANTOR_MUSIC_MODULE, RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) dlclose(handle);
    return handle != nullptr;
#else
    return false;
#endif
}

struct AppStarted {
    AppStarted() { TestApp(); }
};

class QtTest : public ::testing::Test {
protected:
    QtTest() {
        platform::SetProgramFolder(folder.Path());
        platform::SetUi(&ui);
        SetGame(&g);
    }
    ~QtTest() override {
        SetGame(nullptr);
        platform::SetUi(nullptr);
    }

    template <class W = QWidget>
    W* WidgetOf(const platform::Control& c) {
        return qobject_cast<W*>(ui.WidgetOf(c));
    }

    // Lets the event loop run for a while: posted events, timers, deferred deletions.
    static void Pump(int ms = 0) {
        QElapsedTimer clock;
        clock.start();
        do {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } while (clock.elapsed() < ms);
    }

    // Pumps until `done` holds, or until only a hang would have kept it from holding.
    template <class Done>
    static void PumpUntil(Done done, int limit_ms = kHangMs) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < limit_ms) Pump(5);
    }

    static void Mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint at) {
        ASSERT_NE(w, nullptr);
        QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void Click(QWidget* w, Qt::MouseButton button, QPoint at = {3, 3}) {
        Mouse(w, QEvent::MouseButtonPress, button, at);
        Mouse(w, QEvent::MouseButtonRelease, button, at);
    }
    static void Key(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                    const QString& text = {}) {
        ASSERT_NE(w, nullptr);
        QKeyEvent e(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(w, &e);
    }

    // Repeats a step every few milliseconds while the test waits inside a modal loop; the
    // step returns true once it is done.
    void Every(std::function<bool()> step) {
        auto* t = new QTimer(&ui);
        QObject::connect(t, &QTimer::timeout, t, [t, step] {
            if (step()) t->deleteLater();
        });
        t->start(10);
    }
    // Answers the next message box with the button bearing this text; records what it said.
    void AnswerBox(const QString& button) {
        Every([this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return false;
            boxes.push_back((box->windowTitle() + "|" + box->text()).toStdString());
            for (QAbstractButton* b : box->buttons()) {
                if (b->text().remove('&') == button) {
                    b->click();
                    return true;
                }
            }
            ADD_FAILURE() << "no button " << button.toStdString();
            box->done(0);
            return true;
        });
    }

    AppStarted app_;
    TempFolder folder;
    Game g;
    qt::QtUi ui;
    std::vector<std::string> boxes;  // "title|text" of the boxes answered
};

}  // namespace vantor::testing
