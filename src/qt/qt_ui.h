#pragma once
// The Ui a player sees: every shown Form becomes a fixed-size window whose child widgets mirror
// the controls. Game code only changes plain properties; after each event handler (and before
// each box or modal window) Sync() carries what changed over to the widgets.
//
// Stacking of sibling controls follows their declaration order (later ones on top); a tab
// strip always lies beneath its siblings, which are drawn on its face.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui.h"

class QEventLoop;
class QKeyEvent;
class QLibrary;
class QMouseEvent;
class QTimer;
class QWidget;

namespace vantor::qt {

struct MusicModuleApi;
class FormWindow;
enum class MousePhase { Press, Release, DoubleClick };

class QtUi : public QObject, public platform::Ui {
public:
    QtUi();
    ~QtUi() override;
    QtUi(const QtUi&) = delete;
    QtUi& operator=(const QtUi&) = delete;

    // Runs game code for an event a person caused: the form (when given) becomes the active one
    // first; ProgramEnded ends the program, any other error is reported and the game carries
    // on; then the widgets are brought up to date.
    // With VANTOR_TRACE_EVENTS set, a dispatch taking longer than 16 ms (not counting the
    // time boxes and modal windows waited for a person) is logged to stderr with `what`;
    // VANTOR_TRACE_EVENTS=all logs every one.
    void Dispatch(platform::Form* form, const std::function<void()>& handler,
                  const char* what = nullptr);

    // Brings every shown form's widgets up to date with its controls (only what changed).
    void Sync();

    // Ends the application's event loop once no window is left (set by the program).
    void SetQuitWhenNoWindow(bool on) { quitWhenNoWindow_ = on; }

    // The window of a shown form and the widget of one of its controls; nullptr otherwise.
    QWidget* WindowOf(const platform::Form& form) const;
    QWidget* WidgetOf(const platform::Control& control) const;
    // How many controls of shown forms the last Sync() looked at.
    int SyncedControlCount() const { return syncedControls_; }

    // A picture of the screen as a person sees it: every visible window at its place with its
    // caption, boxes and menus on top.
    bool SaveScreenshot(const QString& file) const;

    // Ui
    void Refresh() override;
    bool LaunchEditor(const std::string& path) override;
    void PlayMusic(const std::string& path) override;
    void StopMusic() override;
    // Where the music module is looked for (the program's folder unless set); whether it is
    // loaded.
    void SetMusicModulePath(const QString& path) { musicModulePath_ = path; }
    bool MusicModuleLoaded() const { return music_ != nullptr; }
    void SetFocus(platform::Control& control) override;
    [[noreturn]] void EndProgram() override;
    double TimerMs() const override;
    int64_t NowSeconds() const override;
    platform::LocalTime Now() const override;

protected:
    int DoMsgBox(std::string_view text, int style, std::string_view title) override;
    std::string DoInputBox(const std::string& prompt, const std::string& title,
                           const std::string& defaultText) override;
    void DoReveal(platform::Form& form) override;
    void DoShow(platform::Form& form, platform::ShowMode mode) override;
    void DoHide(platform::Form& form) override;
    void DoUnload(platform::Form& form) override;
    platform::Menu* DoPopupMenu(platform::Menu& menu) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ControlView;
    struct ModalWait;
    struct FormView;
    struct TimerSlot;

    FormView& EnsureView(platform::Form& form);
    QWidget* EnsureWidget(FormView& view, ControlView& cv, int depth = 0);
    void CreateWidget(FormView& view, ControlView& cv, QWidget* parent);
    void SyncForm(FormView& view);
    void SyncControl(FormView& view, ControlView& cv);
    void SyncMenus(FormView& view);
    void SyncTimers();
    void PlaceClient(FormView& view);
    FormView* ViewOfWidget(const QWidget* widget) const;
    platform::Control* ControlOfWidget(const FormView& view, const QWidget* widget) const;
    QWidget* DialogParent() const;

    void OnMouse(platform::Control* control, MousePhase phase, QMouseEvent* event);
    void OnFormMouse(platform::Form* form, MousePhase phase, QMouseEvent* event);
    bool OnKey(QWidget* target, QKeyEvent* event);
    bool PressKeyButton(FormView& view, QWidget* focus, const QKeyEvent& event);
    void SettleKeyboard();
    void GiveFirstFocus(FormView& view);
    void OnTick(platform::Timer* timer);
    void ReportInternalError(const std::string& what);
    [[noreturn]] void EndNow();
    void QuitLoopsOf(platform::Form& form);
    void MaybeQuit();

    std::map<const platform::Form*, std::unique_ptr<FormView>> views_;
    std::map<platform::Timer*, std::unique_ptr<TimerSlot>> timers_;
    std::vector<std::pair<platform::Form*, QEventLoop*>> modalLoops_;
    // A road's end caught inside the innermost modal loop, to go on once that loop returns.
    bool roadEndPending_ = false;
    std::vector<QPointer<QWidget>> dying_;  // windows of unloaded forms awaiting deletion
    platform::Control* pressed_ = nullptr;  // where the last mouse press landed
    bool pressedForClick_ = false;          // its release may raise Click
    int dispatchDepth_ = 0;
    int traceEvents_ = 0;   // 0 off, 1 slow dispatches, 2 every dispatch
    int64_t waitedNs_ = 0;  // time spent waiting on a person in boxes and modal windows
    bool syncing_ = false;
    bool quitWhenNoWindow_ = false;
    int syncedControls_ = 0;
    platform::Control* pendingFocus_ = nullptr;  // given the focus once its widget is synced
    // A box or window closed, or a form was shown, hidden or activated: the keyboard goes to
    // the active form's window once the game waits for the player again.
    bool keyboardDue_ = false;
    // The music module, loaded at the first music played (music_module.h).
    bool LoadMusicModule();
    QString musicModulePath_;
    QLibrary* musicLibrary_ = nullptr;
    const MusicModuleApi* music_ = nullptr;
    void* musicPlayer_ = nullptr;
    bool musicTried_ = false;
};

}  // namespace vantor::qt
