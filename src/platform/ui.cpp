/*
 * Keeps the stack of visible forms and the active one, and leaves drawing and answering to the Do
 * methods of the Ui in force. Showing, hiding or clicking a form changes the stack first;
 * ActivateTop then tells a new top form. Running commands and open modal windows are counted
 * together, so that a RoadEnded climbs through the windows its road opened and stops at the
 * command that began it. SetUi must come before the first ui(), which throws otherwise.
 */
#include "platform/ui.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace vantor::platform {

namespace {
Ui* g_ui = nullptr;
}

Ui& ui() {
    if (!g_ui) throw std::logic_error("no Ui is in force");
    return *g_ui;
}
void SetUi(Ui* u) {
    g_ui = u;
}
bool HasUi() {
    return g_ui != nullptr;
}

std::string TimeOfDayText() {
    const LocalTime t = ui().Now();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.Hour, t.Minute, t.Second);
    return buf;
}

std::string DateText() {
    const LocalTime t = ui().Now();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", t.Month, t.Day, t.Year);
    return buf;
}

int Ui::MsgBox(std::string_view text, int style, std::string_view title) {
    return DoMsgBox(text, style, title.empty() ? kProgramTitle : title);
}

std::string Ui::InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) {
    return DoInputBox(prompt, title.empty() ? kProgramTitle : title, defaultText);
}

void Ui::RaiseToTop(Form& form) {
    auto it = std::find(zorder_.begin(), zorder_.end(), &form);
    if (it != zorder_.end()) zorder_.erase(it);
    zorder_.push_back(&form);
}

// The topmost visible form is the active one; it hears Form_Activate each time it becomes so.
void Ui::ActivateTop() {
    Form* top = zorder_.empty() ? nullptr : zorder_.back();
    if (top == active_) return;
    // Set before the call: Form_Activate may show another form and come back here, and that inner
    // call must compare with this form.
    active_ = top;
    if (top) top->Form_Activate();
}

void Ui::FormShown(Form& form, ShowMode mode) {
    // While a modal form is up, a modeless form shown from it stays beneath it.
    RaiseToTop(form);
    DoReveal(form);
    ActivateTop();
    if (mode != ShowMode::Modal) {
        DoShow(form, mode);
        return;
    }
    // Shown while one command runs, the window records 1; shown outside any command it records 0,
    // so a road ended inside it stops at the command within.
    modalOpenedAt_.push_back(commandDepth_);
    struct Shown {
        std::vector<int>& opened;
        ~Shown() { opened.pop_back(); }
    } shown{modalOpenedAt_};
    try {
        DoShow(form, mode);
    } catch (const RoadEnded&) {
        // The road that showed this window has ended: the window goes with it, to load afresh
        // at its next showing.
        if (form.Loaded() && !form.Unload()) form.Hide();
        throw;
    }
}

void Ui::RunCommand(FunctionRef<void()> command) {
    struct Running {
        int& depth;
        explicit Running(int& d) : depth(d) { ++depth; }
        ~Running() { --depth; }
    };
    try {
        const Running running(commandDepth_);
        command();
    } catch (const RoadEnded&) {
        // Say a click opens a window (recorded as 1) and a click inside it ends the road: the
        // inner command sees 1 and rethrows, the window's entry is popped, and the outer command
        // finds the list empty and returns quietly.
        if (RoadEndsAbove()) throw;
    }
}

bool Ui::RoadEndsAbove() const {
    return !modalOpenedAt_.empty() && modalOpenedAt_.back() > 0;
}

void Ui::FormHidden(Form& form) {
    auto it = std::find(zorder_.begin(), zorder_.end(), &form);
    // A form already hidden stops here, so unloading it later does not call DoHide twice.
    if (it == zorder_.end()) return;
    zorder_.erase(it);
    // Cleared first, so that ActiveForm does not name a form off the stack while DoHide runs.
    if (active_ == &form) active_ = nullptr;
    DoHide(form);
    ActivateTop();
}

void Ui::FormUnloaded(Form& form) {
    FormHidden(form);
    DoUnload(form);
}

void Ui::Activate(Form& form) {
    if (!form.Visible()) return;
    // A modal form keeps the focus until it closes.
    if (active_ && active_ != &form && active_->IsModal()) return;
    RaiseToTop(form);
    ActivateTop();
}

Form* Ui::ActiveForm() const {
    return active_;
}

Menu* Ui::FindShortcut(Form& form, int keyCode, int shift) {
    for (Control* c : form.Controls()) {
        if (c->Kind() != ControlKind::Menu) continue;
        auto* m = static_cast<Menu*>(c);
        if (m->ShortcutKey == keyCode && m->ShortcutShift == shift && m->Enabled) return m;
    }
    return nullptr;
}

bool Ui::RunShortcut(Form& form, int keyCode, int shift) {
    Menu* m = FindShortcut(form, keyCode, shift);
    if (!m) return false;
    if (m->OnClick) m->OnClick();
    return true;
}

void Ui::PopupMenu(Menu& menu) {
    Menu* chosen = DoPopupMenu(menu);
    if (chosen && chosen->Enabled && chosen->Visible && chosen->OnClick) chosen->OnClick();
}

}  // namespace vantor::platform
