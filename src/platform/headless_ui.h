#pragma once
// The Ui of the tests: answers come from a script, every box is recorded, timers run on a fake
// clock, and the end of the program unwinds to the test as ProgramEnded.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace vantor::platform {

// A script mistake (an unanswered question, a click on a disabled button, a modal form left
// open). Carries the text a person would have seen.
struct HeadlessFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class HeadlessUi : public Ui {
public:
    HeadlessUi();

    // --- Script -------------------------------------------------------------------------
    // Answers for the next Yes/No (or OK/Cancel) boxes, in order. OK-only boxes answer
    // themselves and take nothing from this queue.
    void QueueAnswer(int answer);
    // Answers any box the queue does not cover; return nullopt to leave it unanswered.
    void SetBoxPolicy(std::function<std::optional<int>(const MessageBoxRecord&)> policy);
    void QueueInput(const std::string& text);
    // Items to pick in the next pop-up menus, by control name ("" dismisses the menu).
    void QueueMenuChoice(const std::string& itemName);
    // Called when the named form is shown modally; it must close the form before returning.
    // A modal form that a person could not leave (HasWayOut) fails before the handler runs. A
    // null handler hands the form back to the modal policy.
    void OnModal(const std::string& formName, std::function<void(Form&)> handler);

    // --- Policies: answers for whatever the script above does not name --------------------
    // Plays any modal form that has no handler of its own; it must close the form.
    void SetModalPolicy(std::function<void(Form&)> policy);
    // Picks an item of any pop-up menu the queue does not cover (nullptr dismisses it).
    void SetMenuPolicy(std::function<Menu*(Menu&)> policy);
    // Types the answer of any input box the queue does not cover.
    void SetInputPolicy(
        std::function<std::string(const std::string& prompt, const std::string& title,
                                  const std::string& defaultText)>
            policy);
    // Hears every box once it is answered, OK-only boxes included; it may throw to stop a
    // loop of messages.
    void SetBoxWatch(std::function<void(const MessageBoxRecord&)> watch);
    // Hears every shown form as it leaves the screen: on Hide before anything else changes, on
    // Unload after its Form_Unload ran.
    void SetHideWatch(std::function<void(Form&)> watch);

    // --- What happened ------------------------------------------------------------------
    std::vector<MessageBoxRecord> Boxes;
    std::vector<std::string> InputPrompts;
    std::vector<std::string> InputTitles;    // of the same input boxes
    std::vector<std::string> InputDefaults;  // the text each box proposed
    std::vector<std::string> EditorLaunches;
    std::vector<std::string> MusicPlayed;  // "" for a stop
    std::vector<std::string> ModalShown;   // names of forms shown modally, in order
    Control* Focused = nullptr;            // the control last given the focus
    bool ProgramEndedFlag = false;
    bool EditorAvailable = true;
    const MessageBoxRecord* LastBox() const { return Boxes.empty() ? nullptr : &Boxes.back(); }
    std::vector<std::string> BoxTexts() const;
    void ClearRecords();

    // --- A person's actions ---------------------------------------------------------------
    // Clicks a control as a person would: refuses one that is hidden, disabled or whose form
    // is not visible, and makes its form the active one first.
    void Click(Control& control);
    void DblClick(Control& control);
    void MouseDown(Control& control, int button, int shift = 0, int x = 1, int y = 1);
    void KeyDown(Control& control, int keyCode, int shift = 0);
    // A keyboard shortcut pressed while the form is active: runs the menu command bearing it.
    bool PressShortcut(Form& form, int keyCode, int shift);
    void ChooseItem(ListBox& list, int index);  // select and click
    void ChooseItem(ListView& view, int item);  // 1-based
    void CloseBox(Form& form);                  // the window's close box

    // --- Clock ----------------------------------------------------------------------------
    void Advance(int64_t ms);  // moves the clock, firing due timers of loaded forms in order
    int64_t ClockMs() const { return clockMs_; }
    void SetClock(int64_t epochSeconds, double msSinceMidnight);

    // Ui
    bool LaunchEditor(const std::string& path) override;
    void PlayMusic(const std::string& path) override;
    void StopMusic() override;
    void SetFocus(Control& control) override;
    [[noreturn]] void EndProgram() override;
    double TimerMs() const override;
    int64_t NowSeconds() const override;
    LocalTime Now() const override;

protected:
    int DoMsgBox(std::string_view text, int style, std::string_view title) override;
    std::string DoInputBox(const std::string& prompt, const std::string& title,
                           const std::string& defaultText) override;
    void DoShow(Form& form, ShowMode mode) override;
    void DoHide(Form& form) override;
    void DoUnload(Form& form) override;
    Menu* DoPopupMenu(Menu& menu) override;

private:
    void RequireClickable(const Control& control, const char* action);
    struct TimerState {
        uint64_t generation = 0;
        uint64_t loadGeneration = 0;
        int64_t due = 0;
    };
    std::map<Timer*, TimerState> timers_;
    std::vector<Form*> loadedForms_;
    // Records cleared by ClearRecords, kept for their text buffers: a bench that clears the
    // records between turns then measures the game, not this Ui's bookkeeping.
    std::vector<MessageBoxRecord> spareBoxes_;
    std::deque<int> answers_;
    std::deque<std::string> inputs_;
    std::deque<std::string> menuChoices_;
    std::function<std::optional<int>(const MessageBoxRecord&)> policy_;
    std::map<std::string, std::function<void(Form&)>> modalHandlers_;
    std::function<void(Form&)> modalPolicy_;
    std::function<Menu*(Menu&)> menuPolicy_;
    std::function<std::string(const std::string&, const std::string&, const std::string&)>
        inputPolicy_;
    std::function<void(const MessageBoxRecord&)> boxWatch_;
    std::function<void(Form&)> hideWatch_;
    std::function<void(Form&)> ModalHandlerFor(const Form& form) const;
    int64_t clockMs_ = 0;
    int64_t epochStartMs_ = 1167652800000;  // 2007-01-01 12:00:00
    double midnightStartMs_ = 12.0 * 3600 * 1000;
    void TrackForm(Form& form);
    void Reconcile();
};

}  // namespace vantor::platform
