#include "world/game_map_form.h"

#include <initializer_list>

#include "app/title_form.h"
#include "board/screen/announce.h"
#include "collection/credits_form.h"
#include "collection/debug_form.h"
#include "collection/deck_form.h"
#include "collection/load_form.h"
#include "collection/password_form.h"
#include "collection/rating_form.h"
#include "collection/restricted_list.h"
#include "collection/save_form.h"
#include "collection/shop_form.h"
#include "collection/status_form.h"
#include "collection/veshka_format.h"
#include "platform/files.h"
#include "platform/road_windows.h"
#include "platform/ui.h"
#include "state/game.h"
#include "world/area_form.h"
#include "world/story_form.h"

namespace vantor {

namespace {

// An unlock flag 11-20 counts only while its companion word holds one of the flag's values.
// The map is stricter than a load about flag 19: only the last stage of its chain counts.
struct Companion {
    int flag;
    int word;
    int value;
    int otherValue;  // a second value that also holds; 0 none
};

constexpr Companion kCompanions[] = {
    {11, 1, kMarkerWord11, 0}, {12, 2, kMarkerWord12, 0},
    {13, 3, kMarkerWord13, 0}, {14, 5, kMarkerWord14, kMarkerWord15},
    {15, 5, kMarkerWord15, 0}, {16, 6, kMarkerWord16, kMarkerWord17},
    {17, 6, kMarkerWord17, 0}, {18, 7, kMarkerWord18, 0},
    {19, 8, kMarkerWord19, 0}, {20, 9, kMarkerWord20, 0},
};

bool Holds(const PlayerProfile& p, const Companion& c) {
    const int word = p.UnlockMarkers[c.word];
    return word == c.value || (c.otherValue != 0 && word == c.otherValue);
}

// The steps at which a chapter of the running storyline begins.
bool AtChapterBoundary(const PlayerProfile& p) {
    if (p.Storyline == 1) return p.StoryStep >= 0 && p.StoryStep <= 90 && p.StoryStep % 10 == 0;
    if (p.Storyline == 2)
        return p.StoryStep >= 2000 && p.StoryStep <= 2170 && p.StoryStep % 10 == 0;
    return false;
}

// The windows the map and the status window open act on the game the map stands for: once the
// player leaves the map, a load there could replace the game under a duel or a chapter, and the
// developer window or a password could show the map again over it. False when one would not
// close: the map is not left then.
bool CloseStatusWindows() {
    bool closed = true;
    for (platform::Form* f : std::initializer_list<platform::Form*>{
             &FormOf<DebugForm>(), &FormOf<DeckForm>(), &FormOf<PasswordForm>(),
             &FormOf<CreditsForm>(), &FormOf<RatingForm>(), &FormOf<SaveForm>(),
             &FormOf<LoadForm>(), &FormOf<StatusForm>()})
        closed = f->Unload() && closed;
    return closed;
}

}  // namespace

GameMapForm::GameMapForm() : Form("GameMapForm") {
    Area1Button.OnClick = [this] { Area1Button_Click(); };
    Area2Button.OnClick = [this] { Area2Button_Click(); };
    Area3Button.OnClick = [this] { Area3Button_Click(); };
    Area4Button.OnClick = [this] { Area4Button_Click(); };
    Area5Button.OnClick = [this] { Area5Button_Click(); };
    Area6Button.OnClick = [this] { Area6Button_Click(); };
    Area7Button.OnClick = [this] { Area7Button_Click(); };
    SideBattleButton.OnClick = [this] { SideBattleButton_Click(); };
    cmdMemorial.OnClick = [this] { cmdMemorial_Click(); };
    cmdStageA.OnClick = [this] { cmdStageA_Click(); };
    cmdStageB.OnClick = [this] { cmdStageB_Click(); };
    cmdStoryStage.OnClick = [this] { cmdStoryStage_Click(); };
    Shop1Button.OnClick = [this] { Shop1Button_Click(); };
    Shop2Button.OnClick = [this] { Shop2Button_Click(); };
    PasswordButton.OnClick = [this] { PasswordButton_Click(); };
    StatusButton.OnClick = [this] { StatusButton_Click(); };
    CreditsButton.OnClick = [this] { CreditsButton_Click(); };
    Command3D2.OnClick = [this] { Command3D2_Click(); };
    cmdIncrease.OnClick = [this] { cmdIncrease_Click(); };
}

void GameMapForm::Design() {
    Caption = kMapCaption;
    Width = 720;
    Height = 520;
    BackColor = platform::kBlack;
    ControlBox = false;
    GameMapPicture.Move(0, 0, 720, 464);
    GameMapPicture.BackColor = platform::kBlack;

    // The stages stand on the map at their places in the city; what the duelist has not
    // earned yet starts hidden.
    struct OnMap {
        platform::CommandButton& button;
        const char* caption;
        int left, top, width;
        bool shown;
    };
    const OnMap stages[] = {
        {Area1Button, "Stage &1", 70, 372, 96, true},
        {Area2Button, "Stage &2", 232, 408, 96, false},
        {Area3Button, "Stage &3", 372, 318, 96, false},
        {Area4Button, "Stage &4", 536, 380, 96, false},
        {Area5Button, "Stage &5", 572, 240, 96, false},
        {Area6Button, "&Final Stage", 300, 40, 120, false},
        {Area7Button, "Secret Stage", 540, 96, 120, false},
        {SideBattleButton, "Side &Battle", 40, 236, 110, false},
        {cmdMemorial, "&Memorial Stage", 40, 96, 140, false},
        {cmdStageA, "Stage A", 220, 176, 96, false},
        {cmdStageB, "Stage B", 400, 176, 96, false},
        {cmdIncrease, "+", 680, 8, 32, false},
    };
    for (const OnMap& s : stages) {
        s.button.Container = &GameMapPicture;
        s.button.Caption = s.caption;
        s.button.Move(s.left, s.top, s.width, 30);
        s.button.Visible = s.shown;
        s.button.SetFont(8, true);
    }

    // The rest of the city's doors in a row beneath the map.
    struct Below {
        platform::CommandButton& button;
        const char* caption;
        int width;
        bool shown;
    };
    const Below doors[] = {
        {Shop1Button, "&Card Shop", 88, true},   {Shop2Button, "Card &Shop", 88, false},
        {PasswordButton, "&Password", 88, true}, {StatusButton, "&Duelist Status", 116, true},
        {CreditsButton, "&Credits", 80, false},  {cmdStoryStage, "Stor&y Stage", 100, false},
        {Command3D2, "&Quit Game", 92, true},
    };
    int left = 8;
    for (const Below& d : doors) {
        d.button.Caption = d.caption;
        d.button.Move(left, 476, d.width, 32);
        d.button.Visible = d.shown;
        d.button.SetFont(8, true);
        left += d.width + 8;
    }
}

void GameMapForm::Form_Load() {
    Game& g = game();
    PlayerProfile& p = g.profile;
    WorldState& w = g.world;
    const Settings& s = g.settings;

    GameMapPicture.Picture = s.CharPicPath + kMapPicture;
    w.CurrentArea = 0;

    Area1Button.Enabled = true;
    Area2Button.Visible = p.DuelistLevel >= 2;
    Area3Button.Visible = p.DuelistLevel >= 3;
    Area4Button.Visible = p.DuelistLevel >= 4;
    Shop2Button.Visible = p.DuelistLevel >= 4;
    Area5Button.Visible = p.DuelistLevel >= 5;

    Area6Button.Visible = p.OppWins[26] + p.OppWins[27] >= 10 && p.ProgressFlags[1] == 0;

    // Flags 11-20 that their companion word no longer vouches for are withdrawn here.
    bool secret = false;
    for (int f = 2; f <= 10; ++f) secret = secret || p.ProgressFlags[f] == 1;
    for (const Companion& c : kCompanions) {
        if (p.ProgressFlags[c.flag] != 1) continue;
        if (Holds(p, c)) {
            secret = true;
        } else {
            p.ProgressFlags[c.flag] = 0;
        }
    }
    Area7Button.Visible = secret;

    if (p.WinCount > 1 && p.WinCount % 7 == 0) w.SideBattleArmed = -1;

    Shop1Button.Visible = true;
    if (p.DuelistLevel < 4) {
        PasswordButton.Visible = false;
        PasswordButton.Enabled = false;
    } else {
        PasswordButton.Enabled = true;
    }

    if (s.MusicOn == 1) platform::ui().PlayMusic(s.MusicPath + "07.MP3");

    CreditsButton.Visible = p.ProgressFlags[1] == 1;

    // With no storyline running, the first unfinished one starts.
    if (p.Storyline == 0) {
        const bool first = StorylineFinished(p, 1);
        if (first && !StorylineFinished(p, 2)) {
            p.Storyline = 2;
            p.StoryStep = 2000;
        }
        if (!first) {
            p.Storyline = 1;
            p.StoryStep = 0;
        }
    }
    cmdStoryStage.Visible = AtChapterBoundary(p);

    cmdMemorial.Visible = p.UnlockMarkers[4] == kMemorialMarker;
    cmdStageA.Visible = p.ProgressFlags[1] == 1;
    cmdStageB.Visible = p.ProgressFlags[1] == 1;
    cmdIncrease.Visible = s.DebugMode > 0;
}

void GameMapForm::Form_Activate() {
    Game& g = game();
    PlayerProfile& p = g.profile;
    WorldState& w = g.world;
    w.StoryDuel = 0;

    // The checks stop at the first deck that breaks the list: it is open in the editor.
    CheckRestrictedList(1);
    for (int deck = 2; deck <= 3; ++deck) {
        if (g.collection.RestrictedDeckFlag) break;
        if (p.DeckSlotUsed[deck] == 1) CheckRestrictedList(deck);
    }

    const bool armed = w.SideBattleArmed == -1;
    SideBattleButton.Visible = armed;
    SideBattleButton.Enabled = armed;

    // The second storyline's closing chapter. The story window is modeless and clears the
    // story state itself at the chapter's end: a story duel hides it on the way.
    if (p.Storyline == 2 && p.StoryStep == 2170) {
        if (!CloseStatusWindows()) return;
        w.StoryDuel = -1;
        Unload();
        FormOf<frmStory>().Show();
        return;
    }

    RandomMessage();
}

void GameMapForm::RandomMessage() {
    Game& g = game();
    g.rng.Randomize();
    if (g.profile.ProgressFlags[20] != 0) return;
    if (g.rng.RandomInt(100) > 5) return;
    Announce(0, kMessageWaiting, "");
    Announce(0, kMessageCode, "");
}

void GameMapForm::OpenStage(int area, int stake) {
    WorldState& w = game().world;
    // Every stage stops the map's music: the Secret and Memorial Stages have no track of their
    // own to replace it.
    if (!CloseStatusWindows()) return;
    platform::ui().StopMusic();
    Hide();
    w.DuelStake = stake;
    w.CurrentArea = area;
    w.AreaSpot = 0;
    FormOf<AreaForm>().Show();
}

void GameMapForm::OpenShop(int shop) {
    if (!CloseStatusWindows()) return;
    game().world.ShopNo = shop;
    platform::ui().StopMusic();
    FormOf<ShopForm>().Show();
    Unload();
}

void GameMapForm::cmdStoryStage_Click() {
    if (CheckVeshkaFormat()) {
        if (!CloseStatusWindows()) return;
        game().world.StoryDuel = -1;
        Unload();
        FormOf<frmStory>().Show();
        return;
    }
    if (!AskYesNo(0,
                  "Deck 1 is not Veshka Format Legal.  Would you like to read about the Veshka "
                  "Format?",
                  "Confirmation"))
        return;
    const std::string path = platform::ResolvePath(platform::AppPath("\\VESHKA.TXT"));
    if (!platform::ui().LaunchEditor(path)) {
        Announce(
            0,
            "No text editor could be started to show VESHKA.TXT. You can open it yourself: " + path,
            "Error");
    }
}

void GameMapForm::PasswordButton_Click() {
    FormOf<PasswordForm>().Show();
}

void GameMapForm::StatusButton_Click() {
    FormOf<StatusForm>().Show();
}

void GameMapForm::CreditsButton_Click() {
    FormOf<CreditsForm>().Show();
}

void GameMapForm::Command3D2_Click() {
    if (!CloseStatusWindows()) return;
    // The game is left: every window of it closes, the reward still offered among them.
    platform::UnloadEveryWindow(this);
    Unload();
    FormOf<TitleForm>().Show();
}

void GameMapForm::cmdIncrease_Click() {
    game().profile.StoryStep += 1;
}

}  // namespace vantor
