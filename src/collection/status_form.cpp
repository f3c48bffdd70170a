/*
 * Shows the player's level, points, duel record and unlocked perks, and leads on to saving,
 * loading, decks, ratings and debugging. Form_Load reads the profile once and writes it into
 * captions and lists. Finished storylines appear in a second list, where a mouse press offers to
 * replay them. Accepting a replay rewrites the story fields of the profile and then reopens the
 * map, so that it starts from the new state.
 */
#include "collection/status_form.h"

#include <cstdint>
#include <string>

#include "board/screen/announce.h"
#include "collection/debug_form.h"
#include "collection/deck_form.h"
#include "collection/levels.h"
#include "collection/load_form.h"
#include "collection/rating_form.h"
#include "collection/save_form.h"
#include "state/game.h"
#include "state/save_format.h"
#include "world/game_map_form.h"

namespace vantor {

using platform::Tw;

namespace {

constexpr uint32_t kGrey = 0x808080;
constexpr int kPasswordLevel = 4;
constexpr int kRareCardsLevel = 8;

// The two words are values of the profile's story marker: one for a storyline that is finished,
// one for a storyline set to be replayed. firstStep is the story step a replay begins at.
struct StorylineRow {
    const char* title;
    int finished;
    int replay;
    int firstStep;
};

// Row 0 is a filler, so that storyline k, its row here and StoryMarkers[k] share one index;
// callers use 1 and 2.
const StorylineRow kStorylines[3] = {
    {"", 0, 0, 0},
    {kStoryline1Title, kStory1Finished, kStory1Replay, 0},
    {kStoryline2Title, kStory2Finished, kStory2Replay, 2000},
};

// The replay word counts as finished too, so a storyline stays in the list while it is being
// played again.
bool Finished(int k) {
    const int word = game().profile.StoryMarkers[k];
    return word == kStorylines[k].finished || word == kStorylines[k].replay;
}

}  // namespace

StatusForm::StatusForm() : Form("StatusForm") {
    SaveButton.OnClick = [this] { SaveButton_Click(); };
    DecksButton.OnClick = [this] { DecksButton_Click(); };
    LoadButton.OnClick = [this] { LoadButton_Click(); };
    CheatButton.OnClick = [this] { CheatButton_Click(); };
    CloseButton.OnClick = [this] { CloseButton_Click(); };
    StatsPanel.OnClick = [this] { StatsPanel_Click(); };
    lstStoryFinished.OnMouseDown = [this](int b, int s, int x, int y) {
        lstStoryFinished_MouseDown(b, s, x, y);
    };
}

void StatusForm::Design() {
    Width = Tw(6930);
    Height = Tw(6045);
    BackColor = platform::kBlack;
    ControlBox = false;
    const struct {
        platform::Label& label;
        int left, top, width;
        bool centred;
    } panels[] = {
        {DuelLevelPanel, 600, 120, 2055, true}, {DuelPointsPanel, 600, 720, 2055, true},
        {Panel3D3, 600, 1320, 2055, false},     {TotalBattlesPanel, 4200, 120, 1935, true},
        {StatsPanel, 4200, 720, 1935, true},    {DrawsPanel, 4200, 1320, 1935, true},
    };
    for (const auto& p : panels) {
        p.label.Move(Tw(p.left), Tw(p.top), Tw(p.width), Tw(495));
        p.label.SetFont(8, true);
        p.label.BackColor = kGrey;
        p.label.ForeColor = platform::kWhite;
        if (p.centred) p.label.Alignment = platform::Align::Center;
    }
    DrawsPanel.Caption = "(Click above to see your Duel Record.)";
    for (auto* list : {&StatusList, &lstStoryFinished}) {
        list->SetFont(8, true);
        list->BackColor = platform::kBlack;
        list->ForeColor = platform::kWhite;
    }
    StatusList.Move(Tw(600), Tw(1920), Tw(5535), Tw(1035));
    // The perk list is for reading only; lstStoryFinished stays enabled because it has to receive
    // mouse presses.
    StatusList.Enabled = false;
    lstStoryFinished.Move(Tw(600), Tw(3120), Tw(5535), Tw(840));
    const struct {
        platform::CommandButton& button;
        const char* caption;
        int left, top, width;
    } buttons[] = {
        {SaveButton, "&Save", 1080, 4200, 1215},   {DecksButton, "&Decks", 4680, 4200, 1215},
        {LoadButton, "&Load", 1080, 5040, 1215},   {CheatButton, "Debug", 2880, 5040, 1095},
        {CloseButton, "&Close", 4680, 5040, 1215},
    };
    // The & in a caption marks the letter that follows as the button's access key.
    for (const auto& b : buttons) {
        b.button.Caption = b.caption;
        b.button.Move(Tw(b.left), Tw(b.top), Tw(b.width), Tw(495));
        b.button.SetFont(8, true);
    }
}

void StatusForm::Form_Load() {
    Game& g = game();
    const PlayerProfile& p = g.profile;
    CheatButton.Visible = g.settings.DebugMode > 0;
    g.effects.PickResult2 = 0;
    Caption = p.PlayerName + "'s Duelist Statistics";
    const int level = p.DuelistLevel;
    // Reads as level, then total points over the next level's threshold. The total is a separate
    // field from DuelPoints, the balance the shop takes its prices from.
    DuelLevelPanel.Caption = "Duelist Level: " + std::to_string(level) + " (" +
                             std::to_string(p.TotalDuelPoints) + "/" +
                             std::to_string(NextLevelThreshold(level)) + ")";
    DuelPointsPanel.Caption = "Duel Points: \r\n" + std::to_string(p.DuelPoints);
    const int32_t duels = static_cast<int32_t>(p.WinCount) + p.LossCount + p.DrawCount;
    TotalBattlesPanel.Caption = "Total Duels: \r\n" + std::to_string(duels);
    StatsPanel.Caption = "\r\n" + std::to_string(p.WinCount) + " / " + std::to_string(p.LossCount) +
                         " / " + std::to_string(p.DrawCount);

    StatusList.Clear();
    // Emptied first, because the tests below write only the lines the level has earned.
    PerkLines.fill("");
    if (level >= 1) PerkLines[1] = "One copy of a card per deck";
    if (level >= 2) PerkLines[1] = "Two copies of a card per deck";
    if (level >= kThreeCopiesLevel) PerkLines[1] = "Three copies of a card per deck";
    if (level >= kPasswordLevel) PerkLines[2] = "Password mode is unlocked";
    if (level >= kRareCardsLevel)
        PerkLines[3] = "Increased chance for getting rare cards from opponent";
    // Six rows are added whatever the level, the unearned ones blank, so a perk keeps its row as
    // the level rises.
    for (int row = 1; row <= 6; ++row) StatusList.AddItem(PerkLines[row]);

    lstStoryFinished.Clear();
    // Hidden until the loop finds a finished storyline, so a new player sees no empty box.
    lstStoryFinished.Visible = false;
    for (int k : {1, 2}) {
        if (!Finished(k)) continue;
        lstStoryFinished.Visible = true;
        lstStoryFinished.AddItem(std::string(kStorylines[k].title) + " Storyline Finished");
    }
}

void StatusForm::SaveButton_Click() {
    FormOf<SaveForm>().Show();
}

void StatusForm::DecksButton_Click() {
    FormOf<DeckForm>().Show();
}

void StatusForm::LoadButton_Click() {
    FormOf<LoadForm>().Show();
    // Closing this form means its next opening runs Form_Load again and takes its figures from the
    // profile of that moment.
    Unload();
}

void StatusForm::StatsPanel_Click() {
    FormOf<RatingForm>().Show();
}

void StatusForm::CheatButton_Click() {
    // Tests the setting again although Form_Load hides the button, since the setting may have
    // changed while the form was open.
    if (game().settings.DebugMode > 0) FormOf<DebugForm>().Show();
}

void StatusForm::lstStoryFinished_MouseDown(int button, int shift, int x, int y) {
    // The pressed row is not looked at: storylines 1 and 2 are offered in turn, and Replay itself
    // passes over one that does not qualify.
    for (int k : {1, 2}) Replay(k);
}

void StatusForm::Replay(int k) {
    PlayerProfile& p = game().profile;
    const StorylineRow& s = kStorylines[k];
    const int word = p.StoryMarkers[k];
    // A finished storyline can be replayed at once, one already marked for replay only while no
    // storyline is running. After a replay of storyline 2 is accepted, Storyline is 2, so another
    // press does not offer it again until the field is back at 0.
    if (!(word == s.finished || (word == s.replay && p.Storyline == 0))) return;
    const std::string question =
        std::string("Would you like to replay the [") + s.title + "] storyline?";
    if (!AskYesNo(0, question, "Confirmation")) return;
    p.StoryMarkers[k] = s.replay;
    p.Storyline = k;
    // Storyline 1 restarts at step 0 and storyline 2 at step 2000, as given in the table.
    p.StoryStep = s.firstStep;
    auto& map = FormOf<GameMapForm>();
    // The story fields are set before this, and the map is unloaded so that showing it loads it
    // afresh with them; Show alone would leave an open map as it was.
    map.Unload();
    map.Show();
    // Showing the map puts it in front, so this form is shown once more afterwards.
    Show();
}

}  // namespace vantor
