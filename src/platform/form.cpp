#include "platform/form.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/road_windows.h"
#include "platform/ui.h"

namespace vantor::platform {

Control::Control(Form* owner, ControlKind kind, std::string name, int index)
    : owner_(owner), kind_(kind), name_(std::move(name)), index_(index) {
    owner_->Register(this);
}

std::string Control::FullName() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::Move(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    if (width >= 0) Width = width;
    if (height >= 0) Height = height;
}

void Control::SetFont(int size, bool bold, std::string name) {
    TextFont.Size = size;
    TextFont.Bold = bold;
    TextFont.Name = std::move(name);
}

bool Control::IsShown() const {
    for (const Control* c = this; c; c = c->Container) {
        if (!c->Visible) return false;
    }
    return true;
}

void TextBox::SetText(const std::string& text) {
    Text = text;
    if (OnChange) OnChange();
}

void ListBox::AddItem(const std::string& item) {
    if (Sorted) {
        auto it = std::upper_bound(List.begin(), List.end(), item);
        auto pos = it - List.begin();
        List.insert(it, item);
        ItemData.insert(ItemData.begin() + pos, 0);
    } else {
        List.push_back(item);
        ItemData.push_back(0);
    }
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) return;
    List.erase(List.begin() + index);
    ItemData.erase(ItemData.begin() + index);
    if (ListIndex >= ListCount()) ListIndex = -1;
}

void ListBox::Clear() {
    List.clear();
    ItemData.clear();
    ListIndex = -1;
}

std::string ListBox::Text() const {
    return ListIndex >= 0 && ListIndex < ListCount() ? List[ListIndex] : std::string();
}

int ListView::AddItem(const std::string& text, std::vector<std::string> subItems) {
    ListItems.push_back(ListViewItem{text, std::move(subItems), {}});
    return static_cast<int>(ListItems.size());
}

void ListView::Sort() {
    if (!Sorted) return;
    auto key = [this](const ListViewItem& item) -> const std::string& {
        static const std::string empty;
        if (SortKey == 0) return item.Text;
        size_t i = static_cast<size_t>(SortKey - 1);
        return i < item.SubItems.size() ? item.SubItems[i] : empty;
    };
    std::stable_sort(ListItems.begin(), ListItems.end(),
                     [&](const ListViewItem& a, const ListViewItem& b) {
                         return SortDescending ? key(b) < key(a) : key(a) < key(b);
                     });
}

void TabStrip::Choose(int tab) {
    if (tab < 1 || tab > static_cast<int>(Tabs.size())) return;
    SelectedItem = tab;
    if (OnClick) OnClick();
}

void Timer::ResetProps() {
    Control::ResetProps();
    interval_ = 0;
    enabled_ = true;
    ++generation_;
}

void Timer::SetInterval(int ms) {
    interval_ = ms < 0 ? 0 : ms;
    ++generation_;
}

void Timer::SetEnabled(bool on) {
    if (on != enabled_ || on) ++generation_;
    enabled_ = on;
}

namespace {

// Loads and showings of every form, counted together: unique across all forms and games, so a
// load is never mistaken for another form's.
std::atomic<uint64_t> gUses{0};

// Every form that exists, with the count at its last load or showing, so that the windows a road
// opened can be found when it ends. Never destroyed: a form that outlives the static objects
// still leaves it.
std::unordered_map<const Form*, uint64_t>& LastUses() {
    static auto* uses = new std::unordered_map<const Form*, uint64_t>;
    return *uses;
}

}  // namespace

Form::Form(std::string name) : name_(std::move(name)) {
    LastUses().emplace(this, 0);
}

Form::~Form() {
    LastUses().erase(this);
}

void UnloadWindowsUsedSince(uint64_t since, const Form* keep) {
    std::vector<std::pair<uint64_t, Form*>> used;
    for (const auto& [form, use] : LastUses())
        if (form != keep && form->Loaded() && use > since)
            used.emplace_back(use, const_cast<Form*>(form));
    // The last used first, as a person closes a stack of windows from the top.
    std::sort(used.begin(), used.end(), [](const auto& a, const auto& b) { return a > b; });
    for (const auto& [use, form] : used) {
        // A window whose Form_Unload closed another may be gone already.
        if (form->Loaded() && !form->Unload()) form->Hide();
    }
}

void UnloadEveryWindow(const Form* keep) {
    UnloadWindowsUsedSince(0, keep);
}

std::vector<Form*> LoadedWindows() {
    std::vector<std::pair<uint64_t, Form*>> used;
    for (const auto& [form, use] : LastUses())
        if (form->Loaded()) used.emplace_back(use, const_cast<Form*>(form));
    std::sort(used.begin(), used.end());
    std::vector<Form*> out;
    for (const auto& [use, form] : used) out.push_back(form);
    return out;
}

void Form::Register(Control* control) {
    controls_.push_back(control);
}

Control* Form::Find(const std::string& name, int index) const {
    for (Control* c : controls_) {
        if (c->Name() == name && c->Index() == index) return c;
    }
    return nullptr;
}

void Form::Load() {
    if (loaded_) return;
    loaded_ = true;
    loadGeneration_ = ++gUses;
    static_cast<FormProps&>(*this) = FormProps{};
    for (Control* c : controls_) c->ResetProps();
    Design();
    Form_Load();
    // Used once loaded: a window whose Form_Load closes the board (the five pieces' window) is
    // the close's own, not one of the windows the board takes with it.
    if (loaded_) LastUses()[this] = ++gUses;
}

void Form::Show(ShowMode mode) {
    // Standing open modeless, the window was loaded for another road (a viewer, a window left
    // open): a road that shows it modally gets it loaded afresh for its own purpose, or not at
    // all when it will not close. The window has it back when that showing ends.
    const bool lent = mode == ShowMode::Modal && loaded_ && visible_ && !modal_;
    if (lent) Form_Lent();
    if (!lent || Unload()) ShowLoaded(mode);
    if (lent) Form_Returned();
}

void Form::ShowLoaded(ShowMode mode) {
    Load();
    // Form_Load may unload the form again.
    if (!loaded_) return;
    if (visible_ && modal_ == (mode == ShowMode::Modal)) {
        ui().Activate(*this);
        return;
    }
    LastUses()[this] = ++gUses;
    visible_ = true;
    modal_ = mode == ShowMode::Modal;
    ui().FormShown(*this, mode);
}

void Form::Hide() {
    if (!visible_) return;
    visible_ = false;
    ui().FormHidden(*this);
    modal_ = false;
}

bool Form::Unload() {
    if (!loaded_) return true;
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0) return false;
    visible_ = false;
    loaded_ = false;
    ui().FormUnloaded(*this);
    modal_ = false;
    return true;
}

namespace {

// Whether a person can reach the control with the mouse: it and every container shown and
// enabled, each of some size and inside the one that holds it, the outermost inside the form.
bool Reachable(const Control& control) {
    const Control* c = &control;
    for (int depth = 0; c && depth < 16; ++depth) {
        if (!c->Visible || !c->Enabled || c->Width <= 0 || c->Height <= 0) return false;
        const Control* holder = c->Container;
        const int width = holder ? holder->Width : c->Owner().Width;
        const int height = holder ? holder->Height : c->Owner().Height;
        if (c->Left < 0 || c->Top < 0 || c->Left + c->Width > width || c->Top + c->Height > height)
            return false;
        c = holder;
    }
    return c == nullptr;
}

}  // namespace

bool HasWayOut(const Form& form) {
    if (form.ControlBox) return true;
    for (const Control* c : form.Controls()) {
        if (c->Kind() == ControlKind::CommandButton && c->OnClick && Reachable(*c)) return true;
    }
    return false;
}

}  // namespace vantor::platform
