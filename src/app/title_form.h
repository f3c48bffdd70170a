#pragma once
// The title window and the start-up road: settings, the read-the-documents gate, the notice.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/form.h"

namespace vantor {

constexpr const char* RevisionStamp = "20070101";
constexpr int32_t kRevisionValue = 20070101;

// Developer keys (named in the README): the hidden menu command's shortcut, and the key on New
// Game that turns an armed developer mode on.
constexpr int kDebugMenuKey = platform::KeyF(12);
constexpr int kDebugMenuShift = platform::kCtrlMask;
constexpr int kNewGameDebugKey = platform::KeyF(11);

// What DEVEDUVI.INI's bytes set: the music switch and the developer mode its keyword line
// names (0 when it names none, which leaves the mode as it was). nullopt when the file has
// fewer than four lines or its third holds no number.
struct SettingsFile {
    int MusicOn = 0;
    int DebugMode = 0;
};
std::optional<SettingsFile> ParseSettingsFile(std::string_view text);

// Reads DEVEDUVI.INI, sets the folder paths and deck counts, builds the card table and runs the
// picture-availability check.
void LoadSettings();

// The three read stamps readchek.dat's bytes hold; a record the file does not hold whole is 0
// and `whole` is false.
struct ReadStamps {
    std::array<int32_t, 3> records{0, 0, 0};
    bool whole = false;
};
ReadStamps ParseReadStamps(std::string_view data);

class TitleForm : public platform::Form {
public:
    TitleForm();

    platform::Image Picture1{this, "Picture1"};
    platform::Label lblName{this, "lblName"};
    platform::Label lblRevision{this, "lblRevision"};
    platform::Label lblCredit{this, "lblCredit"};
    platform::Label lblWebAddress{this, "lblWebAddress"};
    platform::Label lblTrademark{this, "lblTrademark"};
    platform::CommandButton NewGameButton{this, "NewGameButton"};
    platform::CommandButton ContinueButton{this, "ContinueButton"};
    platform::CommandButton AboutButton{this, "AboutButton"};
    platform::CommandButton cmdReadme{this, "cmdReadme"};
    platform::CommandButton cmdHistory{this, "cmdHistory"};
    platform::CommandButton cmdFAQ{this, "cmdFAQ"};
    platform::CommandButton cmdSetup{this, "cmdSetup"};
    platform::CommandButton ExitButton{this, "ExitButton"};
    platform::Timer Timer1{this, "Timer1"};
    platform::Menu mnuDebug{this, "mnuDebug"};
    platform::Menu mnuDebugDebug{this, "mnuDebugDebug"};

    // Form-level variables: they keep their values while the window is closed.
    int ArmedDocument = 0;
    int32_t ReadInterval = 0;
    int ReadCountdown = 0;
    int32_t LongReadInterval = 0;
    int32_t ShortReadInterval = 0;

    void Design() override;
    void Form_Load() override;

    bool CheckDocsRead();
    void NewGameButton_Click();
    void NewGameButton_KeyDown(int& keyCode, int shift);
    void ContinueButton_Click();
    void ExitButton_Click();
    void cmdSetup_Click();
    void AboutButton_Click();
    void cmdReadme_Click() { OpenDocument(1); }
    void cmdHistory_Click() { OpenDocument(2); }
    void cmdFAQ_Click() { OpenDocument(3); }
    void Timer1_Timer();
    void mnuDebugDebug_Click();
    void Picture1_Click();

private:
    void OpenDocument(int document);
    std::array<int32_t, 3> ReadRecords();
    void WriteRecords(const std::array<int32_t, 3>& records);
    // Stamps kept for this run when the program folder cannot be written.
    std::optional<std::array<int32_t, 3>> unsavedRecords_;
};

class AboutForm : public platform::Form {
public:
    AboutForm();
    platform::Label AboutPanel1{this, "AboutPanel1"};
    platform::Label AboutPanel2{this, "AboutPanel2"};
    platform::Label AboutPanel3{this, "AboutPanel3"};
    platform::Label AboutPanel4{this, "AboutPanel4"};
    platform::CommandButton Command1{this, "Command1"};
    void Design() override;
    void Form_Load() override;
    void Command1_Click() { Unload(); }
};

class frmNotice : public platform::Form {
public:
    frmNotice();
    platform::Label lblNotice{this, "lblNotice"};
    platform::CommandButton cmdContinue{this, "cmdContinue"};
    void Design() override;
    void Form_Load() override;
    void cmdContinue_Click() { Unload(); }
};

}  // namespace vantor
