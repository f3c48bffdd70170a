/*
 * Runs the new-game dialogue as a small state machine. Each page turn goes through NextPage, which
 * has BuildDialogue fill the five lines and set the step in AreaDialogueState, then runs the
 * lines' commands. The click handlers check that shared step first, so a click that does not
 * belong to the page does nothing. The name goes to the profile and the reference card and
 * referrer to the world state, where later pages read them.
 */
#include "world/new_game_form.h"

#include <cctype>

#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "platform/ui.h"
#include "state/game.h"
#include "world/character_pictures.h"
#include "world/dialogue_commands.h"
#include "world/new_game.h"

namespace vantor {

namespace {

// The window's steps, kept in AreaDialogueState as the area window keeps its own.
constexpr int kClickGoesOn = 1;
constexpr int kNameEntry = 2;
constexpr int kReferenceQuestion = 3;
constexpr int kReferenceEntry = 4;

// Indexed by page number; entry 0 is a filler because pages count from 1. Page 2 waits for the
// name, page 4 for Yes or No, page 5 for the word, and the others for a click on the dialogue box.
constexpr int kPageSteps[9] = {0,
                               kClickGoesOn,
                               kNameEntry,
                               kClickGoesOn,
                               kReferenceQuestion,
                               kReferenceEntry,
                               kClickGoesOn,
                               kClickGoesOn,
                               kClickGoesOn};

}  // namespace

NewGameForm::NewGameForm() : Form("NewGameForm") {
    DialogueBox.OnClick = [this] { DialogueBox_Click(); };
    YesButton.OnClick = [this] { YesButton_Click(); };
    NoButton.OnClick = [this] { NoButton_Click(); };
}

void NewGameForm::Design() {
    Caption = "Welcome!";
    Width = 480;
    Height = 360;
    BackColor = platform::kBlack;
    ControlBox = false;
    KeyPreview = true;
    NewGamePic.Move(16, 16, 160, 200);
    NewGamePic.Stretch = true;
    NewGamePic.BackColor = platform::kBlack;
    DialogueBox.Move(192, 16, 272, 200);
    DialogueBox.BackColor = platform::kBlack;
    DialogueBox.ForeColor = platform::kWhite;
    DialogueBox.Border = true;
    DialogueBox.SetFont(10, true);
    ReferenceBox.Move(16, 236, 448, 26);
    ReferenceBox.SetFont(10);
    // The limit holds for the name and the reference word alike, as both are typed here.
    ReferenceBox.MaxLength = 40;
    YesButton.Move(130, 284, 100, 32);
    NoButton.Move(250, 284, 100, 32);
    YesButton.SetFont(8, true);
    NoButton.SetFont(8, true);
}

void NewGameForm::Form_Load() {
    ReferenceBox.Visible = false;
    YesButton.Visible = false;
    NoButton.Visible = false;
    DialoguePageNo = 1;
    // The lines must be built before the commands run, since the commands are among them.
    BuildDialogue(1, 1);
    RunDialogueCommands(1);
    NewGamePic.Picture = game().settings.CharPicPath + kHostPicture;
    game().world.AreaDialogueState = kClickGoesOn;
}

void NewGameForm::Form_Activate() {
    const Settings& s = game().settings;
    if (s.MusicOn == 1) platform::ui().PlayMusic(s.MusicPath + "32.MP3");
}

// Enter presses the Yes button wherever it is shown.
void NewGameForm::Form_KeyDown(int& keyCode, int shift) {
    if (keyCode != platform::kKeyReturn) return;
    // The key code is cleared even when the Yes button is hidden or disabled, so the caller gets
    // no Enter back in either case.
    keyCode = 0;
    if (YesButton.IsShown() && YesButton.Enabled) YesButton_Click();
}

void NewGameForm::BuildDialogue(int speaker, int page) {
    if (speaker != 1 || page < 1 || page > 8) return;
    const WorldState& w = game().world;
    // The reference card stays in the card window beside its page.
    if (page == 6 && w.ReferenceCard > 0) ShowCard(w.ReferenceCard);
    const auto lines =
        NewGamePageLines(page, game().profile.PlayerName, w.ReferenceCard, w.ReferrerName);
    // The returned array counts from 0 and DialoguePage from 1.
    for (int i = 1; i <= 5; ++i) DialoguePage[i] = lines[i - 1];
    game().world.AreaDialogueState = kPageSteps[page];
}

void NewGameForm::GetReference(const std::string& word) {
    WorldState& w = game().world;
    std::string lower = word;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which accented letters can have as plain char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    w.ReferenceCard = 0;
    for (const ReferenceWord& r : ReferenceWords()) {
        if (lower != r.word) continue;
        w.ReferenceCard = r.card;
        w.ReferrerName = r.referrer;
        return;
    }
}

void NewGameForm::NextPage(int step) {
    // The step is added to the page number: 1 for the next page, 3 to jump from page 4 to page 7.
    DialoguePageNo += step;
    BuildDialogue(1, DialoguePageNo);
    RunDialogueCommands(1);
}

void NewGameForm::DialogueBox_Click() {
    if (game().world.AreaDialogueState != kClickGoesOn) return;
    NextPage(1);
}

void NewGameForm::YesButton_Click() {
    Game& g = game();
    switch (g.world.AreaDialogueState) {
        case kNameEntry:
            // An empty name keeps the window on page 2; a name of spaces alone is accepted.
            if (ReferenceBox.Text.empty()) {
                Announce(0, "Please enter your name in the box.", "Error");
                return;
            }
            g.profile.PlayerName = ReferenceBox.Text;
            break;
        case kReferenceQuestion:
            break;
        case kReferenceEntry:
            // GetReference leaves ReferrerName alone when no word matches, so an earlier referrer
            // is cleared here first.
            g.world.ReferenceCard = 0;
            g.world.ReferrerName.clear();
            GetReference(ReferenceBox.Text);
            break;
        default:
            // On a page that waits for a box click, Yes or Enter must not turn the page.
            return;
    }
    NextPage(1);
}

void NewGameForm::NoButton_Click() {
    WorldState& w = game().world;
    if (w.AreaDialogueState != kReferenceQuestion) return;
    w.ReferenceCard = 0;
    w.ReferrerName.clear();
    // From page 4 this goes to page 7, past the word entry and its reply, with no reference card
    // set.
    NextPage(3);
}

}  // namespace vantor
