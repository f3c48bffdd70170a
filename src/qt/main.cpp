// The program: picks the program folder, starts Qt and shows the title window.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files.h"
#include "qt/qt_ui.h"
#include "state/game.h"

#if __has_include("app/title_form.h")
#include "app/title_form.h"
#else
#include "app/not_built_form.h"
namespace vantor {
// Compiled when app/title_form.h cannot be included, so that main can show a TitleForm either way.
class TitleForm : public NotBuiltForm {
public:
    TitleForm() : NotBuiltForm("TitleForm", "Vantor! Trelvane") {}
};
}  // namespace vantor
#endif

namespace {

const char* const kUsage =
    "Usage: vantor [--folder PATH] [--press NAME]... [--screenshot FILE] [--after-ms N]\n"
    "  --folder PATH      use PATH as the program folder (default: the executable's folder)\n"
    "  --press NAME       click the button NAME of an open box, or the control NAME of\n"
    "                     the active window (repeatable; one press every N milliseconds)\n"
    "  --screenshot FILE  save a picture of the screen as FILE (PNG) N milliseconds after\n"
    "                     the last press, then end the program\n"
    "  --after-ms N       the delay for --press and --screenshot (default 1500)\n"
    "Set VANTOR_TRACE_EVENTS=1 to log events whose handling takes over 16 ms to stderr\n"
    "(VANTOR_TRACE_EVENTS=all logs every event).\n";

// False until QApplication is constructed: a fatal Qt message before then is taken as a failure to
// reach the display, one after it goes to the previous handler.
bool g_started = false;
QtMessageHandler g_previousHandler = nullptr;

// Without a display Qt gives up with a fatal message; say plainly what is missing instead.
void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && !g_started) {
        std::fprintf(stderr,
                     "vantor: cannot open a window (%s).\n"
                     "Start the game from a desktop session, or set QT_QPA_PLATFORM=offscreen "
                     "for a run without a screen.\n",
                     qPrintable(message));
        // Qt aborts the process once a handler returns from a fatal message; leaving here gives a
        // plain exit status of 1 instead.
        std::_Exit(1);
    }
    if (g_previousHandler) g_previousHandler(type, context, message);
}

// Looks only for a setting and tries no connection; an empty variable counts as unset. A DISPLAY
// that names a dead server passes here, and OnQtMessage reports it when QApplication fails to
// start.
bool HasDisplay(int argc, char** argv) {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(name);
        if (v && *v) return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "-platform") return true;
    }
    return false;
}

struct Options {
    QString folder;
    QString screenshot;
    std::vector<std::string> presses;
    int afterMs = 1500;
};

// Returns false (having said why) on a bad command line.
bool ParseOptions(const QStringList& args, Options& out) {
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // Moves i onto the value, so the loop's own step then passes it: for "--press Yes", i goes
        // from the option to "Yes" and on to the next option. Whatever follows is taken as the
        // value, even if it begins with dashes.
        auto value = [&](QString& into) {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "vantor: %s needs a value\n%s", qPrintable(a), kUsage);
                return false;
            }
            into = args[++i];
            return true;
        };
        QString v;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (a == "--folder") {
            if (!value(out.folder)) return false;
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (a == "--press") {
            if (!value(v)) return false;
            out.presses.push_back(v.toStdString());
        } else if (a == "--after-ms") {
            if (!value(v)) return false;
            bool ok = false;
            out.afterMs = v.toInt(&ok);
            // Zero is allowed and makes the presses and the screenshot due as soon as events are
            // handled.
            if (!ok || out.afterMs < 0) {
                std::fprintf(stderr, "vantor: --after-ms needs a number of milliseconds\n");
                return false;
            }
        } else {
            std::fprintf(stderr, "vantor: unknown option %s\n%s", qPrintable(a), kUsage);
            return false;
        }
    }
    return true;
}

// Clicks a button of an open box (by its text) or a control of the active window (by its
// name) as a person would.
void Press(vantor::qt::QtUi& ui, const std::string& name) {
    // An open box comes first, since it holds the input. If none of its visible buttons matches,
    // the name is looked up in the active form instead.
    if (QWidget* box = QApplication::activeModalWidget()) {
        for (auto* button : box->findChildren<QAbstractButton*>()) {
            // The & that marks a keyboard mnemonic is dropped, so "Yes" matches a button captioned
            // "&Yes"; text() returns a copy, and the caption stays as it is.
            if (button->isVisible() && button->text().remove('&').toStdString() == name) {
                button->click();
                return;
            }
        }
    }
    vantor::platform::Form* form = ui.ActiveForm();
    // With no active form the control is null too, so both cases end in the same message.
    vantor::platform::Control* c = form ? form->Find(name) : nullptr;
    if (!c) {
        std::fprintf(stderr, "vantor: the active window has no control %s\n", name.c_str());
        return;
    }
    // Going through Qt's click() means that a disabled button ignores the press, as it would a
    // person's.
    if (auto* button = qobject_cast<QAbstractButton*>(ui.WidgetOf(*c))) {
        button->click();
        return;
    }
    // A control whose widget is no Qt button, or that has no widget, gets its OnClick called
    // directly, within Dispatch.
    ui.Dispatch(
        form,
        [c] {
            if (c->OnClick) c->OnClick();
        },
        "--press");
}

}  // namespace

int main(int argc, char** argv) {
    // The usage needs no screen.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    if (!HasDisplay(argc, argv)) {
        std::fprintf(stderr,
                     "vantor: no display found. Start the game from a desktop session (DISPLAY "
                     "or WAYLAND_DISPLAY set), or set QT_QPA_PLATFORM=offscreen for a run "
                     "without a screen.\n");
        return 1;
    }
    // Installed before QApplication is constructed, because that constructor is what raises the
    // fatal message when no display can be opened.
    g_previousHandler = qInstallMessageHandler(OnQtMessage);
    QApplication app(argc, argv);
    g_started = true;
    QApplication::setApplicationName("Vantor! Trelvane");
    QApplication::setStyle("Fusion");
    // Qt by default ends its event loop when the last window closes; SetQuitWhenNoWindow below
    // hands that choice to the Ui.
    QApplication::setQuitOnLastWindowClosed(false);

    Options options;
    // Read after QApplication has removed the options it knows, such as -platform, which
    // ParseOptions would reject as unknown. Status 2 marks a bad command line or folder, 1 a
    // missing display or a failed screenshot.
    if (!ParseOptions(QApplication::arguments(), options)) return 2;
    QString folder = options.folder.isEmpty() ? QCoreApplication::applicationDirPath()
                                              : QFileInfo(options.folder).absoluteFilePath();
    folder = QDir::cleanPath(folder);
    if (!QFileInfo(folder).isDir()) {
        std::fprintf(stderr, "vantor: the program folder %s does not exist\n", qPrintable(folder));
        return 2;
    }

    vantor::Game game;
    // Declared after app, so that it is destroyed first: widgets must not outlive the
    // QApplication. The Ui, the game and the program folder are all set before the first form is
    // shown.
    vantor::qt::QtUi ui;
    vantor::platform::SetUi(&ui);
    vantor::SetGame(&game);
    vantor::platform::SetProgramFolder(folder.toStdString());
    ui.SetQuitWhenNoWindow(true);

    // Scripted presses and the screenshot run from timers, so they also happen while a modal
    // window holds the start-up.
    int at = 0;
    for (const std::string& name : options.presses) {
        // Delays add up: two presses and a screenshot at the default 1500 fall due at 1500, 3000
        // and 4500 ms from here.
        at += options.afterMs;
        // The name is copied, since the timer fires after the loop has ended; with ui as its
        // context, the timer does nothing once ui is gone.
        QTimer::singleShot(at, &ui, [&ui, name] { Press(ui, name); });
    }
    if (!options.screenshot.isEmpty()) {
        at += options.afterMs;
        QTimer::singleShot(at, &ui, [&ui, file = options.screenshot] {
            const bool saved = ui.SaveScreenshot(file);
            if (!saved) std::fprintf(stderr, "vantor: could not save %s\n", qPrintable(file));
            // _Exit need not write out buffered output, so it is flushed first. Leaving this way
            // unwinds nothing, which matters when a modal window's loop is still running below
            // this timer.
            std::fflush(nullptr);
            std::_Exit(saved ? 0 : 1);
        });
    }

    ui.Dispatch(
        nullptr, [] { vantor::FormOf<vantor::TitleForm>().Show(); }, "start-up");
    // The start-up may already have closed its last window, for instance from inside a modal one.
    // No later closing would then end the event loop, so it is not entered.
    const int rc = ui.VisibleForms().empty() ? 0 : QApplication::exec();
    // Cleared before ui is destroyed, so that a later call of ui() throws instead of reaching a
    // dead object; game is destroyed after ui.
    vantor::platform::SetUi(nullptr);
    return rc;
}
