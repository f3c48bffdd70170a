/*
 * Carries a tree of platform forms and controls over to Qt widgets, and carries mouse, keyboard,
 * menu, timer and close events back to their handlers. Events pass through Dispatch, which runs
 * the handler, catches what it throws, and then calls Sync to copy the differences between the
 * controls and their last known state to the widgets. While Sync runs, syncing_ keeps the widgets'
 * own change signals from coming back as player input. Modal windows and boxes run nested event
 * loops inside a handler, so a handler may hide or unload its own form before it returns. For that
 * reason views are looked up again by form, and windows are deleted late.
 */
#include "qt/qt_ui.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTabBar>
#include <QTime>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/files.h"
#include "qt/frame_hints.h"
#include "qt/music_module.h"
#include "qt/widgets.h"

namespace vantor::qt {

using platform::Control;
using platform::ControlKind;
using platform::Form;

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
// A view need not end in a null byte, so the length goes along with the pointer.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Red is in the third byte from the bottom and blue in the lowest: 0x3A5A8C gives red 58, green
// 90, blue 140. Bits above the lowest 24 are ignored.
QColor Rgb(uint32_t c) {
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// Labels show "&&" as one ampersand and drop a single one (the access key marker).
QString StripMnemonics(const std::string& caption) {
    // "Save && &Quit" becomes "Save & Quit": the pair leaves one ampersand and skips its second
    // half, and the single one before Q is dropped. The loop goes byte by byte; each byte travels
    // as one Latin-1 character and is turned back into the same byte at the end, so UTF-8
    // sequences of several bytes come through whole.
    QString out;
    out.reserve(static_cast<int>(caption.size()));
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += QChar::fromLatin1(caption[i]);
    }
    return QString::fromUtf8(out.toLatin1());
}

QString ToLower(const std::string& s) {
    return Q(s).toLower();
}

// The fonts the windows were designed with, mapped to metric-alike fonts a desktop has. The
// URW fonts are left out: their taller lines no longer fit the windows' label heights.
QFont MakeFont(const platform::Font& f) {
    const QString name = ToLower(f.Name);
    QStringList families;
    if (name.contains("courier") || name.contains("fixedsys") || name.contains("mono") ||
        name.contains("terminal") || name.contains("console")) {
        families = {"Liberation Mono", "Cousine", "DejaVu Sans Mono"};
    } else if (name.contains("times") || (name.contains("serif") && !name.contains("sans")) ||
               name.contains("georgia") || name.contains("garamond") || name.contains("roman")) {
        families = {"Liberation Serif", "Tinos", "DejaVu Serif"};
    } else {
        families = {"Liberation Sans", "Arimo", "Arial", "DejaVu Sans"};
    }
    // The font asked for comes first, so it wins where the desktop has it; the families after it
    // are fallbacks in order of preference.
    families.prepend(Q(f.Name));
    QFont q;
    q.setFamilies(families);
    q.setStyleHint(families.contains("DejaVu Serif") ? QFont::Serif : QFont::SansSerif);
    // Sizes are points at 96 dots per inch, the density the windows were laid out at.
    q.setPixelSize(std::max(1, qRound(f.Size * 4.0 / 3.0)));
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    return q;
}

// Pictures by path; a missing or unreadable file shows nothing and says nothing.
QPixmap LoadPicture(const std::string& path) {
    if (path.empty()) return {};
    const QString file = Q(platform::ResolvePath(path));
    const QFileInfo info(file);
    if (!info.isFile()) return {};
    // The time of change and the size are part of the key, so a picture replaced on disk under the
    // same name is loaded anew instead of coming from the cache.
    const QString key = file + '|' + QString::number(info.lastModified().toMSecsSinceEpoch()) +
                        '|' + QString::number(info.size());
    QPixmap pix;
    if (QPixmapCache::find(key, &pix)) return pix;
    if (!pix.load(file)) return {};
    QPixmapCache::insert(key, pix);
    return pix;
}

// Folds Qt's modifier flags into the bit mask that the mouse and key handlers receive; Shift and
// Ctrl held together give both bits. Other modifiers, such as Meta, are dropped.
int ShiftOf(Qt::KeyboardModifiers m) {
    int shift = 0;
    if (m & Qt::ShiftModifier) shift |= platform::kShiftMask;
    if (m & Qt::ControlModifier) shift |= platform::kCtrlMask;
    if (m & Qt::AltModifier) shift |= platform::kAltMask;
    return shift;
}

int ButtonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return platform::kLeftButton;
        case Qt::RightButton:
            return platform::kRightButton;
        case Qt::MiddleButton:
            return platform::kMiddleButton;
        default:
            // Zero stands for a button the handlers do not know; OnMouse ignores such events
            // altogether.
            return 0;
    }
}

// Key codes as KeyDown reports them; 0 for keys it does not report (Tab moves the focus).
int KeyCodeOf(const QKeyEvent& e) {
    const int k = e.key();
    // Qt's codes for letters and digits are the ASCII codes of the capital letter or the digit, so
    // they pass through unchanged: A is 65 with or without Shift. Function keys are shifted as a
    // block, F5 becoming kKeyF1 + 4.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return platform::kKeyF1 + (k - Qt::Key_F1);
    static const std::pair<int, int> kKeys[] = {
        {Qt::Key_Return, platform::kKeyReturn},
        {Qt::Key_Enter, platform::kKeyReturn},
        {Qt::Key_Escape, platform::kKeyEscape},
        {Qt::Key_Space, platform::kKeySpace},
        {Qt::Key_Backspace, 8},
        {Qt::Key_Shift, 16},
        {Qt::Key_Control, 17},
        {Qt::Key_Alt, 18},
        {Qt::Key_Pause, 19},
        {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35},
        {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},
        {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},
        {Qt::Key_Semicolon, 186},
        {Qt::Key_Equal, 187},
        {Qt::Key_Comma, 188},
        {Qt::Key_Minus, 189},
        {Qt::Key_Period, 190},
        {Qt::Key_Slash, 191},
        {Qt::Key_QuoteLeft, 192},
        {Qt::Key_BracketLeft, 219},
        {Qt::Key_Backslash, 220},
        {Qt::Key_BracketRight, 221},
        {Qt::Key_Apostrophe, 222},
    };
    for (const auto& [qtKey, code] : kKeys) {
        if (qtKey == k) return code;
    }
    return 0;
}

QString MenuText(const platform::Menu& m) {
    QString text = Q(m.Caption);
    // Qt draws what follows a tab in the menu's shortcut column but binds no key to it. The key
    // itself is handled in OnKey through Ui::RunShortcut.
    if (!m.Shortcut.empty()) text += '\t' + Q(m.Shortcut);
    return text;
}

// Fills a Qt menu with a menu's visible commands (and sub-menus); remembers which is which.
void AddMenuItems(QMenu* into, const platform::Menu& menu,
                  std::map<QAction*, platform::Menu*>& actions) {
    for (platform::Menu* item : menu.Items) {
        // A hidden item is left out along with whatever its sub-menu holds, since the recursion
        // below is never reached for it.
        if (!item->Visible) continue;
        if (item->Caption == "-") {
            into->addSeparator();
            continue;
        }
        // An item that has items of its own becomes a sub-menu and gets no entry in the map; the
        // map holds just the commands that can be chosen.
        if (!item->Items.empty()) {
            QMenu* sub = into->addMenu(Q(item->Caption));
            sub->setEnabled(item->Enabled);
            AddMenuItems(sub, *item, actions);
            continue;
        }
        QAction* a = into->addAction(MenuText(*item));
        a->setEnabled(item->Enabled);
        if (item->Checked) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        actions[a] = item;
    }
}

// Writes a menu and its whole subtree into one string, so that SyncForm can tell by one comparison
// whether the bar must be rebuilt. The three states share one character: visible and enabled but
// not checked gives 1 + 2 = '3', and checked as well gives '7'. The braces keep the nesting apart,
// so moving an item into a sub-menu changes the string even when no caption does. A property added
// to what AddMenuItems shows must be added here too, or its change stays unseen.
void MenuSignature(const platform::Menu& m, std::string& out) {
    out += m.Caption;
    out += '\x1f';
    out += m.Shortcut;
    out += static_cast<char>('0' + (m.Visible ? 1 : 0) + (m.Enabled ? 2 : 0) + (m.Checked ? 4 : 0));
    out += '{';
    for (const platform::Menu* item : m.Items) MenuSignature(*item, out);
    out += '}';
}

// Set on a list while a mouse button is down on it: the click, not the moving selection,
// raises the event then.
const char* const kMouseDown = "vantorMouseDown";

}  // namespace

// Paints from back to front: background, picture, border. Without a background of its own the
// surface lets its parent show through, as image controls need.
void Surface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (opaque) p.fillRect(rect(), back);
    if (!picture.isNull()) {
        if (stretch) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(rect(), picture);
        } else {
            p.drawPixmap(0, 0, picture);
        }
    }
    if (border) {
        p.setPen(QColor(0x40, 0x40, 0x40));
        // A one pixel pen draws a rectangle one pixel wider and higher than its size says. For a
        // surface of 100 by 50 the rectangle is therefore 99 by 49, which puts the right and
        // bottom lines on the last visible pixels.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// What was last carried over to a control's widget.
struct QtUi::ControlView {
    Control* control = nullptr;
    // Becomes null by itself when Qt deletes the widget, for example along with its parent, so a
    // stale widget is seen as missing and EnsureWidget makes a new one.
    QPointer<QWidget> widget;
    bool fresh = true;  // nothing carried over yet
    platform::CommonProps last;
    QSize size;  // the widget's size as last set
    std::string picture;
    bool stretch = false;
    bool hasPicture = false;
    std::string text;
    bool multiLine = false;
    bool locked = false;
    bool scrollBars = false;
    int maxLength = 0;
    std::vector<std::string> list;
    // Starts at -2 rather than -1, because -1 is what an empty selection is carried over as; with
    // -2 the first comparison differs for that case as well.
    int listIndex = -2;
    std::vector<platform::ListViewColumn> columns;
    std::vector<platform::ListViewItem> items;
    int selected = -1;
    std::vector<std::string> tabs;
    int tab = -1;
    bool isDefault = false;
    int min = 0, max = -1, value = -1;
};

// The widgets and the bookkeeping of one loaded form. The client area and the menu bar are
// children of the window and go when it goes, so they are plain pointers; the window itself has no
// parent and is deleted by DoUnload or the destructor.
struct QtUi::FormView {
    Form* form = nullptr;
    QPointer<FormWindow> window;
    Surface* client = nullptr;
    QMenuBar* menuBar = nullptr;
    std::vector<std::unique_ptr<ControlView>> controls;
    // Points into the objects owned by the list above. They are held by unique_ptr, so their
    // addresses stay the same when the list grows.
    std::map<const Control*, ControlView*> byControl;
    platform::FormProps last;
    bool fresh = true;
    bool placed = false;
    std::string menuSignature;
    // Valid for the menu bar as last built: SyncMenus empties and refills both together.
    std::map<QAction*, platform::Menu*> actions;
};

struct QtUi::TimerSlot {
    QTimer* timer = nullptr;
    // The highest value stands for "never started", so the first SyncTimers pass sees a difference
    // and sets the timer up. DoUnload puts it back for the same reason.
    uint64_t generation = ~0ULL;
    uint64_t loadGeneration = ~0ULL;
    bool running = false;
    bool ticking = false;
};

QtUi::QtUi() {
    // The limit counts kilobytes, so this allows 64 MB of decoded pictures.
    QPixmapCache::setCacheLimit(64 * 1024);
    const QByteArray trace = qgetenv("VANTOR_TRACE_EVENTS");
    // Unset, empty or "0" leaves the trace as it is, "all" reports each event, and another value
    // reports just those that took more than 16 ms.
    if (!trace.isEmpty() && trace != "0") traceEvents_ = trace == "all" ? 2 : 1;
    // Installed on the application, the filter sees presses and keys before the widget they are
    // meant for does.
    qApp->installEventFilter(this);
}

QtUi::~QtUi() {
    qApp->removeEventFilter(this);
    StopMusic();
    // The player goes with its module; the module itself stays mapped until the program ends.
    if (music_) music_->destroy(musicPlayer_);
    // The Qt timers were made without a parent, so nothing else would delete them.
    for (auto& [timer, slot] : timers_) delete slot->timer;
    for (auto& [form, view] : views_) delete view->window.data();
    // A window waiting for its late deletion may be gone already; its QPointer is null then, and
    // deleting null does nothing.
    for (auto& w : dying_) delete w.data();
}

// --- Events into the game ------------------------------------------------------------------

// Counts the time a box or a modal window waits for a person, so that the event trace
// measures only the game's own work.
struct QtUi::ModalWait {
    // Starts counting where it is declared and adds the elapsed time when its scope ends. It is
    // therefore put in a block of its own around the blocking call, so that the work after the box
    // closes is counted as the game's again.
    explicit ModalWait(QtUi& ui) : ui_(ui) { clock_.start(); }
    ~ModalWait() { ui_.waitedNs_ += clock_.nsecsElapsed(); }
    ModalWait(const ModalWait&) = delete;
    ModalWait& operator=(const ModalWait&) = delete;

private:
    QtUi& ui_;
    QElapsedTimer clock_;
};

// The way from a Qt event to game code. It activates the form, runs the handler, catches whatever
// leaves it (an exception must not unwind through Qt's event loop), and then brings widgets,
// keyboard focus and the trace up to date. Calls nest: a handler that opens a modal window has
// further dispatches running under it until that window closes. Because the handler may have
// unloaded its form, nothing kept from before the call may point into a view afterwards.
void QtUi::Dispatch(Form* form, const std::function<void()>& handler, const char* what) {
    QElapsedTimer clock;
    // The total so far is noted, and the difference taken at the end gives the waiting that fell
    // within this event.
    const int64_t waitedBefore = waitedNs_;
    if (traceEvents_) clock.start();
    ++dispatchDepth_;
    Form* const activeBefore = ActiveForm();
    try {
        RunCommand([&] {
            if (form) Activate(*form);
            // An empty handler is allowed: eventFilter passes one when a click should do no more
            // than activate the form.
            if (handler) handler();
        });
    } catch (const platform::RoadEnded&) {
        // The handler ran inside a modal window that a road of an outer command opened, and a
        // closed duel ended that road: the window's loop ends here, and the signal goes on from
        // where the window returns (it cannot unwind through the event loop).
        roadEndPending_ = true;
        if (!modalLoops_.empty()) modalLoops_.back().second->quit();
    } catch (const platform::ProgramEnded&) {
        EndNow();
    } catch (const std::exception& e) {
        ReportInternalError(e.what());
    } catch (...) {
        ReportInternalError("unknown error");
    }
    --dispatchDepth_;
    Sync();
    // A handler that showed, hid or unloaded windows may leave another form active; that one then
    // has to ask for the keyboard.
    if (ActiveForm() != activeBefore) keyboardDue_ = true;
    SettleKeyboard();
    if (traceEvents_) {
        const int64_t waited = waitedNs_ - waitedBefore;
        const double ms = static_cast<double>(clock.nsecsElapsed() - waited) / 1e6;
        if (traceEvents_ > 1 || ms > 16.0) {
            std::fprintf(stderr,
                         "vantor: event %s%s%s took %.1f ms (%.0f ms waiting on a person)%s\n",
                         form ? form->Name().c_str() : "-", what ? " " : "", what ? what : "", ms,
                         static_cast<double>(waited) / 1e6, ms > 16.0 ? " SLOW" : "");
        }
    }
    // Checked by the outermost dispatch alone. Further in, a handler may have closed one window
    // and still be about to open the next, and quitting then would end the program between the
    // two.
    if (dispatchDepth_ == 0) MaybeQuit();
}

void QtUi::ReportInternalError(const std::string& what) {
    std::fprintf(stderr, "vantor: internal error: %s\n", what.c_str());
    // The handler stopped halfway, so the widgets are brought in line with what it did change
    // before the box covers them.
    Sync();
    QMessageBox box(QMessageBox::Critical, "Error",
                    "An internal error occurred, and the last action could not be finished. "
                    "The game carries on.\n\nDetails: " +
                        Q(what),
                    QMessageBox::Ok, DialogParent());
    // The details are shown as they are; otherwise Qt might take angle brackets in them for
    // markup.
    box.setTextFormat(Qt::PlainText);
    {
        ModalWait wait(*this);
        box.exec();
    }
    keyboardDue_ = true;
}

// Ends the process on the spot, from however deep in nested loops. _Exit runs no destructors and
// no exit handlers, so the music is stopped and the output buffers are written out by hand
// beforehand.
void QtUi::EndNow() {
    StopMusic();
    std::fflush(nullptr);
    std::_Exit(0);
}

// A modal loop still on the stack belongs to a handler that has not finished, so the program is
// kept alive until that loop has returned, even with no window visible.
void QtUi::MaybeQuit() {
    if (quitWhenNoWindow_ && VisibleForms().empty() && modalLoops_.empty()) {
        QCoreApplication::quit();
    }
}

// Turns a widget's mouse events into MouseDown, MouseUp, Click and DblClick of its control. The
// press is remembered in pressed_, and the release counts only if it belongs to that press.
// Command buttons, text boxes and lists do not come through here; they report through their own Qt
// signals.
void QtUi::OnMouse(Control* c, MousePhase phase, QMouseEvent* e) {
    const int button = ButtonOf(e->button());
    if (!button) return;
    const int shift = ShiftOf(e->modifiers());
    const QPoint at = e->position().toPoint();
    const int x = at.x(), y = at.y();
    Form* form = &c->Owner();
    switch (phase) {
        case MousePhase::DoubleClick:
            if (c->OnDblClick) {
                pressed_ = c;
                // The release that ends a double-click still raises MouseUp, but must not raise a
                // further Click.
                pressedForClick_ = false;
                Dispatch(
                    form, [c] { c->OnDblClick(); }, (c->FullName() + " DblClick").c_str());
                return;
            }
            [[fallthrough]];  // a second press for controls without a double-click
        case MousePhase::Press:
            pressed_ = c;
            pressedForClick_ = true;
            Dispatch(
                form,
                [&] {
                    if (c->OnMouseDown) c->OnMouseDown(button, shift, x, y);
                },
                (c->FullName() + " MouseDown").c_str());
            return;
        case MousePhase::Release: {
            // Only the release of the press that landed here, and not under a modal window
            // that came up meanwhile.
            if (pressed_ != c) return;
            // Cleared before the handlers run, because a handler may open a window and have new
            // presses recorded while it is still running.
            pressed_ = nullptr;
            Form* active = ActiveForm();
            if (active && active != form && active->IsModal()) return;
            QWidget* w = WidgetOf(*c);
            // A click needs the left button and a release inside the widget: pressing, dragging
            // off and letting go raises MouseUp alone. This is settled before the dispatch,
            // because the handler may remove the widget.
            const bool click =
                pressedForClick_ && button == platform::kLeftButton && w && w->rect().contains(at);
            Dispatch(
                form,
                [&] {
                    if (c->OnMouseUp) c->OnMouseUp(button, shift, x, y);
                    if (click && c->OnClick) c->OnClick();
                },
                (c->FullName() + (click ? " Click" : " MouseUp")).c_str());
            return;
        }
    }
}

void QtUi::OnFormMouse(Form* form, MousePhase phase, QMouseEvent* e) {
    if (phase == MousePhase::Release && e->button() == Qt::LeftButton) {
        Dispatch(
            form, [form] { form->Form_Click(); }, "Form_Click");
    }
}

// Offers a key to the game and returns true when the widget must not get it. The order is: default
// and cancel buttons, the form's KeyDown, menu shortcuts, the control's KeyDown, and last its
// KeyPress. Typing "a" in a text box arrives as key code 65 and as character 97.
bool QtUi::OnKey(QWidget* target, QKeyEvent* e) {
    FormView* view = ViewOfWidget(target);
    if (!view) return false;
    // Only the widget with the focus (or a window without one) handles a key once; the event
    // then travels up through the parents, which must not handle it again.
    QWidget* focus = QApplication::focusWidget();
    const bool windowKey = target == view->window && (!focus || focus->window() != target);
    if (target != focus && !windowKey) return false;
    if (PressKeyButton(*view, focus, *e)) return true;
    const int code = KeyCodeOf(*e);
    if (!code) return false;
    const int shift = ShiftOf(e->modifiers());
    Form* form = view->form;
    Control* control = windowKey ? nullptr : ControlOfWidget(*view, focus);
    int ascii = 0;
    const QString text = e->text();
    // KeyPress gets single ASCII characters, control characters such as Backspace, Enter and
    // Escape among them. Tab and Delete are left out, as are characters outside ASCII, which still
    // reach the widget as usual.
    if (text.size() == 1 && text[0].unicode() < 128 && text[0].unicode() != 9 &&
        text[0].unicode() != 127) {
        ascii = text[0].unicode();
    }
    bool consumed = false;
    Dispatch(
        form,
        [&] {
            // A working copy that the handlers can set to zero to swallow the key. A zero stops
            // the steps after it and keeps the key from the widget; the same holds for the
            // character given to KeyPress.
            int key = code;
            // The form sees the key before the control if it asked for previews. With no control
            // to receive the key, it gets it in any case.
            if (form->KeyPreview || !control) form->Form_KeyDown(key, shift);
            // A shortcut ends the handling at once: its command may have closed the form or moved
            // the focus, and the key must not then be typed into a text box.
            if (key != 0 && Ui::RunShortcut(*form, key, shift)) {
                consumed = true;
                return;
            }
            if (key != 0 && control && control->OnKeyDown) control->OnKeyDown(key, shift);
            if (key == 0) {
                consumed = true;
                return;
            }
            if (ascii && control && control->OnKeyPress) {
                control->OnKeyPress(ascii);
                if (ascii == 0) consumed = true;
            }
        },
        "KeyDown");
    return consumed;
}

// Enter presses the window's default button unless the focus is on another button (which
// Enter presses itself); Escape presses its cancel button. Neither reaches the game as a key.
bool QtUi::PressKeyButton(FormView& view, QWidget* focus, const QKeyEvent& e) {
    const bool enter = e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
    if (!enter && e.key() != Qt::Key_Escape) return false;
    // With Ctrl, Alt or Meta held the key is a combination for the game, so it goes on through
    // OnKey as an ordinary key.
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (enter && qobject_cast<QPushButton*>(focus) && focus->window() == view.window) return false;
    for (const auto& cv : view.controls) {
        if (cv->control->Kind() != ControlKind::CommandButton) continue;
        const auto& b = static_cast<const platform::CommandButton&>(*cv->control);
        // Picks the flag by the key: Enter looks for Default, Escape for Cancel. A hidden or
        // disabled button is passed over and the search goes on, so a later button with the same
        // flag can still answer.
        if (!(enter ? b.Default : b.Cancel) || !b.IsShown() || !b.Enabled) continue;
        auto* button = qobject_cast<QPushButton*>(cv->widget.data());
        // The widget is asked as well as the control, since a button inside a hidden or disabled
        // frame cannot be used although its own flags say it can.
        if (!button || !button->isVisibleTo(view.window) || !button->isEnabled()) continue;
        button->click();  // may unload the form: nothing of the view is touched after it
        return true;
    }
    return false;
}

// The root of keys lost after a box or a window closes: a window that closes gives the
// keyboard back to nobody in particular (the window manager, if any, picks a window in its own
// time; without one the keyboard falls to the screen), and a window shown asks for the
// keyboard before the window system has put it up, so the close of the window before it may
// land after that request. Hence, once every close and show of an event has been sent, and
// the game waits for the player again, the active form's window asks for the keyboard last:
// the window system handles the requests in the order they were made.
void QtUi::SettleKeyboard() {
    if (!keyboardDue_) return;
    // A box up: it holds the keyboard, and its own close comes back here.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && !ViewOfWidget(modal)) return;
    Form* form = ActiveForm();
    auto it = form ? views_.find(form) : views_.end();
    if (it == views_.end()) return;
    FormView& view = *it->second;
    FormWindow* win = view.window;
    if (!win || !win->isVisible()) return;
    // Cleared only now that the request can really be made. The early returns above leave it set,
    // so that a later dispatch tries again, for example when a window was not yet visible.
    keyboardDue_ = false;
    GiveFirstFocus(view);
    if (QGuiApplication::platformName() != "offscreen") win->raise();
    win->activateWindow();
}

// A window that has not had the focus yet starts with it on its default button, where it has
// one; otherwise on its first control that takes it, as Qt chooses.
void QtUi::GiveFirstFocus(FormView& view) {
    QWidget* focus = view.window->focusWidget();
    // A focus that is still usable is kept, so that coming back from a box leaves the player in
    // the field he was typing in.
    if (focus && focus->isVisibleTo(view.window) && focus->isEnabled()) return;
    for (const auto& cv : view.controls) {
        if (cv->control->Kind() != ControlKind::CommandButton) continue;
        const auto& b = static_cast<const platform::CommandButton&>(*cv->control);
        QWidget* w = cv->widget.data();
        if (b.Default && b.IsShown() && b.Enabled && w && w->isVisibleTo(view.window)) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

// Timer handlers run without a form, so that a tick in the background does not activate its window
// and take the keyboard from the one in use.
void QtUi::OnTick(platform::Timer* t) {
    auto it = timers_.find(t);
    if (it == timers_.end()) return;
    TimerSlot& slot = *it->second;
    // A timeout can still arrive after its form was unloaded or the timer switched off; it then
    // stops the Qt timer instead of raising the event.
    if (!views_.count(&t->Owner()) || !t->Owner().Loaded() || !t->Running()) {
        slot.timer->stop();
        return;
    }
    // A tick whose handler waits on a box does not tick again underneath itself.
    if (slot.ticking) return;
    slot.ticking = true;
    Dispatch(
        nullptr,
        [t] {
            if (t->OnTimer) t->OnTimer();
        },
        (t->Owner().Name() + "." + t->FullName() + " Timer").c_str());
    // The slot is still there even if the handler unloaded the form: DoUnload stops timers but
    // does not erase their slots.
    slot.ticking = false;
}

bool QtUi::eventFilter(QObject* watched, QEvent* event) {
    // Everything below casts the object to a widget, and an application-wide filter also sees
    // windows, timers and other objects that are none.
    if (!watched->isWidgetType()) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            auto* w = static_cast<QWidget*>(watched);
            // The events of a list go to its viewport, the inner widget that shows the rows, while
            // the property is read from the list itself.
            auto* list = qobject_cast<QAbstractItemView*>(w->parentWidget());
            if (list && list->viewport() == w) {
                // The filter runs before the list handles the event. On a press the property is
                // true when the selection moves, and on a release it is false again before the
                // list reports the click.
                list->setProperty(kMouseDown, event->type() != QEvent::MouseButtonRelease);
            }
            if (event->type() == QEvent::MouseButtonRelease) return false;
            FormView* view = ViewOfWidget(w);
            // The form is activated before the widget sees the press, so its activation handler
            // runs ahead of the handlers for the click.
            if (view && ActiveForm() != view->form) Dispatch(view->form, nullptr, "activate");
            return false;
        }
        case QEvent::KeyPress:
            return OnKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
        default:
            return false;
    }
}

// --- Forms ------------------------------------------------------------------------------------

QtUi::FormView* QtUi::ViewOfWidget(const QWidget* widget) const {
    if (!widget) return nullptr;
    const QWidget* win = widget->window();
    // Boxes and popup menus are windows of their own that no view owns, so null here also means
    // "not one of the game's forms". SettleKeyboard relies on that to recognise a box.
    for (auto& [form, view] : views_) {
        if (view->window == win) return view.get();
    }
    return nullptr;
}

Control* QtUi::ControlOfWidget(const FormView& view, const QWidget* widget) const {
    // Goes up from the widget until one belongs to a control, because some controls are built from
    // several widgets: with the focus on a tab bar, it is the parent of the bar that stands for
    // the tab strip.
    for (; widget && widget != view.window; widget = widget->parentWidget()) {
        for (const auto& cv : view.controls) {
            if (cv->widget == widget) return cv->control;
        }
    }
    return nullptr;
}

QWidget* QtUi::WindowOf(const Form& form) const {
    auto it = views_.find(&form);
    return it == views_.end() ? nullptr : it->second->window.data();
}

QWidget* QtUi::WidgetOf(const Control& control) const {
    auto it = views_.find(&control.Owner());
    if (it == views_.end()) return nullptr;
    auto c = it->second->byControl.find(&control);
    return c == it->second->byControl.end() ? nullptr : c->second->widget.data();
}

QWidget* QtUi::DialogParent() const {
    Form* active = ActiveForm();
    QWidget* w = active ? WindowOf(*active) : nullptr;
    // A box over a hidden window would have nothing to sit on, so it gets no parent then.
    return w && w->isVisible() ? w : nullptr;
}

// Builds the window and the widgets of a form the first time it is needed and returns the same
// view until DoUnload drops it. The widgets start out bare; the next sync fills them in, as the
// fresh flags are still set.
QtUi::FormView& QtUi::EnsureView(Form& form) {
    auto& slot = views_[&form];
    if (slot) return *slot;
    slot = std::make_unique<FormView>();
    FormView& view = *slot;
    view.form = &form;
    view.window = new FormWindow();
    // Closing must not delete the window, because the view still refers to it; its deletion is
    // left to DoUnload.
    view.window->setAttribute(Qt::WA_DeleteOnClose, false);
    view.window->setObjectName(Q(form.Name()));
    view.window->onCloseBox = [this, f = &form] {
        // The window does not close by itself here: the form is asked to unload, and the window
        // goes if that happens.
        if (!f->ControlBox || !f->Visible()) return;
        Dispatch(
            f, [f] { f->Unload(); }, "close box");
    };
    view.client = new Surface(view.window);
    view.client->onMouse = [this, f = &form](MousePhase p, QMouseEvent* e) {
        OnFormMouse(f, p, e);
    };
    view.menuBar = new QMenuBar(view.window);
    // Keeps the bar inside the window, where PlaceClient reserves room for it, instead of handing
    // it to the desktop.
    view.menuBar->setNativeMenuBar(false);
    view.menuBar->hide();
    connect(view.menuBar, &QMenuBar::triggered, this, [this, f = &form](QAction* a) {
        // The view is looked up at each use rather than captured, as it may have been dropped and
        // built again since the connection was made.
        auto it = views_.find(f);
        if (it == views_.end()) return;
        auto m = it->second->actions.find(a);
        if (m == it->second->actions.end()) return;
        // The menu pointer is taken out of the map before the dispatch, which may rebuild the bar
        // and empty the map. It points to the form's own menu, not into the view.
        platform::Menu* menu = m->second;
        Dispatch(
            f,
            [menu] {
                if (menu->Enabled && menu->OnClick) menu->OnClick();
            },
            (menu->FullName() + " menu").c_str());
    });
    // The first pass registers each control, the second makes the widgets. EnsureWidget looks up a
    // control's container in the map, and the container may come later in the list than what it
    // holds.
    for (Control* c : form.Controls()) {
        auto cv = std::make_unique<ControlView>();
        cv->control = c;
        view.byControl[c] = cv.get();
        view.controls.push_back(std::move(cv));
    }
    for (auto& cv : view.controls) EnsureWidget(view, *cv);
    for (auto& cv : view.controls) {
        // The tab strip is a sibling of the controls laid out on its face, so it is put beneath
        // them; otherwise it would cover them and take their clicks.
        if (cv->widget && cv->control->Kind() == ControlKind::TabStrip) cv->widget->lower();
    }
    return view;
}

// Returns the control's widget, made or moved as needed so that it sits inside the widget of its
// container. The container is handled first by recursion. Timers and menus have no widget and give
// null.
QWidget* QtUi::EnsureWidget(FormView& view, ControlView& cv, int depth) {
    const ControlKind kind = cv.control->Kind();
    if (kind == ControlKind::Timer || kind == ControlKind::Menu) return nullptr;
    // Frames and picture boxes hold the controls placed in them; a loop in the design (or
    // nesting beyond reason) ends at the form.
    QWidget* parent = view.client;
    const Control* container = cv.control->Container;
    if (container && container != cv.control && depth < 16 &&
        (container->Kind() == ControlKind::Frame || container->Kind() == ControlKind::PictureBox)) {
        auto it = view.byControl.find(container);
        if (it != view.byControl.end()) {
            if (QWidget* w = EnsureWidget(view, *it->second, depth + 1)) parent = w;
        }
    }
    // A widget cannot be placed inside itself or its own descendant. If A names B as its container
    // and B names A, the recursion stops at depth 16 and A ends up in the client area with B
    // inside it.
    if (cv.widget && (cv.widget == parent || cv.widget->isAncestorOf(parent))) parent = view.client;
    if (!cv.widget) {
        CreateWidget(view, cv, parent);
    } else if (cv.widget->parentWidget() != parent) {
        cv.widget->setParent(parent);
        // Qt hides a widget that gets a new parent. Marking it fresh makes the next sync carry
        // over its visibility, place and everything else again.
        cv.fresh = true;
    }
    return cv.widget;
}

void QtUi::CreateWidget(FormView& view, ControlView& cv, QWidget* parent) {
    Control* c = cv.control;
    Form* form = view.form;
    auto mouse = [this, c](MousePhase p, QMouseEvent* e) { OnMouse(c, p, e); };
    QWidget* w = nullptr;
    switch (c->Kind()) {
        case ControlKind::CommandButton: {
            auto* b = new QPushButton(parent);
            b->setAutoDefault(true);  // Enter on a focused button clicks it
            // The button's clicked signal covers the mouse, the keyboard and the click made by
            // PressKeyButton, so one connection raises Click once for each of them.
            connect(b, &QPushButton::clicked, this, [this, c, form] {
                Dispatch(
                    form,
                    [c] {
                        if (c->OnClick) c->OnClick();
                    },
                    (c->FullName() + " Click").c_str());
            });
            w = b;
            break;
        }
        case ControlKind::Label: {
            auto* l = new MouseWidget<QLabel>(parent);
            l->setTextFormat(Qt::PlainText);
            l->onMouse = mouse;
            w = l;
            break;
        }
        case ControlKind::Frame: {
            auto* g = new MouseWidget<QGroupBox>(parent);
            g->setAutoFillBackground(true);
            g->onMouse = mouse;
            w = g;
            break;
        }
        case ControlKind::PictureBox:
        case ControlKind::Image: {
            auto* s = new Surface(parent);
            // A picture box paints its background colour; an image control leaves the area its
            // picture does not cover to its parent.
            s->opaque = c->Kind() == ControlKind::PictureBox;
            s->onMouse = mouse;
            w = s;
            break;
        }
        case ControlKind::TextBox: {
            auto* t = static_cast<platform::TextBox*>(c);
            cv.multiLine = t->MultiLine;
            if (t->MultiLine) {
                auto* e = new QPlainTextEdit(parent);
                e->setTabChangesFocus(true);  // Tab moves on, as out of any text box
                connect(e, &QPlainTextEdit::textChanged, this, [this, t, e, form] {
                    // This signal also fires when SyncControl sets the text, which the flag
                    // filters out. The single-line box below uses textEdited, which reports just
                    // what the user typed.
                    if (syncing_) return;
                    const std::string text = e->toPlainText().toStdString();
                    if (text == t->Text) return;
                    // The view's copy is updated before the handler runs, so that the sync after
                    // it finds no difference and leaves the cursor alone. If the handler changes
                    // the text further, the copy differs and the new text is carried over.
                    if (ControlView* v = views_.count(form) ? views_[form]->byControl[t] : nullptr)
                        v->text = text;
                    Dispatch(form, [t, text] { t->SetText(text); });
                });
                w = e;
            } else {
                auto* e = new QLineEdit(parent);
                connect(e, &QLineEdit::textEdited, this, [this, t, form](const QString& q) {
                    if (syncing_) return;
                    const std::string text = q.toStdString();
                    if (ControlView* v = views_.count(form) ? views_[form]->byControl[t] : nullptr)
                        v->text = text;
                    Dispatch(form, [t, text] { t->SetText(text); });
                });
                w = e;
            }
            break;
        }
        case ControlKind::ListBox: {
            auto* lb = static_cast<platform::ListBox*>(c);
            auto* l = new QListWidget(parent);
            l->setSelectionMode(QAbstractItemView::SingleSelection);
            // A list keeps its designed size: long lines are cut at its edge, as the windows
            // were laid out for, rather than taking room for a sideways scroll bar.
            l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            auto choose = [this, lb, form](int row) {
                Dispatch(form, [lb, row] {
                    // Checked inside the handler and not before it, since activating the form
                    // comes first and may refill the list with fewer rows.
                    if (row < 0 || row >= lb->ListCount()) return;
                    lb->ListIndex = row;
                    if (lb->OnClick) lb->OnClick();
                });
            };
            // A click selects and raises Click once, whether or not the selection moved; the
            // keyboard moving the selection raises it too.
            connect(l, &QListWidget::currentRowChanged, this, [this, l, lb, choose](int row) {
                // With an arrow key the property is unset and the moving row raises the event
                // here. With the mouse it is set during the press, so this stays quiet and
                // itemClicked raises the event on release.
                if (syncing_ || row < 0 || row == lb->ListIndex) return;
                if (!l->property(kMouseDown).toBool()) choose(row);
            });
            connect(l, &QListWidget::itemClicked, this,
                    [l, choose](QListWidgetItem* item) { choose(l->row(item)); });
            connect(l, &QListWidget::itemDoubleClicked, this, [this, lb, form](QListWidgetItem*) {
                Dispatch(form, [lb] {
                    if (lb->OnDblClick) lb->OnDblClick();
                });
            });
            w = l;
            break;
        }
        case ControlKind::ListView: {
            auto* lv = static_cast<platform::ListView*>(c);
            auto* t = new QTreeWidget(parent);
            t->setRootIsDecorated(false);
            t->setUniformRowHeights(true);
            t->setSelectionMode(QAbstractItemView::SingleSelection);
            t->setSelectionBehavior(QAbstractItemView::SelectRows);
            t->header()->setSectionsClickable(true);
            t->header()->setStretchLastSection(false);
            auto choose = [this, lv, form](int item) {
                Dispatch(form, [lv, item] {
                    // Items count from 1 and 0 means none. An item not found in the tree gives -1
                    // + 1 = 0 and is turned away here.
                    if (item < 1 || item > static_cast<int>(lv->ListItems.size())) return;
                    lv->SelectedItem = item;
                    if (lv->OnItemClick) lv->OnItemClick(item);
                });
            };
            connect(t, &QTreeWidget::currentItemChanged, this,
                    [this, t, lv, choose](QTreeWidgetItem* item, QTreeWidgetItem*) {
                        if (syncing_ || !item) return;
                        const int index = t->indexOfTopLevelItem(item) + 1;
                        if (index == lv->SelectedItem) return;
                        if (!t->property(kMouseDown).toBool()) choose(index);
                    });
            connect(t, &QTreeWidget::itemClicked, this, [t, choose](QTreeWidgetItem* item, int) {
                choose(t->indexOfTopLevelItem(item) + 1);
            });
            connect(t, &QTreeWidget::itemDoubleClicked, this,
                    [this, lv, form](QTreeWidgetItem*, int) {
                        Dispatch(form, [lv] {
                            if (lv->OnDblClick) lv->OnDblClick();
                        });
                    });
            connect(t->header(), &QHeaderView::sectionClicked, this, [this, lv, form](int col) {
                Dispatch(form, [lv, col] {
                    // Qt counts columns from 0, the list view's event from 1.
                    if (lv->OnColumnClick) lv->OnColumnClick(col + 1);
                });
            });
            w = t;
            break;
        }
        case ControlKind::TabStrip: {
            auto* ts = static_cast<platform::TabStrip*>(c);
            // A plain widget holds the tab bar and the raised face under it. The outer one stands
            // for the control, so SyncControl has to find the bar among its children.
            auto* box = new QWidget(parent);
            auto* layout = new QVBoxLayout(box);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            auto* bar = new QTabBar(box);
            bar->setDrawBase(false);
            bar->setExpanding(false);
            auto* face = new QFrame(box);
            face->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
            layout->addWidget(bar);
            layout->addWidget(face, 1);
            connect(bar, &QTabBar::currentChanged, this, [this, ts, form](int index) {
                // Qt reports -1 when the last tab goes away; that is not a choice of the player.
                if (syncing_ || index < 0) return;
                Dispatch(form, [ts, index] { ts->Choose(index + 1); });
            });
            w = box;
            break;
        }
        case ControlKind::ProgressBar: {
            auto* p = new QProgressBar(parent);
            p->setTextVisible(false);
            w = p;
            break;
        }
        case ControlKind::Timer:
        case ControlKind::Menu:
            return;
    }
    w->setObjectName(Q(c->FullName()));
    cv.widget = w;
    // Makes the next SyncControl carry over each property, whatever the copies in the view still
    // hold from an earlier widget.
    cv.fresh = true;
}

// --- Synchronisation -----------------------------------------------------------------------

void QtUi::Sync() {
    // A sync started from within another is dropped. The flag also tells the signal handlers that
    // a change comes from here and not from the player.
    if (syncing_) return;
    syncing_ = true;
    syncedControls_ = 0;
    for (auto& [form, view] : views_) {
        // Hidden forms are skipped. Their copies stay as they were, so the differences add up and
        // are carried over in one go once the form is visible.
        if (form->Visible() && view->window) SyncForm(*view);
    }
    SyncTimers();
    // Done last, since a widget must be shown and enabled before it can take the focus. The
    // request is cleared as it is read, so it takes effect once and does not pull the focus back
    // on later syncs.
    if (platform::Control* c = std::exchange(pendingFocus_, nullptr)) {
        if (QWidget* w = WidgetOf(*c)) w->setFocus(Qt::OtherFocusReason);
    }
    syncing_ = false;
}

void QtUi::PlaceClient(FormView& view) {
    const Form& f = *view.form;
    // Asks whether the bar would be visible within its window, because the window itself is often
    // not shown yet at this point and a plain visibility test would say no.
    const int bar = view.menuBar->isVisibleTo(view.window) ? view.menuBar->sizeHint().height() : 0;
    const int w = std::max(1, f.Width), h = std::max(1, f.Height);
    view.menuBar->setGeometry(0, 0, w, bar);
    view.client->setGeometry(0, bar, w, h);
    // The form's size is that of the client area, and the bar's height comes on top: a form of 400
    // by 300 with a bar 22 high gets a window of 400 by 322 and a client area starting at y = 22.
    view.window->setFixedSize(w, h + bar);
}

void QtUi::SyncForm(FormView& view) {
    // The earlier value is put back at the end instead of false, so that under Sync the guard
    // stays on for the remaining forms, the timers and the focus.
    const bool wasSyncing = syncing_;
    syncing_ = true;
    Form& f = *view.form;
    platform::FormProps& last = view.last;
    FormWindow* win = view.window;
    if (view.fresh || f.ControlBox != last.ControlBox || f.MinButton != last.MinButton) {
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (f.ControlBox) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
        if (f.MinButton) flags |= Qt::WindowMinimizeButtonHint;
        // Changing the flags hides a window in Qt, so one that was visible has to be shown again,
        // with its frame hints renewed first.
        const bool shown = win->isVisible();
        win->setWindowFlags(flags);
        if (shown) {
            ApplyFrameHints(win, FrameHintsOf(f));
            win->show();
        }
        last.ControlBox = f.ControlBox;
        last.MinButton = f.MinButton;
    }
    if (view.fresh || f.Caption != last.Caption) {
        win->setWindowTitle(Q(f.Caption));
        last.Caption = f.Caption;
    }
    if (view.fresh || f.BackColor != last.BackColor) {
        view.client->back = Rgb(f.BackColor);
        view.client->update();
        last.BackColor = f.BackColor;
    }
    if (view.fresh || f.Picture != last.Picture) {
        view.client->picture = LoadPicture(f.Picture);
        view.client->update();
        last.Picture = f.Picture;
    }
    std::string signature;
    for (const platform::Menu* m : f.MenuBar) MenuSignature(*m, signature);
    const bool menusChanged = view.fresh || signature != view.menuSignature;
    if (menusChanged) {
        view.menuSignature = signature;
        SyncMenus(view);
    }
    // A changed menu can make the bar appear, vanish or change its height, so the client area is
    // placed again even if the form kept its size.
    if (menusChanged || f.Width != last.Width || f.Height != last.Height) {
        PlaceClient(view);
        last.Width = f.Width;
        last.Height = f.Height;
    }
    // Cleared before the controls are visited, since each of them keeps a flag of its own.
    view.fresh = false;
    for (auto& cv : view.controls) SyncControl(view, *cv);
    syncing_ = wasSyncing;
}

void QtUi::SyncMenus(FormView& view) {
    view.menuBar->clear();
    // Emptied along with the bar, so that no entry refers to an action that is no longer in it.
    view.actions.clear();
    bool any = false;
    for (platform::Menu* top : view.form->MenuBar) {
        if (!top->Visible) continue;
        any = true;
        // A top menu without items is a command in its own right and goes into the map; one with
        // items just opens.
        if (top->Items.empty()) {
            QAction* a = view.menuBar->addAction(MenuText(*top));
            a->setEnabled(top->Enabled);
            view.actions[a] = top;
        } else {
            QMenu* m = view.menuBar->addMenu(Q(top->Caption));
            m->setEnabled(top->Enabled);
            AddMenuItems(m, *top, view.actions);
        }
    }
    view.menuBar->setVisible(any);
}

// Brings one widget in line with its control, property by property, touching only what differs
// from the last copy. That spares repaints, and it keeps the cursor, the selection and the scroll
// position, which some Qt setters would reset. Each compared property must also be copied back
// afterwards, or it would be set again on every pass. For a fresh widget the comparisons are
// overridden and everything is set.
void QtUi::SyncControl(FormView& view, ControlView& cv) {
    Control& c = *cv.control;
    const ControlKind kind = c.Kind();
    if (kind == ControlKind::Timer || kind == ControlKind::Menu) return;
    ++syncedControls_;
    if (kind == ControlKind::TextBox && cv.widget &&
        static_cast<platform::TextBox&>(c).MultiLine != cv.multiLine) {
        // A text box changing between one line and many gets a new widget.
        cv.widget->hide();
        // Deleted later, not now: the sync may be running because of a signal from this very
        // widget, which is still on the call stack.
        cv.widget->deleteLater();
        // With the pointer null, EnsureWidget builds a widget of the other type, and creation also
        // updates the multiLine copy.
        cv.widget = nullptr;
    }
    QWidget* w = EnsureWidget(view, cv);
    if (!w) return;
    platform::CommonProps& last = cv.last;
    const bool fresh = cv.fresh;

    // Pictures first: an image that does not stretch takes its picture's size.
    bool pictureChanged = false;
    if (kind == ControlKind::PictureBox || kind == ControlKind::Image) {
        auto& p = static_cast<platform::PictureBox&>(c);
        auto* s = static_cast<Surface*>(w);
        if (fresh || p.Picture != cv.picture || p.Stretch != cv.stretch) {
            s->picture = LoadPicture(p.Picture);
            s->stretch = p.Stretch;
            s->update();
            cv.picture = p.Picture;
            cv.stretch = p.Stretch;
            cv.hasPicture = !s->picture.isNull();
            pictureChanged = true;
        }
    }
    if (fresh || pictureChanged || c.Left != last.Left || c.Top != last.Top ||
        c.Width != last.Width || c.Height != last.Height) {
        QSize size(std::max(0, c.Width), std::max(0, c.Height));
        // An image designed as 120 by 80 with a picture of 64 by 64 becomes 64 by 64. The copies
        // below still take the control's own 120 by 80, so the next pass finds no difference.
        if (kind == ControlKind::Image && !cv.stretch && cv.hasPicture) {
            size = static_cast<Surface*>(w)->picture.size();
        }
        w->setGeometry(c.Left, c.Top, size.width(), size.height());
        last.Left = c.Left;
        last.Top = c.Top;
        last.Width = c.Width;
        last.Height = c.Height;
    }
    if (fresh || c.Caption != last.Caption) {
        switch (kind) {
            case ControlKind::CommandButton:
                static_cast<QPushButton*>(w)->setText(Q(c.Caption));
                break;
            case ControlKind::Label:
                // Labels draw ampersands literally, so the markers are taken out here; buttons and
                // frames get the raw caption and let Qt turn the marker into an access key.
                static_cast<QLabel*>(w)->setText(StripMnemonics(c.Caption));
                break;
            case ControlKind::Frame:
                static_cast<QGroupBox*>(w)->setTitle(Q(c.Caption));
                break;
            default:
                break;
        }
        last.Caption = c.Caption;
    }
    if (fresh || c.Enabled != last.Enabled) {
        w->setEnabled(c.Enabled);
        last.Enabled = c.Enabled;
    }
    if (fresh || c.Visible != last.Visible) {
        w->setVisible(c.Visible);
        last.Visible = c.Visible;
    }
    if (fresh || c.ToolTipText != last.ToolTipText) {
        w->setToolTip(Q(c.ToolTipText));
        last.ToolTipText = c.ToolTipText;
    }
    if (fresh || c.ForeColor != last.ForeColor || c.BackColor != last.BackColor ||
        c.BackTransparent != last.BackTransparent) {
        const QColor fore = Rgb(c.ForeColor), back = Rgb(c.BackColor);
        QPalette pal = w->palette();
        auto text = [&](QPalette::ColorRole role) {
            // The disabled colours are not touched, so a disabled control keeps the greyed text of
            // the desktop's style.
            pal.setColor(QPalette::Active, role, fore);
            pal.setColor(QPalette::Inactive, role, fore);
        };
        switch (kind) {
            case ControlKind::CommandButton:
                pal.setColor(QPalette::Button, back);
                text(QPalette::ButtonText);
                break;
            case ControlKind::Label:
            case ControlKind::Frame:
            case ControlKind::TabStrip:
                pal.setColor(QPalette::Window, back);
                text(QPalette::WindowText);
                // Qt leaves a child's background unpainted unless told to fill it. Frames are
                // filled whatever their transparency says; labels and tab strips follow it.
                w->setAutoFillBackground(kind == ControlKind::Frame || !c.BackTransparent);
                break;
            case ControlKind::TextBox:
            case ControlKind::ListBox:
            case ControlKind::ListView:
                pal.setColor(QPalette::Base, back);
                text(QPalette::Text);
                break;
            case ControlKind::PictureBox:
            case ControlKind::Image:
                static_cast<Surface*>(w)->back = back;
                w->update();
                break;
            default:
                break;
        }
        w->setPalette(pal);
        last.ForeColor = c.ForeColor;
        last.BackColor = c.BackColor;
        last.BackTransparent = c.BackTransparent;
    }
    if (fresh || c.Border != last.Border) {
        if (kind == ControlKind::Label) {
            static_cast<QLabel*>(w)->setFrameStyle(c.Border ? QFrame::Box | QFrame::Plain
                                                            : QFrame::NoFrame);
        } else if (kind == ControlKind::PictureBox || kind == ControlKind::Image) {
            static_cast<Surface*>(w)->border = c.Border;
            w->update();
        }
        last.Border = c.Border;
    }
    if (fresh || !(c.TextFont == last.TextFont)) {
        w->setFont(MakeFont(c.TextFont));
        last.TextFont = c.TextFont;
    }
    if (fresh || c.Alignment != last.Alignment || c.WordWrap != last.WordWrap) {
        Qt::Alignment h = c.Alignment == platform::Align::Right    ? Qt::AlignRight
                          : c.Alignment == platform::Align::Center ? Qt::AlignHCenter
                                                                   : Qt::AlignLeft;
        if (kind == ControlKind::Label) {
            auto* l = static_cast<QLabel*>(w);
            l->setAlignment(h | Qt::AlignTop);
            l->setWordWrap(c.WordWrap);
        } else if (kind == ControlKind::TextBox && !cv.multiLine) {
            static_cast<QLineEdit*>(w)->setAlignment(h | Qt::AlignVCenter);
        }
        last.Alignment = c.Alignment;
        last.WordWrap = c.WordWrap;
    }
    last.Tag = c.Tag;

    switch (kind) {
        case ControlKind::CommandButton: {
            const bool isDefault = static_cast<platform::CommandButton&>(c).Default;
            if (fresh || isDefault != cv.isDefault) {
                static_cast<QPushButton*>(w)->setDefault(isDefault);
                cv.isDefault = isDefault;
            }
            break;
        }
        case ControlKind::TextBox: {
            auto& t = static_cast<platform::TextBox&>(c);
            if (cv.multiLine) {
                auto* e = static_cast<QPlainTextEdit*>(w);
                if (fresh || t.Text != cv.text || e->toPlainText().toStdString() != t.Text) {
                    // Setting the text sends the cursor to the start and clears the undo history,
                    // so it is left out when the widget already shows the same text, as it does
                    // while the player types.
                    if (e->toPlainText().toStdString() != t.Text) e->setPlainText(Q(t.Text));
                    cv.text = t.Text;
                }
                if (fresh || t.ScrollBars != cv.scrollBars) {
                    e->setVerticalScrollBarPolicy(t.ScrollBars ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
                    cv.scrollBars = t.ScrollBars;
                }
                if (fresh || t.Locked != cv.locked) e->setReadOnly(t.Locked);
            } else {
                auto* e = static_cast<QLineEdit*>(w);
                // The limit comes before the text, because the line edit cuts what is set to its
                // current limit. If the limit goes from 5 to 10 together with a text of 8
                // characters, the other order would leave 5 of them.
                if (fresh || t.MaxLength != cv.maxLength) {
                    // Zero or less means no limit of the game's own, and 32767 is the line edit's
                    // default.
                    e->setMaxLength(t.MaxLength > 0 ? t.MaxLength : 32767);
                    cv.maxLength = t.MaxLength;
                }
                if (fresh || t.Text != cv.text) {
                    if (e->text().toStdString() != t.Text) e->setText(Q(t.Text));
                    cv.text = t.Text;
                }
                if (fresh || t.Locked != cv.locked) e->setReadOnly(t.Locked);
            }
            cv.locked = t.Locked;
            break;
        }
        case ControlKind::ListBox: {
            auto& lb = static_cast<platform::ListBox&>(c);
            auto* l = static_cast<QListWidget*>(w);
            // Clearing and refilling moves the current row; with the signals blocked that does not
            // look like a selection by the player.
            QSignalBlocker block(l);
            if (fresh || lb.List != cv.list) {
                l->clear();
                QStringList items;
                items.reserve(static_cast<int>(lb.List.size()));
                for (const auto& s : lb.List) items << Q(s);
                l->addItems(items);
                cv.list = lb.List;
                // Refilling loses the selection, so the copy is reset to force the step below even
                // if the index stayed the same.
                cv.listIndex = -2;
            }
            if (lb.ListIndex != cv.listIndex) {
                // An index outside the list selects nothing: 7 in a list of three rows gives -1.
                // The copy still takes the 7, so this is not repeated on each pass.
                const int row = lb.ListIndex >= 0 && lb.ListIndex < l->count() ? lb.ListIndex : -1;
                l->setCurrentRow(row);
                if (row < 0)
                    l->clearSelection();
                else
                    l->scrollToItem(l->item(row));
                cv.listIndex = lb.ListIndex;
            }
            break;
        }
        case ControlKind::ListView: {
            auto& lv = static_cast<platform::ListView&>(c);
            auto* t = static_cast<QTreeWidget*>(w);
            QSignalBlocker block(t);
            if (fresh || lv.ColumnHeaders != cv.columns) {
                QStringList labels;
                for (const auto& col : lv.ColumnHeaders) labels << Q(col.Text);
                // The tree keeps at least one column even without headers, so the items' main text
                // has a place to go.
                t->setColumnCount(std::max(1, static_cast<int>(labels.size())));
                t->setHeaderLabels(labels);
                for (int i = 0; i < static_cast<int>(lv.ColumnHeaders.size()); ++i) {
                    t->header()->resizeSection(i, lv.ColumnHeaders[i].Width);
                }
                cv.columns = lv.ColumnHeaders;
            }
            if (fresh || lv.ListItems != cv.items) {
                t->clear();
                QList<QTreeWidgetItem*> rows;
                rows.reserve(static_cast<int>(lv.ListItems.size()));
                for (const auto& item : lv.ListItems) {
                    auto* row = new QTreeWidgetItem();
                    row->setText(0, Q(item.Text));
                    for (size_t i = 0; i < item.SubItems.size(); ++i) {
                        // Column 0 holds the item's own text, so sub-item 0 goes to column 1.
                        row->setText(static_cast<int>(i + 1), Q(item.SubItems[i]));
                    }
                    rows << row;
                }
                // The tree takes ownership of the rows here and deletes them when it is cleared.
                t->addTopLevelItems(rows);
                cv.items = lv.ListItems;
                cv.selected = -1;
            }
            if (lv.SelectedItem != cv.selected) {
                QTreeWidgetItem* item =
                    lv.SelectedItem >= 1 ? t->topLevelItem(lv.SelectedItem - 1) : nullptr;
                t->setCurrentItem(item);
                if (!item) t->clearSelection();
                cv.selected = lv.SelectedItem;
            }
            break;
        }
        case ControlKind::TabStrip: {
            auto& ts = static_cast<platform::TabStrip&>(c);
            auto* bar = w->findChild<QTabBar*>();
            // Removing and adding tabs changes the current one each time; unblocked, each change
            // would be reported as a choice.
            QSignalBlocker block(bar);
            if (fresh || ts.Tabs != cv.tabs) {
                while (bar->count() > 0) bar->removeTab(0);
                for (const auto& tab : ts.Tabs) bar->addTab(Q(tab));
                cv.tabs = ts.Tabs;
                cv.tab = -1;
            }
            if (ts.SelectedItem != cv.tab) {
                // The control's first tab is 1 and the bar's is 0, so 0 becomes -1, which is no
                // tab at all.
                bar->setCurrentIndex(ts.SelectedItem - 1);
                cv.tab = ts.SelectedItem;
            }
            break;
        }
        case ControlKind::ProgressBar: {
            auto& p = static_cast<platform::ProgressBar&>(c);
            auto* bar = static_cast<QProgressBar*>(w);
            if (fresh || p.Min != cv.min || p.Max != cv.max) {
                // A maximum below the minimum is raised to it: 10 and 5 give the range 10 to 10.
                // The clamp below uses the same bound, because std::clamp needs its upper limit
                // not to be below the lower one.
                bar->setRange(p.Min, std::max(p.Min, p.Max));
                cv.min = p.Min;
                cv.max = p.Max;
                // Set to a value just outside the new range so that the position is worked out
                // again for it.
                cv.value = p.Min - 1;
            }
            if (p.Value != cv.value) {
                // The progress bar ignores a value outside its range and would keep its old
                // position, so the value is brought to the nearest end.
                bar->setValue(std::clamp(p.Value, p.Min, std::max(p.Min, p.Max)));
                cv.value = p.Value;
            }
            break;
        }
        default:
            break;
    }
    cv.fresh = false;
}

// Starts and stops the Qt timers behind the timer controls of each form that has a view, visible
// or not. Slots are made at first sight and kept for good; a form loaded again finds its old slot.
void QtUi::SyncTimers() {
    for (auto& [form, view] : views_) {
        for (Control* c : form->Controls()) {
            if (c->Kind() != ControlKind::Timer) continue;
            auto* t = static_cast<platform::Timer*>(c);
            auto& slot = timers_[t];
            if (!slot) {
                slot = std::make_unique<TimerSlot>();
                slot->timer = new QTimer();
                QObject::connect(slot->timer, &QTimer::timeout, this, [this, t] { OnTick(t); });
            }
            const bool running = t->Running() && form->Loaded();
            // A timer is started again only when something about it changed. Starting a QTimer
            // begins its interval anew, and as a sync follows each event, a timer restarted every
            // time might never fire while the player is busy.
            if (slot->generation == t->Generation() &&
                slot->loadGeneration == form->LoadGeneration() && slot->running == running) {
                continue;
            }
            slot->generation = t->Generation();
            slot->loadGeneration = form->LoadGeneration();
            slot->running = running;
            if (running)
                slot->timer->start(t->Interval());
            else
                slot->timer->stop();
        }
    }
}

// --- Showing and hiding -------------------------------------------------------------------

void QtUi::DoReveal(Form& form) {
    FormView& view = EnsureView(form);
    Sync();
    FormWindow* win = view.window;
    const Qt::WindowModality want = form.IsModal() ? Qt::ApplicationModal : Qt::NonModal;
    // Qt applies a change of modality when the window is next shown, so a visible one is hidden
    // first and comes up again below.
    if (win->windowModality() != want) {
        if (win->isVisible()) win->hide();
        win->setWindowModality(want);
    }
    // Centred once per view: a window that is hidden and shown again stays where the player moved
    // it, while an unloaded form gets a new view and is centred again.
    if (!view.placed) {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            win->move(area.center() - QPoint(win->width() / 2, win->height() / 2));
        }
        view.placed = true;
    }
    ApplyFrameHints(win, FrameHintsOf(form));
    win->show();
    if (QGuiApplication::platformName() != "offscreen") win->raise();
    GiveFirstFocus(view);
    win->activateWindow();
    keyboardDue_ = true;
}

// Shows a form, and for a modal one does not return until it is hidden or unloaded. It waits in an
// event loop of its own, in which further events are dispatched and further modal windows may open
// on top.
void QtUi::DoShow(Form& form, platform::ShowMode mode) {
    // Form_Activate may already have hidden or unloaded it again.
    if (!form.Visible()) return;
    FormView& view = EnsureView(form);
    if (!view.window->isVisible() ||
        view.window->windowModality() != (form.IsModal() ? Qt::ApplicationModal : Qt::NonModal)) {
        DoReveal(form);
    }
    Sync();
    if (mode != platform::ShowMode::Modal) return;
    // The release of the press that led here may never reach its widget under the modal window, so
    // the press is forgotten. The boxes and the popup menu do the same.
    pressed_ = nullptr;
    QEventLoop loop;
    modalLoops_.emplace_back(&form, &loop);
    // Showing the form ran handlers that may have closed it already. A quit sent before the loop
    // runs has no effect, so entering the loop then would wait for a close that never comes.
    if (form.Visible()) {
        SettleKeyboard();
        ModalWait wait(*this);
        loop.exec(QEventLoop::DialogExec);
    }
    modalLoops_.pop_back();
    keyboardDue_ = true;
    // An ended road that Dispatch caught inside the loop goes on from here, now back on the stack
    // of the command that opened the window. The flag is cleared first so that the signal is
    // raised just once.
    if (roadEndPending_) {
        roadEndPending_ = false;
        throw platform::RoadEnded{};
    }
}

// Paints at once instead of waiting for the event loop, so a handler in the middle of its work can
// show its progress.
void QtUi::Refresh() {
    Sync();
    for (auto& [form, view] : views_) {
        if (view->window && view->window->isVisible()) view->window->repaint();
    }
}

void QtUi::QuitLoopsOf(Form& form) {
    for (auto& [f, loop] : modalLoops_) {
        // This only asks the loop to stop. If another modal window was opened from within it, the
        // inner loop has to return first before this one can.
        if (f == &form) loop->quit();
    }
}

// Hides the window and ends its modal wait but keeps the view, so that the widgets, their contents
// and the window's position are there for the next show.
void QtUi::DoHide(Form& form) {
    keyboardDue_ = true;
    auto it = views_.find(&form);
    if (it != views_.end() && it->second->window) it->second->window->hide();
    QuitLoopsOf(form);
}

// Takes down what belongs to a form's window: modal wait, pending focus, timers, window and view.
// The order matters at the end, where the view is erased last; references to it or to its
// controls' entries are invalid from then on.
void QtUi::DoUnload(Form& form) {
    keyboardDue_ = true;
    QuitLoopsOf(form);
    // The request points to a control of the form that is going, so it is dropped rather than
    // carried out on a later load.
    if (pendingFocus_ && &pendingFocus_->Owner() == &form) pendingFocus_ = nullptr;
    for (Control* c : form.Controls()) {
        if (c->Kind() != ControlKind::Timer) continue;
        auto it = timers_.find(static_cast<platform::Timer*>(c));
        if (it == timers_.end()) continue;
        it->second->timer->stop();
        it->second->running = false;
        it->second->generation = ~0ULL;
    }
    auto it = views_.find(&form);
    if (it == views_.end()) return;
    if (FormWindow* win = it->second->window) {
        win->hide();
        // The window lives on until the event loop deletes it, and a late close event must not
        // unload the form a second time.
        win->onCloseBox = nullptr;
        // The window may be the sender of the event being handled right now.
        win->deleteLater();
        // Entries whose windows have since been deleted are swept out here, so the list does not
        // grow with each unload. The destructor deletes what is still waiting at the end.
        dying_.erase(std::remove_if(dying_.begin(), dying_.end(),
                                    [](const QPointer<QWidget>& p) { return p.isNull(); }),
                     dying_.end());
        dying_.emplace_back(win);
    }
    views_.erase(it);
}

// --- Boxes and menus --------------------------------------------------------------------------

int QtUi::DoMsgBox(std::string_view text, int style, std::string_view title) {
    // The box stops the handler halfway, so the player should see behind it what has changed so
    // far. The input box and the popup menu sync first for the same reason.
    Sync();
    pressed_ = nullptr;
    QMessageBox box(DialogParent());
    box.setWindowTitle(Q(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(Q(text));
    // The style packs three choices into one number: bits 4 to 6 pick the icon, bits 0 to 2 the
    // set of buttons, and bits 8 and 9 the default button.
    switch (style & 0x70) {
        case platform::vbCritical:
            box.setIcon(QMessageBox::Critical);
            break;
        case platform::vbQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case platform::vbExclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case platform::vbInformation:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
    }
    // Pairs a Qt button with the number the caller expects for it. The order in the list matters
    // too, since the default button is picked by its position.
    struct Choice {
        QMessageBox::StandardButton button;
        int answer;
    };
    std::vector<Choice> choices;
    switch (style & 7) {
        case platform::vbOKCancel:
            choices = {{QMessageBox::Ok, platform::vbOK},
                       {QMessageBox::Cancel, platform::vbCancel}};
            break;
        case 2:
            choices = {{QMessageBox::Abort, 3}, {QMessageBox::Retry, 4}, {QMessageBox::Ignore, 5}};
            break;
        case 3:
            choices = {{QMessageBox::Yes, platform::vbYes},
                       {QMessageBox::No, platform::vbNo},
                       {QMessageBox::Cancel, platform::vbCancel}};
            break;
        case platform::vbYesNo:
            choices = {{QMessageBox::Yes, platform::vbYes}, {QMessageBox::No, platform::vbNo}};
            break;
        case 5:
            choices = {{QMessageBox::Retry, 4}, {QMessageBox::Cancel, platform::vbCancel}};
            break;
        default:
            choices = {{QMessageBox::Ok, platform::vbOK}};
            break;
    }
    for (const Choice& c : choices) box.addButton(c.button);
    // With style 0x103 the low bits give 3, so Yes, No and Cancel, and the shifted ones give 1,
    // which makes No the default. A position past the end falls back to the last button: 0x302
    // asks for the fourth of three and gets Ignore. The list has at least one entry, so the
    // subtraction cannot wrap around.
    const size_t def = std::min<size_t>((style >> 8) & 3, choices.size() - 1);
    box.setDefaultButton(choices[def].button);
    {
        ModalWait wait(*this);
        box.exec();
    }
    keyboardDue_ = true;
    QAbstractButton* clicked = box.clickedButton();
    for (const Choice& c : choices) {
        if (clicked && box.button(c.button) == clicked) return c.answer;
    }
    // Closed without a button: the box's cancelling answer.
    return choices.size() == 1 ? choices[0].answer : choices.back().answer;
}

std::string QtUi::DoInputBox(const std::string& prompt, const std::string& title,
                             const std::string& defaultText) {
    Sync();
    pressed_ = nullptr;
    QInputDialog dialog(DialogParent());
    dialog.setWindowTitle(Q(title));
    dialog.setLabelText(Q(prompt));
    dialog.setTextValue(Q(defaultText));
    dialog.setInputMode(QInputDialog::TextInput);
    int result = 0;
    {
        ModalWait wait(*this);
        result = dialog.exec();
    }
    keyboardDue_ = true;
    // Cancelling gives an empty string, the same as confirming an empty field, so the caller
    // cannot tell the two apart.
    if (result != QDialog::Accepted) return "";
    return dialog.textValue().toStdString();
}

// Shows a menu at the mouse pointer and returns the item chosen, without running its handler; that
// is left to the caller. A menu with nothing visible in it returns null without waiting.
platform::Menu* QtUi::DoPopupMenu(platform::Menu& menu) {
    Sync();
    pressed_ = nullptr;
    QMenu popup(DialogParent());
    std::map<QAction*, platform::Menu*> actions;
    AddMenuItems(&popup, menu, actions);
    if (popup.isEmpty()) return nullptr;
    QAction* chosen = nullptr;
    {
        ModalWait wait(*this);
        chosen = popup.exec(QCursor::pos());
    }
    keyboardDue_ = true;
    // A menu dismissed without a choice gives a null action, which is not in the map and so ends
    // up as null here too.
    auto it = actions.find(chosen);
    return it == actions.end() ? nullptr : it->second;
}

// --- The outside world ----------------------------------------------------------------------

bool QtUi::LaunchEditor(const std::string& path) {
    const QString file = Q(platform::ResolvePath(path));
    for (const char* name : {"xdg-open", "gedit", "gnome-text-editor", "mousepad", "kate", "xed",
                             "pluma", "leafpad"}) {
        const QString exe = QStandardPaths::findExecutable(name);
        if (!exe.isEmpty() && QProcess::startDetached(exe, {file})) return true;
    }
    return false;
}

bool QtUi::LoadMusicModule() {
    // Tried once per run: after a failure, later calls return false at once, without searching
    // again or printing the message again.
    if (musicTried_) return music_ != nullptr;
    musicTried_ = true;
    const QString path = musicModulePath_.isEmpty()
                             ? QCoreApplication::applicationDirPath() + "/libvantor_music.so"
                             : musicModulePath_;
    // A missing module, or one of another version, leaves the game silent.
    musicLibrary_ = new QLibrary(path, this);
    using Entry = const MusicModuleApi* (*)();
    // Resolving the symbol loads the library if need be. A null result covers both a library that
    // is not there and one without the entry point.
    const auto entry = reinterpret_cast<Entry>(musicLibrary_->resolve(kMusicModuleEntry));
    const MusicModuleApi* api = entry ? entry() : nullptr;
    if (api == nullptr || api->version != kMusicModuleVersion) {
        std::fprintf(stderr, "vantor: no music: %s\n",
                     entry ? "the music module is of another version"
                           : qPrintable(musicLibrary_->errorString()));
        return false;
    }
    musicPlayer_ = api->create();
    // Set only when the module has given a player, so a non-null music_ means that musicPlayer_
    // can be used. StopMusic and the destructor rely on that.
    if (musicPlayer_ != nullptr) music_ = api;
    return music_ != nullptr;
}

void QtUi::PlayMusic(const std::string& path) {
    const QString file = Q(platform::ResolvePath(path));
    // A missing file stops the earlier tune instead of letting it play on. This is checked before
    // the module is loaded, so a game without music files never loads it.
    if (!QFileInfo(file).isFile()) {
        StopMusic();
        return;
    }
    if (!LoadMusicModule()) return;
    music_->play(musicPlayer_, file.toUtf8().constData());
}

void QtUi::StopMusic() {
    if (music_) music_->stop(musicPlayer_);
}

void QtUi::SetFocus(platform::Control& control) {
    // The control may have no widget yet, or a hidden one: the next sync shows it first.
    pendingFocus_ = &control;
}

void QtUi::EndProgram() {
    EndNow();
}

double QtUi::TimerMs() const {
    // Milliseconds since midnight, from 0 to 86399999. The count starts again at midnight, so the
    // difference of two readings can come out negative.
    return QTime::currentTime().msecsSinceStartOfDay();
}

int64_t QtUi::NowSeconds() const {
    return QDateTime::currentSecsSinceEpoch();
}

platform::LocalTime QtUi::Now() const {
    // The clock is read once and the fields are taken from that one reading; separate readings
    // could fall on either side of a minute or of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    platform::LocalTime t;
    t.Year = now.date().year();
    t.Month = now.date().month();
    t.Day = now.date().day();
    t.Hour = now.time().hour();
    t.Minute = now.time().minute();
    t.Second = now.time().second();
    return t;
}

// --- Screenshots --------------------------------------------------------------------------------

bool QtUi::SaveScreenshot(const QString& file) const {
    constexpr int kTitle = 24;
    constexpr int kMargin = 16;
    std::vector<QWidget*> windows;
    for (Form* f : VisibleForms()) {
        if (QWidget* w = WindowOf(*f); w && w->isVisible()) windows.push_back(w);
    }
    // The order of collecting is the order of painting: the game's forms, then boxes and other
    // windows, then menus, so that what lies on top on the screen is also painted last.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && std::find(windows.begin(), windows.end(), w) == windows.end() &&
            !qobject_cast<QMenu*>(w)) {
            windows.push_back(w);
        }
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && qobject_cast<QMenu*>(w)) windows.push_back(w);
    }
    if (windows.empty()) return false;
    QRect area;
    for (QWidget* w : windows) {
        const bool menu = qobject_cast<QMenu*>(w) != nullptr;
        // Room for the drawn title bar is added above each window except menus. A window of 200 by
        // 150 at (100, 100) makes the area start at (100, 76), and at (84, 60) with the margin;
        // the picture is then 232 by 206 and the window lands at (16, 40) in it.
        area |= w->geometry().adjusted(0, menu ? 0 : -kTitle, 0, 0);
    }
    area.adjust(-kMargin, -kMargin, kMargin, kMargin);
    QImage shot(area.size(), QImage::Format_RGB32);
    shot.fill(QColor(0x2b, 0x33, 0x3d));
    QPainter p(&shot);
    for (QWidget* w : windows) {
        const QPoint at = w->geometry().topLeft() - area.topLeft();
        if (!qobject_cast<QMenu*>(w)) {
            const QRect bar(at.x(), at.y() - kTitle, w->width(), kTitle);
            p.fillRect(bar, QColor(0x3a, 0x5a, 0x8c));
            p.setPen(Qt::white);
            QFont f = p.font();
            f.setBold(true);
            f.setPixelSize(12);
            p.setFont(f);
            p.drawText(bar.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       w->windowTitle());
        }
        p.drawPixmap(at, w->grab());
    }
    // The painter must be finished before the image it draws on is saved.
    p.end();
    return shot.save(file);
}

}  // namespace vantor::qt
