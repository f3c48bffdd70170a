/*
 * Takes a test through the modal windows and boxes it meets, noting layout faults and leaving as a
 * person would. LayoutProblems checks one form against its widgets and keeps no state.
 * ScreenWatcher calls it from a timer for the topmost form if that is modal, then leaves the form
 * by the button exitOf names; a second timer answers message boxes. Findings gather in problems,
 * box texts in boxes and the forms looked over in seen, from which CloseAll unloads whatever is
 * still loaded.
 */
#include "screen_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include "hang_budget.h"
#include "platform/ui.h"
#include "qt/frame_hints.h"

namespace vantor::testing {

using platform::Control;
using platform::ControlKind;
using platform::Form;

namespace {

// A caption as shown: "&&" is one ampersand, a single one only marks the access key.
QString ShownText(QString text) {
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            // The extra step skips the second ampersand, or it would be read as a mark of its own:
            // "Save && Go" gives "Save & Go", "&Go" gives "Go", and a lone one at the end is
            // dropped.
            if (i + 1 < text.size() && text[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

std::string Size(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " +
           std::to_string(r.x()) + "," + std::to_string(r.y());
}

// Why the control's caption does not show whole in its widget; empty when it does.
std::string CaptionProblem(QWidget* w) {
    // Measured in the widget's own font. Push buttons, labels and group boxes are tried in turn; a
    // widget of another kind counts as having no problem.
    const QFontMetrics fm(w->font());
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        const QString text = ShownText(b->text());
        if (text.isEmpty()) return "";
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.rect = b->rect();
        opt.text = b->text();
        // A style may keep room for the default-button frame, so without this flag the contents
        // rectangle could come out larger than it really is.
        if (b->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        const int width = fm.horizontalAdvance(text);
        if (width <= room.width() && fm.height() <= room.height()) return "";
        return "caption \"" + text.toStdString() + "\" needs " + std::to_string(width) + "x" +
               std::to_string(fm.height()) + ", the button has " + std::to_string(room.width()) +
               "x" + std::to_string(room.height());
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty()) return "";
        const int m = l->margin();
        // A label's margin is not part of contentsRect, so it is taken off on each side.
        const QRect room = l->contentsRect().adjusted(m, m, -m, -m);
        // With word wrap the text is broken at the room's width, so a long caption usually shows
        // as too tall rather than too wide.
        const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect need = fm.boundingRect(room, flags, l->text());
        if (need.width() <= room.width() && need.height() <= room.height()) return "";
        return "caption needs " + std::to_string(need.width()) + "x" +
               std::to_string(need.height()) + ", the label has " + std::to_string(room.width()) +
               "x" + std::to_string(room.height());
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().isEmpty()) return "";
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.rect = g->rect();
        opt.text = g->title();
        opt.textAlignment = g->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label =
            g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        if (g->rect().contains(label)) return "";
        return "title needs " + Size(label) + ", the frame is " + Size(g->rect());
    }
    return "";
}

}  // namespace

// Goes on after a finding, so one call reports everything it sees; an empty result means nothing
// was found. Only a form that is not on the screen ends it early, as there is nothing to measure.
std::vector<std::string> LayoutProblems(const qt::QtUi& ui, const Form& form) {
    std::vector<std::string> out;
    auto problem = [&](const std::string& what) { out.push_back(form.Name() + ": " + what); };
    QWidget* win = ui.WindowOf(form);
    if (!win || !win->isVisible()) {
        problem("is not on the screen");
        return out;
    }

    // The window: fixed in size, with the title-bar buttons its form asks for and no other.
    if (win->minimumSize() != win->maximumSize()) problem("its window can be resized");
    const Qt::WindowFlags flags = win->windowFlags();
    if (flags & Qt::WindowMaximizeButtonHint) problem("its window has a maximise button");
    if (!form.MinButton && (flags & Qt::WindowMinimizeButtonHint))
        problem("its window has a minimise button");
    // Compared both ways: a missing close box and an unwanted one are both problems, and
    // ControlBox tells which of the two it is.
    if (static_cast<bool>(flags & Qt::WindowCloseButtonHint) != form.ControlBox)
        problem(form.ControlBox ? "its window has no close box" : "its window has a close box");
    const qt::FrameHints hints = qt::FrameHintsOf(form);
    const bool asksClose = (hints.functions & qt::kFuncClose) != 0;
    if (!(hints.flags & qt::kHintFunctions) || (hints.functions & qt::kFuncAll) ||
        (hints.functions & (qt::kFuncMaximize | qt::kFuncResize)) || asksClose != form.ControlBox) {
        problem("its window asks the window manager for buttons it does not have");
    }

    // Every shown control: of some size, inside what holds it, its caption whole.
    struct Shown {
        const Control* control;
        QWidget* widget;
    };
    std::vector<Shown> shown;
    for (const Control* c : form.Controls()) {
        QWidget* w = ui.WidgetOf(*c);
        // Asked relative to the window, so a control inside a hidden container is skipped as well
        // as one hidden itself.
        if (!w || !w->isVisibleTo(win)) continue;
        shown.push_back({c, w});
        const std::string name = c->FullName();
        const QRect r = w->geometry();
        if (r.width() <= 0 || r.height() <= 0) {
            problem(name + " has no size (" + Size(r) + ")");
            // Without a size, the checks for room and caption would only repeat the same finding.
            continue;
        }
        // Both rectangles are in the parent's coordinates. In a frame 100 wide, a control at x 90
        // with width 20 ends at pixel 109, past the last one at 99, and is reported.
        if (!w->parentWidget()->rect().contains(r)) {
            problem(name + " (" + Size(r) + ") reaches outside " +
                    (c->Container ? c->Container->FullName() : std::string("the form")));
        }
        if (std::string why = CaptionProblem(w); !why.empty()) problem(name + ": " + why);
    }
    // Controls side by side do not cover each other; only a tab strip has its neighbours
    // drawn on its face, and pictures of image controls may lie over one another as a scene.
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Shown& a = shown[i];
            const Shown& b = shown[j];
            // Geometry is relative to the parent, so only widgets with the same parent can be
            // compared.
            if (a.widget->parentWidget() != b.widget->parentWidget()) continue;
            if (a.control->Kind() == ControlKind::TabStrip ||
                b.control->Kind() == ControlKind::TabStrip)
                continue;
            if (a.control->Kind() == ControlKind::Image && b.control->Kind() == ControlKind::Image)
                continue;
            // Touching edges are no overlap: a control at x 0 with width 10 ends at pixel 9, and
            // its neighbour may start at 10.
            if (a.widget->geometry().intersects(b.widget->geometry())) {
                problem(a.control->FullName() + " (" + Size(a.widget->geometry()) + ") overlaps " +
                        b.control->FullName() + " (" + Size(b.widget->geometry()) + ")");
            }
        }
    }
    return out;
}

// The timers fire only while an event loop runs. A modal window runs one of its own, which lets
// the watcher act while the test is blocked in ShowModal.
ScreenWatcher::ScreenWatcher(qt::QtUi& ui, std::function<std::string(const Form&)> exitOf)
    : ui_(ui), exitOf_(std::move(exitOf)) {
    // Boxes and windows have a timer each: a box that a leaving click raises is answered
    // while the window's timer waits for that click.
    QObject::connect(&boxTimer_, &QTimer::timeout, [this] { AnswerBox(); });
    QObject::connect(&formTimer_, &QTimer::timeout, [this] { Step(); });
    boxTimer_.start(5);
    formTimer_.start(10);
}

ScreenWatcher::~ScreenWatcher() {
    boxTimer_.stop();
    formTimer_.stop();
}

void ScreenWatcher::AnswerBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    const std::string record = (box->windowTitle() + "|" + box->text()).toStdString();
    // Recorded before the click, because the click ends the box.
    boxes.push_back(record);
    if (record.find("internal error") != std::string::npos) problems.push_back(record);
    // No where the box asks, otherwise its one button.
    QAbstractButton* answer = box->button(QMessageBox::No);
    if (!answer) answer = box->buttons().isEmpty() ? nullptr : box->buttons().first();
    if (answer) {
        answer->click();
    } else {
        // A box without buttons must still be closed, or its loop would keep the test waiting.
        box->done(0);
    }
}

void ScreenWatcher::LookOver(Form& f) {
    if (looked_.count(ShowingOf(f))) return;
    // Marked before the checks and the callback, so that a callback leading back here returns at
    // once instead of reporting everything twice.
    looked_.insert(ShowingOf(f));
    seen.insert(&f);
    for (const std::string& p : LayoutProblems(ui_, f)) problems.push_back(p);
    if (f.IsModal() && !platform::HasWayOut(f)) {
        problems.push_back(f.Name() + ": no close box and no button a person can click");
    }
    if (onLookedOver) onLookedOver(f);
}

void ScreenWatcher::LookOverAll() {
    // Loops over a copy, since onLookedOver may show or unload forms and so change the list.
    for (Form* f : std::vector<Form*>(ui_.VisibleForms())) {
        QWidget* win = ui_.WindowOf(*f);
        if (win && win->isVisible()) LookOver(*f);
    }
}

void ScreenWatcher::Step() {
    if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return;  // answered first
    const auto& forms = ui_.VisibleForms();
    Form* top = forms.empty() ? nullptr : forms.back();
    QWidget* win = top ? ui_.WindowOf(*top) : nullptr;
    // Windows that are not modal are left alone; they do not block the code that showed them.
    if (!top || !top->IsModal() || !win || !win->isVisible()) return;
    // The first tick for a showing looks it over and leaves it; later ticks only measure how long
    // it stays open.
    if (!left_.count(ShowingOf(*top))) {
        LookOver(*top);
        Leave(*top);
        return;
    }
    // A modal window that outlasts its way out fails the case rather than hanging it.
    if (top != stuck_) {
        // The clock starts at the first tick after the way out was tried, and starts again when a
        // different form comes to the top, so time spent under another window is not counted.
        stuck_ = top;
        stuckSince_.start();
    } else if (stuckSince_.elapsed() > kHangMs) {
        problems.push_back(top->Name() + ": still open " + std::to_string(kHangMs / 1000) +
                           " seconds after its way out");
        ui_.Dispatch(nullptr, [top] { top->Unload(); });
    }
}

void ScreenWatcher::Leave(Form& form) {
    // Marked before the exit is tried, as that may hide or unload the form.
    left_.insert(ShowingOf(form));
    QWidget* win = ui_.WindowOf(form);
    // An empty name means the form is left by its close box; otherwise it is the name of a button
    // on the form.
    const std::string exit = exitOf_(form);
    std::string failed;
    if (exit.empty()) {
        if (form.ControlBox && win) {
            win->close();  // the close box
        } else {
            failed = "no way out is known and it has no close box";
        }
    } else {
        Control* c = form.Find(exit);
        auto* button = c ? qobject_cast<QPushButton*>(ui_.WidgetOf(*c)) : nullptr;
        if (!button) {
            // Calling click() in code would work on a hidden or cut-off button too, so what a
            // person needs is checked first. The button may sit in a frame, hence mapTo: at 8,20
            // in a frame at 100,10 it lies at 108,30 in the window.
            failed = "it has no button " + exit;
        } else if (!button->isVisibleTo(win) || !button->isEnabled() || button->width() <= 0 ||
                   button->height() <= 0 ||
                   !win->rect().contains(QRect(button->mapTo(win, QPoint(0, 0)), button->size()))) {
            failed = "its way out " + exit +
                     " cannot be clicked (hidden, disabled, without size "
                     "or outside the window)";
        } else {
            button->click();
            // The click returns after any modal loop its handler opened has ended, so the form's
            // state can be judged here.
            if (form.Visible() && form.IsModal()) failed = "it is still open after " + exit;
        }
    }
    if (failed.empty()) return;
    problems.push_back(form.Name() + ": " + failed);
    // Closed from code, so that the case ends.
    ui_.Dispatch(nullptr, [&form] { form.Unload(); });
}

void ScreenWatcher::CloseAll() {
    // Adds forms that were never looked over, such as visible ones that are not modal. Going
    // through seen also reaches forms that are hidden but still loaded.
    for (Form* f : std::vector<Form*>(ui_.VisibleForms())) seen.insert(f);
    for (Form* f : seen) {
        // Asked again for each form, since unloading one may have unloaded others.
        if (f->Loaded()) ui_.Dispatch(nullptr, [f] { f->Unload(); });
    }
}

}  // namespace vantor::testing
