#pragma once
// Windows as logical objects: a Form owns controls whose properties are plain data and whose
// events are handlers the form wires up. A front end (HeadlessUi in tests, QtUi for players)
// shows forms and turns a person's clicks into these events; game code never sees a toolkit.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vantor::platform {

class Form;

// Geometry is kept in pixels; forms designed in twips convert with Tw.
constexpr int Tw(int twips) {
    return (twips + 7) / 15;
}

// Colours are 0xRRGGBB.
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kButtonFace = 0xF0F0F0;
constexpr uint32_t kWindowBack = 0xFFFFFF;

// Mouse buttons and shift state as the events report them.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;
constexpr int kShiftMask = 1;
constexpr int kCtrlMask = 2;
constexpr int kAltMask = 4;

// Key codes of KeyDown: letters and digits are their upper-case ASCII codes.
constexpr int kKeyReturn = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;
constexpr int kKeyF1 = 112;
constexpr int KeyF(int n) {
    return kKeyF1 + n - 1;
}

enum class ControlKind {
    CommandButton,
    Label,
    Frame,
    PictureBox,
    Image,
    TextBox,
    ListBox,
    ListView,
    TabStrip,
    ProgressBar,
    Timer,
    Menu,
};

struct Font {
    std::string Name = "MS Sans Serif";
    int Size = 8;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool operator==(const Font&) const = default;
};

enum class Align { Left = 0, Right = 1, Center = 2 };

// Properties every visible control has. Reset to these defaults whenever its form loads.
struct CommonProps {
    std::string Caption;
    bool Enabled = true;
    bool Visible = true;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::string ToolTipText;
    uint32_t ForeColor = kBlack;
    uint32_t BackColor = kButtonFace;
    bool BackTransparent = false;  // labels: BackStyle 0
    bool Border = false;           // BorderStyle 1 (fixed single)
    Font TextFont;
    Align Alignment = Align::Left;
    bool WordWrap = true;
    std::string Tag;
};

class Control : public CommonProps {
public:
    Control(Form* owner, ControlKind kind, std::string name, int index = -1);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    int Index() const { return index_; }  // -1 outside a control array
    Form& Owner() const { return *owner_; }
    std::string FullName() const;  // "Name" or "Name(3)"

    // The frame or picture box this control sits in; its geometry is relative to it.
    Control* Container = nullptr;

    void Move(int left, int top, int width = -1, int height = -1);
    void SetFont(int size, bool bold = false, std::string name = "MS Sans Serif");
    // Where a person would see the control: it and every container visible.
    bool IsShown() const;

    // Events, wired by the owning form.
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void(int button, int shift, int x, int y)> OnMouseDown;
    std::function<void(int button, int shift, int x, int y)> OnMouseUp;
    std::function<void(int& keyCode, int shift)> OnKeyDown;
    std::function<void(int& keyAscii)> OnKeyPress;
    std::function<void()> OnChange;

    // Restores the design defaults; the form's Design() then lays the control out again.
    virtual void ResetProps() { static_cast<CommonProps&>(*this) = CommonProps{}; }

private:
    Form* owner_;
    ControlKind kind_;
    std::string name_;
    int index_;
};

struct CommandButtonProps {
    bool Default = false;  // Enter presses it, wherever the focus is but on another button
    bool Cancel = false;   // Escape presses it
};

class CommandButton : public Control, public CommandButtonProps {
public:
    CommandButton(Form* owner, std::string name, int index = -1)
        : Control(owner, ControlKind::CommandButton, std::move(name), index) {}
    void ResetProps() override {
        Control::ResetProps();
        static_cast<CommandButtonProps&>(*this) = CommandButtonProps{};
    }
};

class Label : public Control {
public:
    Label(Form* owner, std::string name, int index = -1)
        : Control(owner, ControlKind::Label, std::move(name), index) {}
};

class Frame : public Control {
public:
    Frame(Form* owner, std::string name, int index = -1)
        : Control(owner, ControlKind::Frame, std::move(name), index) {}
};

struct PictureProps {
    std::string Picture;  // full path of the picture file; empty shows none
    bool Stretch = false;
};

// Picture box and image control: show a JPEG or GIF picture; left and right mouse buttons
// arrive as distinct MouseDown events.
class PictureBox : public Control, public PictureProps {
public:
    PictureBox(Form* owner, std::string name, int index = -1, bool image = false)
        : Control(owner, image ? ControlKind::Image : ControlKind::PictureBox, std::move(name),
                  index) {}
    void ResetProps() override {
        Control::ResetProps();
        static_cast<PictureProps&>(*this) = PictureProps{};
    }
};

class Image : public PictureBox {
public:
    Image(Form* owner, std::string name, int index = -1)
        : PictureBox(owner, std::move(name), index, true) {}
};

struct TextBoxProps {
    std::string Text;
    bool MultiLine = false;
    bool Locked = false;
    bool ScrollBars = false;
    int MaxLength = 0;
};

class TextBox : public Control, public TextBoxProps {
public:
    TextBox(Form* owner, std::string name, int index = -1)
        : Control(owner, ControlKind::TextBox, std::move(name), index) {
        BackColor = kWindowBack;
    }
    void ResetProps() override {
        Control::ResetProps();
        BackColor = kWindowBack;
        static_cast<TextBoxProps&>(*this) = TextBoxProps{};
    }
    // Text typed by a person: sets the text and raises Change.
    void SetText(const std::string& text);
};

struct ListBoxProps {
    std::vector<std::string> List;
    std::vector<int> ItemData;
    int ListIndex = -1;  // -1 none selected
    bool Sorted = false;
};

class ListBox : public Control, public ListBoxProps {
public:
    ListBox(Form* owner, std::string name, int index = -1)
        : Control(owner, ControlKind::ListBox, std::move(name), index) {
        BackColor = kWindowBack;
    }
    void ResetProps() override {
        Control::ResetProps();
        BackColor = kWindowBack;
        static_cast<ListBoxProps&>(*this) = ListBoxProps{};
    }
    int ListCount() const { return static_cast<int>(List.size()); }
    void AddItem(const std::string& item);
    void RemoveItem(int index);
    void Clear();
    std::string Text() const;  // the selected item, empty when none
};

struct ListViewColumn {
    std::string Text;
    int Width = 80;
    bool operator==(const ListViewColumn&) const = default;
};

struct ListViewItem {
    std::string Text;
    std::vector<std::string> SubItems;  // SubItems[0] is column 2
    std::string Key;
    bool operator==(const ListViewItem&) const = default;
};

struct ListViewProps {
    std::vector<ListViewColumn> ColumnHeaders;
    std::vector<ListViewItem> ListItems;  // item i (1-based in game code) is ListItems[i-1]
    int SelectedItem = 0;                 // 1-based; 0 none
    bool Sorted = false;
    int SortKey = 0;  // 0 the item text, n sub-item n
    bool SortDescending = false;
    bool FullRowSelect = true;
};

// List view in report mode.
class ListView : public Control, public ListViewProps {
public:
    ListView(Form* owner, std::string name, int index = -1)
        : Control(owner, ControlKind::ListView, std::move(name), index) {
        BackColor = kWindowBack;
    }
    void ResetProps() override {
        Control::ResetProps();
        BackColor = kWindowBack;
        static_cast<ListViewProps&>(*this) = ListViewProps{};
    }
    int AddItem(const std::string& text, std::vector<std::string> subItems = {});
    void Clear() {
        ListItems.clear();
        SelectedItem = 0;
    }
    // Applies Sorted/SortKey/SortDescending (numbers compare as text, as the control does).
    void Sort();
    std::function<void(int item)> OnItemClick;
    std::function<void(int column)> OnColumnClick;
};

struct TabStripProps {
    std::vector<std::string> Tabs;  // captions; tab i (1-based) is Tabs[i-1]
    int SelectedItem = 1;
};

class TabStrip : public Control, public TabStripProps {
public:
    TabStrip(Form* owner, std::string name, int index = -1)
        : Control(owner, ControlKind::TabStrip, std::move(name), index) {}
    void ResetProps() override {
        Control::ResetProps();
        static_cast<TabStripProps&>(*this) = TabStripProps{};
    }
    // A person choosing a tab: selects it and raises Click.
    void Choose(int tab);
};

struct ProgressBarProps {
    int Min = 0;
    int Max = 100;
    int Value = 0;
};

class ProgressBar : public Control, public ProgressBarProps {
public:
    ProgressBar(Form* owner, std::string name, int index = -1)
        : Control(owner, ControlKind::ProgressBar, std::move(name), index) {}
    void ResetProps() override {
        Control::ResetProps();
        static_cast<ProgressBarProps&>(*this) = ProgressBarProps{};
    }
};

// Ticks every Interval milliseconds while enabled, its interval non-zero and its form loaded.
// Setting the interval or enabling it restarts the count, as the control does.
class Timer : public Control {
public:
    Timer(Form* owner, std::string name, int index = -1)
        : Control(owner, ControlKind::Timer, std::move(name), index) {}
    void ResetProps() override;
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool TimerEnabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool Running() const { return enabled_ && interval_ > 0; }
    uint64_t Generation() const { return generation_; }  // changes whenever it restarts
    std::function<void()> OnTimer;

private:
    int interval_ = 0;
    bool enabled_ = true;
    uint64_t generation_ = 0;
};

struct MenuProps {
    bool Checked = false;
};

// A menu command or sub-menu. Top-level menus of a form may be invisible and still carry
// working shortcuts; a pop-up menu is shown with Ui::PopupMenu.
class Menu : public Control, public MenuProps {
public:
    Menu(Form* owner, std::string name, int index = -1)
        : Control(owner, ControlKind::Menu, std::move(name), index) {}
    void ResetProps() override {
        Control::ResetProps();
        static_cast<MenuProps&>(*this) = MenuProps{};
    }
    Menu* Parent = nullptr;
    std::vector<Menu*> Items;
    void Add(Menu& item) {
        item.Parent = this;
        Items.push_back(&item);
    }
    // Keyboard shortcut, e.g. "Ctrl+D" or "F12"; fixed at design, not reset.
    std::string Shortcut;
    int ShortcutKey = 0;    // key code
    int ShortcutShift = 0;  // shift mask
};

// Form-level properties, reset whenever the form loads.
struct FormProps {
    std::string Caption;
    int Width = 320;  // client area, pixels
    int Height = 240;
    uint32_t BackColor = kButtonFace;
    std::string Picture;     // background picture, full path; empty none
    bool ControlBox = true;  // the close box
    bool MinButton = false;
    bool MaxButton = false;
    bool KeyPreview = false;
};

enum class ShowMode { Modeless = 0, Modal = 1 };

class Form : public FormProps {
public:
    explicit Form(std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }
    bool Loaded() const { return loaded_; }
    bool Visible() const { return visible_; }
    bool IsModal() const { return modal_; }

    // Lifecycle: Load runs Design and Form_Load once; Show loads, shows and activates (a modal
    // Show returns when the form is hidden or unloaded); Hide keeps it loaded; Unload asks
    // Form_Unload, hides and forgets the controls' state (the form's own variables stay).
    // A modal Show of a form standing open modeless unloads it first, so that it loads for the
    // road that shows it; a form loaded but hidden keeps what its road set before showing it.
    // The modeless showing is lent to that road: Form_Lent runs before the unload and
    // Form_Returned once the modal showing has ended, so that a window running something of its
    // own (an effect collecting cards) can take it up again.
    void Load();
    void Show(ShowMode mode = ShowMode::Modeless);
    void ShowModal() { Show(ShowMode::Modal); }
    void Hide();
    bool Unload();  // false when Form_Unload cancelled

    const std::vector<Control*>& Controls() const { return controls_; }
    std::vector<Menu*> MenuBar;  // top-level menus in order
    Control* Find(const std::string& name, int index = -1) const;

    // Events
    virtual void Design() {}  // lays out controls and form properties
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload(int& cancel) {}
    virtual void Form_Lent() {}
    virtual void Form_Returned() {}
    virtual void Form_KeyDown(int& keyCode, int shift) {}
    virtual void Form_Click() {}

    // Bookkeeping for the Ui; not for game code.
    void SetVisibleFlag(bool v) { visible_ = v; }
    void SetModalFlag(bool m) { modal_ = m; }
    void Register(Control* control);
    // Changes at every load, and no two loads of any forms share one.
    uint64_t LoadGeneration() const { return loadGeneration_; }

private:
    void ShowLoaded(ShowMode mode);
    std::string name_;
    std::vector<Control*> controls_;
    bool loaded_ = false;
    bool visible_ = false;
    bool modal_ = false;
    uint64_t loadGeneration_ = 0;
};

// Whether a person can leave the form: by its close box, or by a command button that is
// shown, enabled, has a size, lies inside the form and answers a click. Which button closes
// the form only its code knows; a button a person can click is the least a way out needs.
bool HasWayOut(const Form& form);

}  // namespace vantor::platform
