#pragma once
// The one door to the outside world that needs a person or a screen. Game code calls these;
// HeadlessUi answers them from a test's script, QtUi from a player.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"
#include "platform/function_ref.h"

namespace vantor::platform {

// Message box styles and answers, with the values the game's code compares against.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
constexpr int vbDefaultButton2 = 256;  // the second button (No of Yes/No) is the default
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// A box without a title of its own bears the program's title.
inline constexpr const char* kProgramTitle = "Vantor";

struct MessageBoxRecord {
    std::string Title;
    std::string Text;
    int Style = 0;
    int Answer = 0;
    bool YesNo() const { return (Style & 7) == vbYesNo; }
};

struct LocalTime {
    int Year = 2007, Month = 1, Day = 1, Hour = 12, Minute = 0, Second = 0;
};

// Thrown by EndProgram so that the program stops at once, unloading nothing.
struct ProgramEnded {};

// Thrown by the game once a decided duel has closed: the road of the command that decided it
// stops at once. Each modal window the road opened ends its loop and the signal goes on from
// where that window returns, up to where the person's command (a click, a key, a timer)
// entered the game, which returns quietly. Not a std::exception, so that no catch of errors
// takes it for one.
struct RoadEnded {};

class Ui {
public:
    virtual ~Ui() = default;

    // Runs a command that entered the game from outside the form layer (a program's own step, a
    // test's direct call) as a person's command runs: a road it starts that a closed duel ends
    // stops here.
    void RunCommand(FunctionRef<void()> command);

    // Modal boxes. An empty title becomes "Vantor". Answers 1 (OK), 6 (Yes), 7 (No).
    int MsgBox(std::string_view text, int style = vbOKOnly, std::string_view title = "");
    // Returns the typed text; empty when cancelled.
    std::string InputBox(const std::string& prompt, const std::string& title = "",
                         const std::string& defaultText = "");

    // Forms (called by Form; game code calls Form::Show and friends).
    void FormShown(Form& form, ShowMode mode);
    void FormHidden(Form& form);
    void FormUnloaded(Form& form);
    // A person (or a test) clicked inside a form: it becomes the active window.
    void Activate(Form& form);
    Form* ActiveForm() const;
    const std::vector<Form*>& VisibleForms() const { return zorder_; }

    // Shows a pop-up menu at the mouse; the chosen item's Click runs before this returns.
    void PopupMenu(Menu& menu);

    // The enabled menu command of the form bearing this keyboard shortcut, shown or not;
    // nullptr when none does.
    static Menu* FindShortcut(Form& form, int keyCode, int shift);
    // Runs the command bearing the shortcut; false when no command bears it.
    static bool RunShortcut(Form& form, int keyCode, int shift);

    // Lets the screen catch up with the forms during a long procedure (a progress bar moving
    // while a check runs); no events are handled.
    virtual void Refresh() {}

    // Opens a document in the desktop's text editor without waiting; false when none started.
    virtual bool LaunchEditor(const std::string& path) = 0;
    // Music: plays an MP3 file in a loop; silent where the file or the audio device is missing.
    virtual void PlayMusic(const std::string& path) = 0;
    virtual void StopMusic() = 0;
    // Gives the keyboard focus to a control of a shown form (a text box to type in at once).
    virtual void SetFocus(Control& control) = 0;
    // Ends the program at once.
    [[noreturn]] virtual void EndProgram() = 0;

    // Clock: milliseconds since midnight (with fractions), seconds since the epoch, local time.
    virtual double TimerMs() const = 0;
    virtual int64_t NowSeconds() const = 0;
    virtual LocalTime Now() const = 0;

protected:
    // The title is never empty here.
    virtual int DoMsgBox(std::string_view text, int style, std::string_view title) = 0;
    virtual std::string DoInputBox(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) = 0;
    // Puts a form being shown on the screen before it hears Form_Activate, so that boxes its
    // activation raises appear over it (its mode is form.IsModal()).
    virtual void DoReveal(Form& /*form*/) {}
    // Display a shown form; for a modal form, block until it is no longer visible.
    virtual void DoShow(Form& form, ShowMode mode) = 0;
    virtual void DoHide(Form& form) = 0;
    virtual void DoUnload(Form& form) = 0;
    // Returns the chosen item, or nullptr when the menu was dismissed.
    virtual Menu* DoPopupMenu(Menu& menu) = 0;

    // The command's catch of a road's end: true when the command ran inside a modal window that
    // a road of an outer command opened, so that the window must end and the signal go on from
    // where it returns; false when this command is where the road entered the game.
    bool RoadEndsAbove() const;
    // How many commands are running, one inside another's modal window; the modal windows shown,
    // each with the number of commands running when it was shown.
    int commandDepth_ = 0;
    std::vector<int> modalOpenedAt_;

private:
    void RaiseToTop(Form& form);
    void ActivateTop();
    std::vector<Form*> zorder_;  // visible forms, topmost last
    Form* active_ = nullptr;
};

// The Ui in force: set by main() and by each test.
Ui& ui();
void SetUi(Ui* ui);
bool HasUi();

// The clock as text: the time of day on the 24-hour clock ("13:05:09") and the date as
// month, day and year ("01-31-2007").
std::string TimeOfDayText();
std::string DateText();

}  // namespace vantor::platform
