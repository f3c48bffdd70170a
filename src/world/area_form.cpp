/*
 * Runs the area window as a small state machine over AreaDialogueState, which gives the buttons
 * their meaning at each click: 0 walks on, 1 answers a duelist's offer, 2 answers a trade, 3 and 4
 * follow a duel, and 5 goes to the deck choice by a click on the text. BuildAreaScene fills the
 * window and the world cells for the duelist met, and the handlers act on those cells. The map and
 * this window take turns: loading this one unloads the map, and unloading it brings the map back
 * unless it is already up.
 */
#include "world/area_form.h"

#include <string>

#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/windows/duel_side_forms.h"
#include "collection/credits_form.h"
#include "collection/packs.h"
#include "collection/trades.h"
#include "duel/turn/turn_flow.h"
#include "platform/ui.h"
#include "state/game.h"
#include "world/area_scenes.h"
#include "world/dialogue_commands.h"
#include "world/game_map_form.h"

namespace vantor {

namespace {

const char* AreaCaption(int area) {
    static const char* const kCaptions[] = {"",
                                            "Stage 1",
                                            "Stage 2",
                                            "Stage 3",
                                            "Stage 4",
                                            "Stage 5",
                                            "Stage 6 -- The Final Stage",
                                            "The Secret Stage!",
                                            "The Side Battle",
                                            "Memorial Stage",
                                            "Stage A",
                                            "Stage B"};
    // The range is tested first, so area 0 (no area) and numbers past the table give an empty
    // caption.
    return area >= 1 && area <= 11 ? kCaptions[area] : "";
}

// Areas 7-11 have no track of their own.
const char* AreaTrack(int area) {
    static const char* const kTracks[] = {"",       "07.MP3", "06.MP3", "27.MP3",
                                          "11.MP3", "16.MP3", "19.MP3"};
    return area >= 1 && area <= 6 ? kTracks[area] : "";
}

// Here the opponent is drawn at random and there is nowhere to walk, so the arrows stay off.
constexpr int kSideBattle = 8;

}  // namespace

AreaForm::AreaForm() : Form("AreaForm") {}

void AreaForm::Design() {
    Caption = "Area";
    Width = 480;
    Height = 411;
    BackColor = platform::kBlack;
    ControlBox = false;
    // Centred: (480 - 144) / 2 = 168. The button row below keeps gaps of 8 and spans 16 to 464, as
    // the dialogue box does.
    CharacterPictureBox.Move(168, 8, 144, 160);
    CharacterPictureBox.BackColor = platform::kBlack;
    DialogueBox.Move(16, 176, 448, 170);
    DialogueBox.BackColor = platform::kBlack;
    DialogueBox.ForeColor = platform::kWhite;
    DialogueBox.Border = true;
    DialogueBox.SetFont(10, true);
    LeftButton.Caption = "<<";
    LeftButton.Move(16, 362, 57, 33);
    YesButton.Caption = "Walk Around";
    YesButton.Move(81, 362, 113, 33);
    NoButton.Caption = "To Map";
    NoButton.Move(202, 362, 113, 33);
    MiscButton.Move(323, 362, 76, 33);
    RightButton.Caption = ">>";
    RightButton.Move(407, 362, 57, 33);
    for (platform::CommandButton* b :
         {&LeftButton, &YesButton, &NoButton, &MiscButton, &RightButton})
        b->SetFont(8, true);
    DialogueBox.OnClick = [this] { DialogueBox_Click(); };
    YesButton.OnClick = [this] { YesButton_Click(); };
    NoButton.OnClick = [this] { NoButton_Click(); };
    MiscButton.OnClick = [this] { MiscButton_Click(); };
    LeftButton.OnClick = [this] { LeftButton_Click(); };
    RightButton.OnClick = [this] { RightButton_Click(); };
}

void AreaForm::Form_Load() {
    WorldState& w = game().world;
    // State and buttons are reset before the scene is built, because BuildAreaScene may set the
    // state to 1 and turn the blank button into Trade. A reset after it would wipe out that offer.
    w.AreaDialogueState = 0;
    FormOf<GameMapForm>().Unload();
    YesButton.Enabled = true;
    YesButton.Caption = "Walk Around";
    NoButton.Enabled = true;
    NoButton.Caption = "To Map";
    MiscButton.Enabled = false;
    MiscButton.Caption = "";
    // To Map comes back with the click after the duel, or when the duelist's resources fail to
    // load.
    if (w.CurrentArea == kSideBattle) {
        LeftButton.Enabled = false;
        RightButton.Enabled = false;
        NoButton.Enabled = false;
        MiscButton.Enabled = false;
    }
    // Shown first by the end of a duel it did not start, the area keeps that duel's opponent
    // for the booking that follows.
    if (Duel().DuelResult == kDuelRunning) BuildAreaScene(1);
    Caption = AreaCaption(w.CurrentArea);
    if (game().settings.MusicOn == 1) PlayAreaMusic();
}

void AreaForm::PlayAreaMusic() {
    // For an area without a track the music player is not called at all, so it is left as it was.
    const char* track = AreaTrack(game().world.CurrentArea);
    if (*track != '\0') platform::ui().PlayMusic(game().settings.MusicPath + track);
}

// Ends a trade, whether taken or refused to the last offer. State 0 is what keeps a second Yes
// from repeating the trade: it walks on instead.
void AreaForm::BackToWalking() {
    YesButton.Caption = "Walk Around";
    YesButton.Enabled = true;
    NoButton.Caption = "To Map";
    MiscButton.Caption = "";
    MiscButton.Enabled = false;
    game().world.AreaDialogueState = 0;
}

void AreaForm::GoToMap() {
    WorldState& w = game().world;
    // Spot 0 means no spot entered yet, so the next area starts at its first spot.
    w.AreaSpot = 0;
    w.CurrentArea = 0;
    w.AreaDialogueState = 0;
    w.SideBattleArmed = 0;
    Hide();
    Unload();
}

// Yes walks on, accepts the duel or accepts the trade, depending on the state. In the states after
// a duel it does nothing; there the dialogue box leads on.
void AreaForm::YesButton_Click() {
    WorldState& w = game().world;
    PlayerProfile& p = game().profile;
    switch (w.AreaDialogueState) {
        case 0:
            BuildAreaScene(1);
            break;
        case 1:
            platform::ui().StopMusic();
            Hide();
            FormOf<SelectDeckForm>().Show();
            break;
        case 2:
            p.OwnedCopies[w.TradeGiveCard] -= 1;
            ShowCard(w.TradeGetCard);
            Announce(0, "You received this card!", "Trade");
            ShowCard(0);
            p.OwnedCopies[w.TradeGetCard] += 1;
            DialogueBox.Caption = "(The trade has been completed!  Your partner leaves.)";
            BackToWalking();
            break;
        default:
            break;
    }
}

void AreaForm::NoButton_Click() {
    WorldState& w = game().world;
    // The caption is tested before the state: while the button reads To Map it leaves the area,
    // whatever the state.
    if (NoButton.Caption == "To Map") {
        GoToMap();
        return;
    }
    if (w.AreaDialogueState == 2) {
        // Offers run from 1 to 5. Refusing number 4 still brings number 5; refusing number 5 ends
        // the trade and sets the number back to 0.
        if (w.TradeOfferNo > 4) {
            w.TradeOfferNo = 0;
            DialogueBox.Caption = "The duelist leaves.";
            BackToWalking();
        } else {
            ShowCard(0);
            w.TradeOfferNo += 1;
            OfferTrade(w.TradeOfferNo);
        }
    } else if (w.AreaDialogueState == 1) {
        DialogueBox.Caption.clear();
        for (int i = 1; i <= 5; ++i) DialogueBox.Caption += w.DialogueSet4[i];
        YesButton.Caption = "Walk Around";
        YesButton.Enabled = true;
        NoButton.Caption = "To Map";
        w.AreaDialogueState = 0;
    }
}

void AreaForm::MiscButton_Click() {
    WorldState& w = game().world;
    // After a declined duel the button can still read Trade although the state is 0; such a click
    // is ignored.
    if (w.AreaDialogueState != 1) return;
    w.TradeOfferNo = 1;
    DialogueBox.Caption.clear();
    // The five lines may mix text and commands: a trade command opens the first offer, a no-trade
    // command is left out of the text, and other lines are appended in order.
    for (int i = 1; i <= 5; ++i) {
        const std::string line = w.DialogueSet5[i];
        if (IsCommand(line, dialogue::kTrade))
            OfferTrade(w.TradeOfferNo);
        else if (!IsCommand(line, dialogue::kNoTrade))
            DialogueBox.Caption += line;
    }
}

void AreaForm::LeftButton_Click() {
    // Enabled before the scene is built, so that whatever the scene sets afterwards stands.
    YesButton.Enabled = true;
    BuildAreaScene(-1);
}

void AreaForm::RightButton_Click() {
    YesButton.Enabled = true;
    BuildAreaScene(1);
}

void AreaForm::TheEnding() {
    WorldState& w = game().world;
    YesButton.Enabled = false;
    NoButton.Enabled = false;
    MiscButton.Enabled = false;
    Hide();
    w.CurrentArea = 0;
    w.AreaSpot = 0;
    w.AreaDialogueState = 0;
    w.SideBattleArmed = 0;
    GameMapForm& map = FormOf<GameMapForm>();
    // Unloaded and shown again so that the map loads with the area already 0. It must be up before
    // this window unloads, or Form_Unload would show it itself, after the credits.
    map.Unload();
    map.Show();
    FormOf<CreditsForm>().Show();
    Unload();
}

void AreaForm::Rewards() {
    WorldState& w = game().world;
    const int wins = game().profile.WinCount;
    if (w.CurrentArea == kSideBattle)
        AwardRandomCards();
    else
        RollWinCards();
    if (wins == 10) {
        OpenAreaPack(2);
    } else if (wins > 0) {
        if (wins % 50 == 0) {
            Announce(0, "You've won a Promo Edition pack!", "Bonus Pack");
            OpenAreaPack(2);
        }
        if (wins % 40 == 0) {
            Announce(0, "You've won a Special Edition pack!", "Bonus Pack");
            OpenAreaPack(3);
        }
        if (wins % 20 == 0) {
            Announce(0, "You've won a Ryz Edition pack!", "Bonus Pack");
            OpenAreaPack(1);
        }
    }
}

void AreaForm::DialogueBox_Click() {
    WorldState& w = game().world;
    switch (w.AreaDialogueState) {
        case 3:
            if (w.CurrentOpponent == 28 && game().profile.ProgressFlags[1] == 1 &&
                w.CurrentArea == 6) {
                // The ending unloads this window, so the click must stop here and not go on to the
                // rewards.
                TheEnding();
                return;
            }
            // The state moves on first: the reward windows may be closed before this returns.
            w.AreaDialogueState = 0;
            Rewards();
            [[fallthrough]];
        case 4:
            YesButton.Enabled = true;
            NoButton.Enabled = true;
            LeftButton.Enabled = true;
            RightButton.Enabled = true;
            MiscButton.Enabled = false;
            YesButton.Caption = "Walk Around";
            NoButton.Caption = "To Map";
            MiscButton.Caption = "";
            // After a Side Battle only To Map is left: one visit gives one duel.
            if (w.CurrentArea == kSideBattle) {
                YesButton.Enabled = false;
                LeftButton.Enabled = false;
                RightButton.Enabled = false;
            }
            w.AreaDialogueState = 0;
            break;
        // The duel cannot be declined by this path: a click on the text goes straight to the deck
        // choice, as Yes does in state 1.
        case 5:
            platform::ui().StopMusic();
            Hide();
            w.AreaDialogueState = 0;
            FormOf<SelectDeckForm>().Show();
            break;
        default:
            break;
    }
}

void AreaForm::Form_Unload(int& cancel) {
    GameMapForm& map = FormOf<GameMapForm>();
    // GoToMap relies on this to bring the map up; TheEnding has already shown it.
    if (!map.Loaded()) map.Show();
}

}  // namespace vantor
