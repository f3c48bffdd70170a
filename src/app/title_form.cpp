/*
 * Runs the title window and the start-up steps behind it. Loading the form resets the developer
 * mode, reads the settings, sets the reading intervals and then shows the notice modally. New Game
 * and Continue pass through CheckDocsRead, which compares three stamps from readchek.dat with the
 * current revision and, on a refusal, picks the interval OpenDocument later hands to the timer.
 * When the countdown runs out, Timer1_Timer stamps the opened document, so the next check moves on
 * to the next unread one. The About box and the notice are plain text windows closed by their own
 * button.
 */
#include "app/title_form.h"

#include <cctype>

#include "app/setup_form.h"
#include "board/screen/announce.h"
#include "board/windows/duel_side_forms.h"
#include "cards/card_library.h"
#include "collection/card_listing_form.h"
#include "collection/load_form.h"
#include "collection/picture_files.h"
#include "platform/files.h"
#include "platform/road_windows.h"
#include "platform/ui.h"
#include "state/game.h"
#include "world/debug_duel.h"
#include "world/new_game_form.h"

namespace vantor {

using platform::Tw;

namespace {

// One entry of the reading gate. CheckDocsRead joins sentence, button and a word for the minutes
// into one message, so the first two must keep their trailing spaces. The file name starts with a
// backslash because it is appended to the program folder; OpenDocument skips that character when
// it names the file to the player.
struct Document {
    const char* file;
    const char* sentence;
    const char* button;
};

// The order is shared with the stamps in readchek.dat and with the numbers 1 to 3 passed to
// OpenDocument: document 2 is entry 1 here and record 1 in the file. Reordering the entries would
// attach existing stamps to the wrong documents.
const Document kDocuments[3] = {
    {"\\README.TXT",
     "This game has determined that you have not read through the README.TXT file for this "
     "version as of yet. ",
     "Click the 'View Readme File' button below, and take "},
    {"\\HISTORY.TXT",
     "This game has determined that you have not read through the HISTORY.TXT file for this "
     "version as of yet. ",
     "Click the 'View History File' button below, and take "},
    {"\\REVADODO.TXT",
     "This game has determined that you have not read through the REVADODO.TXT file for this "
     "version as of yet. ",
     "Click the 'View FAQ File' button below, and take "},
};

const char* const kReadChek = "\\readchek.dat";

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char above 127 can become.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::optional<SettingsFile> ParseSettingsFile(std::string_view text) {
    platform::TextReader in{std::string(text)};
    std::string comment1, comment2, numberLine, keyword;
    // All four lines must be present before anything is used, so a file that stops after the music
    // line is refused whole instead of half applied.
    if (!(in.ReadLine(comment1) && in.ReadLine(comment2) && in.ReadLine(numberLine) &&
          in.ReadLine(keyword)))
        return std::nullopt;
    platform::TextReader number(numberLine);
    const std::optional<long long> music = number.ReadNumber();
    if (!music) return std::nullopt;
    SettingsFile file;
    file.MusicOn = static_cast<int>(*music);
    // The keyword is matched without regard to case but must otherwise be the entire line; any
    // other text leaves DebugMode at 0 and is no error.
    const std::string word = Lower(keyword);
    if (word == "plix_fanty_1") file.DebugMode = 1;
    if (word == "plix_fanty_2") file.DebugMode = 2;
    return file;
}

// Reads up to three consecutive little-endian 32-bit stamps. With 7 bytes, the first record fits
// (4 <= 7) and the second does not (8 <= 7 fails), so records 1 and 2 stay 0 and whole is false.
// Bytes after the twelfth are ignored.
ReadStamps ParseReadStamps(std::string_view data) {
    ReadStamps stamps;
    stamps.whole = data.size() >= 12;
    for (size_t i = 0; i < 3 && 4 * i + 4 <= data.size(); ++i)
        stamps.records[i] = platform::ReadInt32LE(data, 4 * i);
    return stamps;
}

void LoadSettings() {
    Game& g = game();
    Settings& s = g.settings;

    // A missing, short or malformed settings file starts the game with music off and the
    // developer mode off; the player is told once why.
    const std::optional<std::string> text = platform::ReadFile(platform::AppPath("\\DEVEDUVI.INI"));
    const std::optional<SettingsFile> file = text ? ParseSettingsFile(*text) : std::nullopt;
    // Here sound means that the file was read and parsed; it has nothing to do with audio.
    const bool sound = file.has_value();
    if (file) {
        s.MusicOn = file->MusicOn;
        // Mode 0 means the keyword line named no mode, so the value already in the settings stays.
        // Form_Load clears it before calling here.
        if (file->DebugMode != 0) s.DebugMode = file->DebugMode;
    }
    if (!sound) {
        s.MusicOn = 0;
        Announce(
            0,
            "The settings file DEVEDUVI.INI is missing or damaged. The game starts with the "
            "music off. To change that, give the file two comment lines, then 1 (music on) or 0 "
            "(music off) alone on the third line, then a fourth line.",
            "Settings");
    }

    s.CardPicPath = platform::AppPath("\\CARD_PIC\\");
    s.CharDataPath = platform::AppPath("\\CHAR_DAT\\");
    s.MusicPath = platform::AppPath("\\MUS_DAT\\");
    s.CharPicPath = platform::AppPath("\\CHAR_PIC\\");

    DuelState& d = g.duel;
    d.PlayerDeckCount = 40;
    for (int i = 1; i <= 20; ++i) {
        if (d.PlayerFusionDeck[i] > 0) ++d.PlayerFusionCount;
    }
    d.OppDeckCount = 40;
    for (int i = 1; i <= 20; ++i) {
        if (d.OppFusionDeck[i] > 0) ++d.OppFusionCount;
    }

    // These come last, once the folder paths above have been filled in.
    LoadCardLibrary();
    InitPictureFiles();
}

// The handlers capture this, and MenuBar holds a pointer to the member mnuDebug, so both rely on
// the form staying at the same address.
TitleForm::TitleForm() : Form("TitleForm") {
    NewGameButton.OnClick = [this] { NewGameButton_Click(); };
    NewGameButton.OnKeyDown = [this](int& key, int shift) { NewGameButton_KeyDown(key, shift); };
    ContinueButton.OnClick = [this] { ContinueButton_Click(); };
    AboutButton.OnClick = [this] { AboutButton_Click(); };
    cmdReadme.OnClick = [this] { cmdReadme_Click(); };
    cmdHistory.OnClick = [this] { cmdHistory_Click(); };
    cmdFAQ.OnClick = [this] { cmdFAQ_Click(); };
    cmdSetup.OnClick = [this] { cmdSetup_Click(); };
    ExitButton.OnClick = [this] { ExitButton_Click(); };
    Timer1.OnTimer = [this] { Timer1_Timer(); };
    mnuDebugDebug.OnClick = [this] { mnuDebugDebug_Click(); };
    Picture1.OnClick = [this] { Picture1_Click(); };
    mnuDebug.Add(mnuDebugDebug);
    MenuBar.push_back(&mnuDebug);
}

// Sets the fixed layout. The caption of lblRevision is left to Form_Load, which builds it from
// RevisionStamp.
void TitleForm::Design() {
    Width = 465;
    Height = 440;
    BackColor = platform::kBlack;
    ControlBox = true;

    Picture1.Move(12, 8, 441, 110);
    Picture1.Stretch = true;
    Picture1.Picture = platform::AppPath("\\card_pic\\title_logo.jpg");

    // Gives the text labels their shared look. Left 12 plus width 441 leaves 12 on the right of
    // the 465 wide form, so the centred text sits in the middle of the window.
    auto text = [](platform::Label& l, int top, int height, int size, bool bold) {
        l.Move(12, top, 441, height);
        l.BackTransparent = true;
        l.ForeColor = platform::kWhite;
        l.Alignment = platform::Align::Center;
        l.SetFont(size, bold);
    };
    text(lblName, 120, 30, 18, true);
    lblName.Caption = "Vantor! Trelvane";
    text(lblRevision, 150, 22, 12, true);
    text(lblCredit, 174, 18, 8, false);
    lblCredit.Caption = "Programmed by the Trelvane Hall duelists' circle";
    text(lblWebAddress, 192, 18, 8, false);
    lblWebAddress.Caption = "www.trelvane-hall.example";
    text(lblTrademark, 392, 40, 7, false);
    lblTrademark.Caption =
        "Every name, card and picture in this game is its own invention. It is not affiliated "
        "with, or endorsed by, any maker of trading cards.";

    const int w = 135, h = 32;
    // With 135 wide buttons the columns leave gaps of 8 (22 + 135 = 157, next at 165) and equal
    // margins of 22 (308 + 135 = 443 of 465). The two buttons of the last row are centred
    // separately, with margins of 93.
    const int cols[3] = {22, 165, 308};
    struct Place {
        platform::CommandButton& button;
        const char* caption;
        int left, top;
    };
    const Place places[] = {
        {NewGameButton, "&New Game", cols[0], 222},
        {ContinueButton, "&Continue", cols[1], 222},
        {AboutButton, "&About", cols[2], 222},
        {cmdReadme, "View &Readme File", cols[0], 262},
        {cmdHistory, "View &History File", cols[1], 262},
        {cmdFAQ, "View &FAQ File", cols[2], 262},
        {cmdSetup, "&Setup", 93, 302},
        {ExitButton, "&Quit", 237, 302},
    };
    for (const Place& p : places) {
        p.button.Caption = p.caption;
        p.button.Move(p.left, p.top, w, h);
    }

    // The timer stays idle at interval 0 until OpenDocument gives it a real one.
    Timer1.SetInterval(0);
    mnuDebug.Caption = "Debug";
    mnuDebug.Visible = false;
    mnuDebugDebug.Caption = "Debug";
    mnuDebugDebug.Shortcut = "Ctrl+F12";
    mnuDebugDebug.ShortcutKey = kDebugMenuKey;
    mnuDebugDebug.ShortcutShift = kDebugMenuShift;
}

void TitleForm::Form_Load() {
    Settings& s = game().settings;
    // Must come before LoadSettings, which writes the mode only when the settings file names one;
    // clearing it afterwards would discard that choice.
    s.DebugMode = 0;
    Caption = "Ryz's UNOFFICIAL Vantor! Trelvane";
    lblRevision.Caption = std::string("Revision: ") + RevisionStamp;

    // The background test builds its own path: the folder paths are not set yet.
    const std::string background = platform::ProgramFolder() + "\\card_pic\\bg_tavik2.jpg";
    if (platform::FileExists(background)) Picture = background;

    LoadSettings();

    ReadCountdown = 0;
    // The countdown takes ten ticks, so the interval in milliseconds sets the wait: 10 x 60000 is
    // ten minutes and 10 x 30000 is five, matching the words CheckDocsRead shows.
    LongReadInterval = 60000;
    ShortReadInterval = 60000 / 2;

    FormOf<frmNotice>().ShowModal();
}

// Stamps held in memory win over the file, because they exist only after a failed write and the
// file would then be out of date. Otherwise the file is parsed, with a missing one treated as
// empty.
std::array<int32_t, 3> TitleForm::ReadRecords() {
    if (unsavedRecords_) return *unsavedRecords_;
    const std::optional<std::string> data = platform::ReadFile(platform::AppPath(kReadChek));
    const ReadStamps stamps = ParseReadStamps(data ? *data : std::string());
    const std::array<int32_t, 3> records = stamps.records;
    // Missing or cut short: the whole records it holds still count, the documents past its end
    // count as unread, and the file is made whole.
    if (!stamps.whole) WriteRecords(records);
    return records;
}

// Writes the records in the layout ParseReadStamps expects, 3 x 4 = 12 bytes. A successful write
// drops the copy in memory, so later reads go back to the file.
void TitleForm::WriteRecords(const std::array<int32_t, 3>& records) {
    std::string data;
    for (int32_t r : records) platform::AppendInt32LE(data, r);
    std::string error;
    if (platform::WriteFileAtomic(platform::AppPath(kReadChek), data, &error)) {
        unsavedRecords_.reset();
        return;
    }
    // A read-only folder must not lock the player out: keep the stamps for this run.
    const bool firstFailure = !unsavedRecords_;
    unsavedRecords_ = records;
    if (firstFailure) {
        Announce(0,
                 "The file readchek.dat could not be written (" + error +
                     "). What you read is remembered until the game ends.",
                 "Error");
    }
}

// Returns true when all three stamps equal the current revision. Otherwise it names the first
// document that is not up to date, sets ReadInterval and returns false, so documents are asked for
// one at a time, in table order.
bool TitleForm::CheckDocsRead() {
    const std::array<int32_t, 3> records = ReadRecords();
    bool readBefore = false;
    int firstUnread = 0;
    for (int i = 0; i < 3; ++i) {
        // The match is exact, so raising kRevisionValue makes all the documents unread again. With
        // stamps 20070101, 20060101 and 0, the first passes, the second sets readBefore and
        // firstUnread = 2, and the player is asked for HISTORY.TXT with the five-minute wait.
        if (records[i] == kRevisionValue) continue;
        if (records[i] > 0) readBefore = true;
        if (firstUnread == 0) firstUnread = i + 1;
    }
    if (firstUnread == 0) return true;

    const Document& doc = kDocuments[firstUnread - 1];
    std::string minutes;
    if (readBefore) {
        minutes = "five ";
        ReadInterval = ShortReadInterval;
    } else {
        minutes = "ten ";
        ReadInterval = LongReadInterval;
    }
    Announce(
        0,
        std::string(doc.sentence) + doc.button + minutes +
            "minutes to read through it thoroughly.  If you don't follow these instructions "
            "EXACTLY, " +
            "you won't be able to start the game!  DO *NOT* E-MAIL THE PROGRAMMER (ME) ABOUT ANY "
            "PROBLEMS " +
            "WITH READING THE DOCUMENT OR THIS NOTICE!  YOU *MUST* CLICK THE STATED BUTTON TO READ "
            "THE " +
            "FILE OR YOU WILL *NOT* BE ABLE TO PLAY THE GAME!",
        "");
    return false;
}

// Takes a document number from 1 to 3, opens that file and starts the wait. The interval is the
// one the last refusing CheckDocsRead chose, so that check comes first.
void TitleForm::OpenDocument(int document) {
    const std::string path = platform::AppPath(kDocuments[document - 1].file);
    if (!platform::ui().LaunchEditor(platform::ResolvePath(path))) {
        Announce(0,
                 "No text editor could be started to show " +
                     std::string(kDocuments[document - 1].file + 1) +
                     ". You can open it yourself: " + platform::ResolvePath(path),
                 "Error");
    }
    // The wait starts even if no editor could be launched, since the message gives the path for
    // opening the file by hand. Clicking another document replaces the armed one and begins the
    // ten ticks again.
    ArmedDocument = document;
    Timer1.SetInterval(ReadInterval);
    ReadCountdown = 10;
}

void TitleForm::Timer1_Timer() {
    ReadCountdown = ReadCountdown - 1;
    // Acts on the single tick that reaches 0. Any later tick takes the count below zero and
    // returns here, so the stamp is not written twice for one reading.
    if (ReadCountdown != 0) return;
    std::array<int32_t, 3> records = ReadRecords();
    for (int i = 0; i < 3; ++i) {
        // Rebuilds all three stamps: the armed document and those already at this revision get the
        // current value, the others become 0.
        const bool read = records[i] == kRevisionValue || ArmedDocument == i + 1;
        records[i] = read ? kRevisionValue : 0;
    }
    WriteRecords(records);
    Announce(0, "Done.", "");
    Timer1.SetInterval(0);
    ArmedDocument = 0;
}

void TitleForm::NewGameButton_Click() {
    Game& g = game();
    // A new game begins with no window of another game still open.
    platform::UnloadEveryWindow(this);
    // Developer mode 1 goes straight to a duel with prepared decks and skips the reading gate.
    // Mode 2 takes the normal path until NewGameButton_KeyDown turns it into 1.
    if (g.settings.DebugMode == 1) {
        SetDebugDuelDecks();
        FormOf<RPSForm>().Show();
        g.profile.DuelistLevel = 1;
        Unload();
        return;
    }
    if (!CheckDocsRead()) return;
    g.world.GameStartTime = platform::TimeOfDayText();
    FormOf<NewGameForm>().Show();
    Unload();
}

void TitleForm::NewGameButton_KeyDown(int& keyCode, int shift) {
    Settings& s = game().settings;
    // Mode 2, which the settings file can name, merely arms this key; in mode 0 or 1 the key does
    // nothing here.
    if (keyCode != kNewGameDebugKey || s.DebugMode != 2) return;
    Announce(0, "DebugMode = 1", "");
    s.DebugMode = 1;
}

// Uses the same reading gate as New Game but has no developer bypass, so mode 1 must pass it too.
void TitleForm::ContinueButton_Click() {
    if (!CheckDocsRead()) return;
    game().effects.PickResult2 = 1;
    FormOf<LoadForm>().Show();
    Unload();
}

void TitleForm::ExitButton_Click() {
    platform::ui().EndProgram();
}

void TitleForm::cmdSetup_Click() {
    FormOf<frmSetup>().ShowModal();
}

void TitleForm::AboutButton_Click() {
    FormOf<AboutForm>().ShowModal();
}

// Switches to mode 1 from any mode, without needing the keyword in the settings file.
void TitleForm::mnuDebugDebug_Click() {
    game().settings.DebugMode = 1;
    Announce(0, "DebugMode = 1", "");
}

void TitleForm::Picture1_Click() {
    // Either developer mode, 1 or 2, opens the card listing; in mode 0 a click on the logo has no
    // effect.
    if (game().settings.DebugMode > 0) FormOf<CardListingForm>().Show();
}

AboutForm::AboutForm() : Form("AboutForm") {
    Command1.OnClick = [this] { Command1_Click(); };
}

void AboutForm::Design() {
    Caption = "About This Vantor! Trelvane Game...";
    Width = 420;
    Height = 400;
    BackColor = platform::kBlack;
    // With no control box, the Close button is the way out that the form itself provides.
    ControlBox = false;
    int top = 12;
    const int heights[4] = {70, 80, 80, 70};
    platform::Label* panels[4] = {&AboutPanel1, &AboutPanel2, &AboutPanel3, &AboutPanel4};
    // Stacks the panels with gaps of 6, giving tops of 12, 88, 174 and 260. The last ends at 330,
    // above the button at 352, so taller panels would need the button and the form height changed
    // as well.
    for (int i = 0; i < 4; ++i) {
        panels[i]->Move(12, top, 396, heights[i]);
        panels[i]->BackTransparent = true;
        panels[i]->ForeColor = platform::kWhite;
        panels[i]->Alignment = platform::Align::Center;
        top += heights[i] + 6;
    }
    Command1.Caption = "&Close";
    Command1.Move(160, 352, 100, 30);
}

void AboutForm::Form_Load() {
    AboutPanel1.Caption =
        "Vantor! Trelvane was written by a small circle of duelists who wanted a patient "
        "opponent on their own desks. Every card, duelist and story in it was made for it.";
    AboutPanel2.Caption =
        "Vantor and Trelvane are names invented for this game. It is not connected with any "
        "company that makes or sells trading cards, and it uses none of their names, texts or "
        "pictures.";
    AboutPanel3.Caption =
        "The game exists to be played: to learn a card game's rules against the computer, to "
        "build decks without spending money, and to enjoy a long duel on a quiet evening.";
    AboutPanel4.Caption =
        "It is free. Copy it and give it away as you like, but never sell it, and keep these "
        "notes with it.";
}

frmNotice::frmNotice() : Form("frmNotice") {
    cmdContinue.OnClick = [this] { cmdContinue_Click(); };
}

// The label ends at 12 + 350 = 362 and the button starts at 374, so longer notice text needs both
// moved. As in the About box, the button replaces the control box.
void frmNotice::Design() {
    Caption = "Six Years...";
    Width = 480;
    Height = 420;
    ControlBox = false;
    lblNotice.Move(16, 12, 448, 350);
    lblNotice.Alignment = platform::Align::Center;
    lblNotice.BackTransparent = true;
    cmdContinue.Caption = "...::: Continue :::...";
    cmdContinue.Move(165, 374, 150, 32);
    cmdContinue.Visible = true;
}

void frmNotice::Form_Load() {
    const char* paragraphs[5] = {
        "Six years ago this game was a list of twenty cards on a sheet of paper. Today it holds "
        "more than two thousand, ninety-one duelists and two stories.",
        "All of it was built in spare evenings, one card at a time, and it has always been given "
        "away for nothing.",
        "If the game gives you pleasure, the only thanks asked is that you play it fairly: read "
        "the documents, learn the rules, and let the computer duelists beat you now and then.",
        "If something goes wrong, look in the documents first; most questions are answered "
        "there.",
        "Thank you for playing, and good duels.",
    };
    std::string text;
    // Each paragraph is followed by a blank line, the last one included.
    for (const char* p : paragraphs) {
        text += p;
        text += "\n\n";
    }
    lblNotice.Caption = text;
}

}  // namespace vantor
