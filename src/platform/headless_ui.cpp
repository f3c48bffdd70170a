/*
 * Stands in for a person and a screen, so that a program built on forms can run without either.
 * Questions from the program take scripted answers from queues first and from policies after that,
 * and a question left without an answer throws HeadlessFailure. Calls that play the person check
 * that the control could be reached, then run its handler through RunCommand. Time stands still
 * except in Advance, which moves clockMs_ and ticks the timers of the forms in loadedForms_.
 * Boxes, prompts, music and editor launches are recorded for a test to inspect.
 */
#include "platform/headless_ui.h"

#include <algorithm>

namespace vantor::platform {

HeadlessUi::HeadlessUi() = default;

// Answers are used in the order queued, one for each box that offers a choice. An OK-only box
// takes none, so no answer should be queued for it. An answer of 0 counts as no answer.
void HeadlessUi::QueueAnswer(int answer) {
    answers_.push_back(answer);
}
void HeadlessUi::SetBoxPolicy(std::function<std::optional<int>(const MessageBoxRecord&)> p) {
    policy_ = std::move(p);
}
void HeadlessUi::QueueInput(const std::string& text) {
    inputs_.push_back(text);
}
// An empty name stands for dismissing the menu: DoPopupMenu then returns null.
void HeadlessUi::QueueMenuChoice(const std::string& itemName) {
    menuChoices_.push_back(itemName);
}
void HeadlessUi::OnModal(const std::string& formName, std::function<void(Form&)> handler) {
    // No handler gives the form back to the modal policy.
    if (!handler) {
        modalHandlers_.erase(formName);
        return;
    }
    modalHandlers_[formName] = std::move(handler);
}

void HeadlessUi::SetModalPolicy(std::function<void(Form&)> policy) {
    modalPolicy_ = std::move(policy);
}
void HeadlessUi::SetMenuPolicy(std::function<Menu*(Menu&)> policy) {
    menuPolicy_ = std::move(policy);
}
void HeadlessUi::SetInputPolicy(
    std::function<std::string(const std::string&, const std::string&, const std::string&)> policy) {
    inputPolicy_ = std::move(policy);
}
void HeadlessUi::SetBoxWatch(std::function<void(const MessageBoxRecord&)> watch) {
    boxWatch_ = std::move(watch);
}
void HeadlessUi::SetHideWatch(std::function<void(Form&)> watch) {
    hideWatch_ = std::move(watch);
}

// The form's own handler first, then the policy for any modal form; empty when neither.
std::function<void(Form&)> HeadlessUi::ModalHandlerFor(const Form& form) const {
    auto it = modalHandlers_.find(form.Name());
    return it != modalHandlers_.end() ? it->second : modalPolicy_;
}

std::vector<std::string> HeadlessUi::BoxTexts() const {
    std::vector<std::string> out;
    for (const auto& b : Boxes) out.push_back(b.Text);
    return out;
}

// Clears what was recorded and the focus. Queued answers, handlers, policies and the clock stay,
// so a script can go on across the call.
void HeadlessUi::ClearRecords() {
    // Last box first, so that the next first box takes the buffers of the last first box.
    for (auto box = Boxes.rbegin(); box != Boxes.rend(); ++box)
        spareBoxes_.push_back(std::move(*box));
    Boxes.clear();
    InputPrompts.clear();
    InputTitles.clear();
    InputDefaults.clear();
    EditorLaunches.clear();
    MusicPlayed.clear();
    ModalShown.clear();
    Focused = nullptr;
}

int HeadlessUi::DoMsgBox(std::string_view text, int style, std::string_view title) {
    MessageBoxRecord rec;
    // A spare record lends its string buffers. Its old contents do not matter, because title,
    // text, style and answer are each assigned below before anything reads them.
    if (!spareBoxes_.empty()) {
        rec = std::move(spareBoxes_.back());
        spareBoxes_.pop_back();
    }
    rec.Title = title;
    rec.Text = text;
    rec.Style = style;
    rec.Answer = 0;
    // The low three bits of the style select the button set and the higher bits do not affect the
    // answer: style 36 gives 36 & 7 = 4, so the box needs an answer.
    const int buttons = style & 7;
    if (buttons == vbOKOnly) {
        rec.Answer = vbOK;
    } else if (!answers_.empty()) {
        // The queued answer is taken as it is, without checking that the box has such a button.
        rec.Answer = answers_.front();
        answers_.pop_front();
    } else if (policy_) {
        // The policy sees the record with its answer still 0. If it returns no value, the 0 stays
        // and the box fails as unanswered.
        if (auto a = policy_(rec)) rec.Answer = *a;
    }
    if (rec.Answer == 0) {
        throw HeadlessFailure("unanswered message box [" + rec.Title + "]: " + rec.Text);
    }
    // Copied out first, since rec is moved from on the next line and the watch may change Boxes,
    // for instance through ClearRecords.
    const int answer = rec.Answer;
    Boxes.push_back(std::move(rec));
    if (boxWatch_) boxWatch_(Boxes.back());
    return answer;
}

std::string HeadlessUi::DoInputBox(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) {
    // Recorded before an answer is sought, so that a prompt that fails for want of one can still
    // be inspected.
    InputPrompts.push_back(prompt);
    InputTitles.push_back(title);
    InputDefaults.push_back(defaultText);
    if (inputs_.empty() && inputPolicy_) return inputPolicy_(prompt, title, defaultText);
    if (inputs_.empty()) throw HeadlessFailure("unanswered input box [" + title + "]: " + prompt);
    std::string text = inputs_.front();
    inputs_.pop_front();
    return text;
}

void HeadlessUi::TrackForm(Form& form) {
    // A form shown again must not be entered twice. The order of first entry also decides which of
    // two timers due at the same moment ticks first.
    if (std::find(loadedForms_.begin(), loadedForms_.end(), &form) == loadedForms_.end()) {
        loadedForms_.push_back(&form);
    }
}

// A modeless show only tracks the form and returns. A modal show runs its handler to the end
// within this call, and the handler must leave the form hidden or unloaded, as nothing else here
// closes it.
void HeadlessUi::DoShow(Form& form, ShowMode mode) {
    TrackForm(form);
    if (mode != ShowMode::Modal) return;
    ModalShown.push_back(form.Name());
    // However the test goes on to close it, a person must be able to.
    if (!HasWayOut(form)) {
        throw HeadlessFailure("modal form " + form.Name() +
                              " cannot be left: no close box and no button a person can click");
    }
    auto handler = ModalHandlerFor(form);  // a copy: the handler may replace itself
    if (!handler) throw HeadlessFailure("no handler for the modal form " + form.Name());
    handler(form);
    if (form.Visible()) throw HeadlessFailure("modal form " + form.Name() + " was left open");
}

void HeadlessUi::DoHide(Form& form) {
    // The form stays in loadedForms_ while hidden, so its timers go on ticking.
    if (hideWatch_) hideWatch_(form);
}

void HeadlessUi::DoUnload(Form& form) {
    // Entries in timers_ are left behind. They do no harm when the form loads again, because its
    // new load generation makes Reconcile restart the count.
    loadedForms_.erase(std::remove(loadedForms_.begin(), loadedForms_.end(), &form),
                       loadedForms_.end());
}

Menu* HeadlessUi::DoPopupMenu(Menu& menu) {
    if (menuChoices_.empty() && menuPolicy_) return menuPolicy_(menu);
    if (menuChoices_.empty()) {
        throw HeadlessFailure("unanswered pop-up menu " + menu.Name());
    }
    std::string name = menuChoices_.front();
    menuChoices_.pop_front();
    // An empty name is a dismissal, decided before the search so that it cannot fail as an unknown
    // item.
    if (name.empty()) return nullptr;
    // Looks at the direct items of this menu, without descending into sub-menus.
    for (Menu* item : menu.Items) {
        if (item->Name() == name) {
            if (!item->Visible || !item->Enabled) {
                throw HeadlessFailure("menu item " + name + " is not available");
            }
            return item;
        }
    }
    throw HeadlessFailure("menu " + menu.Name() + " has no item " + name);
}

// Throws unless a person could reach the control now: its form shown, itself and its containers
// visible, itself enabled, and no other modal form active. The owner is activated last, so a
// refused action leaves the active form as it was.
void HeadlessUi::RequireClickable(const Control& control, const char* action) {
    if (!control.Owner().Visible()) {
        throw HeadlessFailure(std::string("cannot ") + action + " " + control.FullName() +
                              ": its form " + control.Owner().Name() + " is not shown");
    }
    if (!control.IsShown() || !control.Enabled) {
        throw HeadlessFailure(std::string("cannot ") + action + " " + control.FullName() +
                              ": it is hidden or disabled");
    }
    Form* active = ActiveForm();
    if (active && active != &control.Owner() && active->IsModal()) {
        throw HeadlessFailure(std::string("cannot ") + action + " " + control.FullName() +
                              ": the modal form " + active->Name() + " is up");
    }
    Activate(control.Owner());
}

void HeadlessUi::Click(Control& control) {
    RequireClickable(control, "click");
    if (control.OnClick) RunCommand([&] { control.OnClick(); });
}

// Raises the double-click event alone; no OnClick comes before it.
void HeadlessUi::DblClick(Control& control) {
    RequireClickable(control, "double-click");
    if (control.OnDblClick) RunCommand([&] { control.OnDblClick(); });
}

void HeadlessUi::MouseDown(Control& control, int button, int shift, int x, int y) {
    RequireClickable(control, "press the mouse on");
    // Three events of a person's, each a command of its own.
    if (control.OnMouseDown) RunCommand([&] { control.OnMouseDown(button, shift, x, y); });
    if (control.OnMouseUp) RunCommand([&] { control.OnMouseUp(button, shift, x, y); });
    // Only the left button ends in a click, so a right press gives OnMouseDown and OnMouseUp and
    // no OnClick.
    if (button == kLeftButton && control.OnClick) RunCommand([&] { control.OnClick(); });
}

void HeadlessUi::KeyDown(Control& control, int keyCode, int shift) {
    RequireClickable(control, "press a key on");
    RunCommand([&] {
        // A local copy, because handlers take the key by reference. With KeyPreview the form sees
        // it first and may change it or set it to 0, which stops it here. Shortcuts and the
        // control then get the key as the form left it, and a shortcut that ran keeps it from the
        // control.
        int key = keyCode;
        Form& form = control.Owner();
        if (form.KeyPreview) form.Form_KeyDown(key, shift);
        if (key != 0 && RunShortcut(form, key, shift)) return;
        if (key != 0 && control.OnKeyDown) control.OnKeyDown(key, shift);
    });
}

// Tries the shortcut directly, without the reachability checks or the form's key preview that
// KeyDown applies, and returns whether one ran.
bool HeadlessUi::PressShortcut(Form& form, int keyCode, int shift) {
    bool ran = false;
    RunCommand([&] { ran = RunShortcut(form, keyCode, shift); });
    return ran;
}

void HeadlessUi::ChooseItem(ListBox& list, int index) {
    RequireClickable(list, "choose in");
    if (index < 0 || index >= list.ListCount()) {
        throw HeadlessFailure("list " + list.FullName() + " has no item " + std::to_string(index));
    }
    // Set before the event, so the handler reads the new choice. The index counts from 0 here,
    // while the list view below counts from 1.
    list.ListIndex = index;
    if (list.OnClick) RunCommand([&] { list.OnClick(); });
}

void HeadlessUi::ChooseItem(ListView& view, int item) {
    RequireClickable(view, "choose in");
    if (item < 1 || item > static_cast<int>(view.ListItems.size())) {
        throw HeadlessFailure("list view " + view.FullName() + " has no item " +
                              std::to_string(item));
    }
    view.SelectedItem = item;
    if (view.OnItemClick) RunCommand([&] { view.OnItemClick(item); });
}

void HeadlessUi::CloseBox(Form& form) {
    if (!form.Visible()) throw HeadlessFailure("form " + form.Name() + " is not shown");
    if (!form.ControlBox) throw HeadlessFailure("form " + form.Name() + " has no close box");
    RunCommand([&] { form.Unload(); });
}

// Restarts the count of a timer whose own generation or whose form's load generation differs from
// the one last seen. A timer of interval 200 enabled while the clock stands at 500 becomes due at
// 700. It must run before the clock moves on, or the count would start too late.
void HeadlessUi::Reconcile() {
    for (Form* form : loadedForms_) {
        for (Control* c : form->Controls()) {
            if (c->Kind() != ControlKind::Timer) continue;
            auto* t = static_cast<Timer*>(c);
            TimerState& st = timers_[t];
            if (st.generation != t->Generation() || st.loadGeneration != form->LoadGeneration()) {
                st.generation = t->Generation();
                st.loadGeneration = form->LoadGeneration();
                st.due = clockMs_ + t->Interval();
            }
        }
    }
}

// Jumps from tick to tick instead of waiting. With one timer of interval 100 counting from 0,
// Advance(250) ticks at 100 and 200 and leaves the clock at 250 with the next tick due at 300. The
// search starts afresh after each tick, because a handler may load or unload forms and restart
// timers.
void HeadlessUi::Advance(int64_t ms) {
    const int64_t end = clockMs_ + ms;
    for (;;) {
        Reconcile();
        // The earliest due running timer of a loaded form.
        Timer* next = nullptr;
        // One past the end, so that the strict comparison below still accepts a timer due exactly
        // at the end.
        int64_t due = end + 1;
        for (Form* form : loadedForms_) {
            for (Control* c : form->Controls()) {
                if (c->Kind() != ControlKind::Timer) continue;
                auto* t = static_cast<Timer*>(c);
                if (!t->Running()) continue;
                int64_t d = timers_[t].due;
                if (d < due) {
                    due = d;
                    next = t;
                }
            }
        }
        if (!next) break;
        clockMs_ = due;
        // Set before the handler runs: if the handler restarts this timer, Reconcile replaces the
        // value on the next round. Running() guarantees an interval above 0, so the due time moves
        // forward.
        timers_[next].due = due + next->Interval();
        if (next->OnTimer) RunCommand([&] { next->OnTimer(); });
    }
    clockMs_ = end;
    Reconcile();
}

// Stores both starts less the time already run. With the clock at 5300, setting second 100 stores
// 94700, so NowSeconds gives 100 until the clock reaches 6300 and then 101.
void HeadlessUi::SetClock(int64_t epochSeconds, double msSinceMidnight) {
    // Kept in milliseconds: the seconds then tick over as they would had the clock started at
    // this setting, however long the game has run before.
    epochStartMs_ = epochSeconds * 1000 - clockMs_;
    midnightStartMs_ = msSinceMidnight - static_cast<double>(clockMs_);
}

bool HeadlessUi::LaunchEditor(const std::string& path) {
    // Recorded even when EditorAvailable is false, so a refused launch shows up too.
    EditorLaunches.push_back(path);
    return EditorAvailable;
}

void HeadlessUi::PlayMusic(const std::string& path) {
    MusicPlayed.push_back(path);
}
void HeadlessUi::StopMusic() {
    // A stop is an empty entry among the paths, which keeps starts and stops in order.
    MusicPlayed.push_back("");
}

void HeadlessUi::SetFocus(Control& control) {
    Focused = &control;
}

void HeadlessUi::EndProgram() {
    // Set before the throw, so the flag still tells of the end after the exception has unwound the
    // caller.
    ProgramEndedFlag = true;
    throw ProgramEnded{};
}

// Wraps at midnight: a start of 86399000 and 2000 ms on the clock give 1000.
double HeadlessUi::TimerMs() const {
    double t = midnightStartMs_ + static_cast<double>(clockMs_);
    const double day = 86400.0 * 1000;
    while (t >= day) t -= day;
    return t;
}

int64_t HeadlessUi::NowSeconds() const {
    return (epochStartMs_ + clockMs_) / 1000;
}

LocalTime HeadlessUi::Now() const {
    // Civil date from days since the epoch (UTC is local time here).
    int64_t secs = NowSeconds();
    int64_t days = secs / 86400;
    int64_t rem = secs % 86400;
    // Shifts day 0 to 1 March of year 0. Years then begin in March, and the leap day falls at the
    // end of its year, where it disturbs no month lengths.
    int64_t z = days + 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. For 29 February 2000, days is 11016, z
    // 730484, era 4 and doe 146096, which gives yoe 399 and not 400.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0. In the same example doy is 365, so mp is 11, d is 29 and m is
    // 2.
    int64_t mp = (5 * doy + 2) / 153;
    int64_t d = doy - (153 * mp + 2) / 5 + 1;
    int64_t m = mp + (mp < 10 ? 3 : -9);
    LocalTime t;
    // January and February still belong to the March-based year before, so they add one: 1999
    // becomes 2000 in the example.
    t.Year = static_cast<int>(y + (m <= 2));
    t.Month = static_cast<int>(m);
    t.Day = static_cast<int>(d);
    t.Hour = static_cast<int>(rem / 3600);
    t.Minute = static_cast<int>(rem / 60 % 60);
    t.Second = static_cast<int>(rem % 60);
    return t;
}

}  // namespace vantor::platform
