/*
 * Builds the duel board window, starts a duel in it and turns mouse input into calls to the duel
 * routines. The constructor hooks up the handlers, Design places the controls, Form_Load sets up
 * developer controls and music, and Form_Activate loads the decks and opens the first turn. From
 * then on the handlers pass control to the duel code, which works on the same state reached
 * through Duel(). Right presses leave their target in MenuSlot and MenuSide, and the menu commands
 * read it from there. Form_Unload closes the duel's other windows, ends any waiting play and
 * empties the state for the next duel.
 */
#include "board/windows/battle_form.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/windows/duel_side_forms.h"
#include "board/windows/reward_forms.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn_effects/turn_effects.h"
#include "effects/monster/monster_effects.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"
#include "effects/texts/display_form.h"
#include "platform/road_windows.h"
#include "platform/ui.h"
#include "state/game.h"

namespace vantor {

using platform::kLeftButton;
using platform::kRightButton;

namespace {

// Left edges of the five zone columns, 64 pixels apart, so frames 57 wide leave a gap of 7. The
// fifth column ends at 368 + 57 = 425, just short of the white lines at 432.
constexpr int kZoneX[5] = {112, 176, 240, 304, 368};

void BoldFont(platform::Control& c, int size = 8) {
    c.SetFont(size, true);
}

// A captionless black frame of zone size holding a picture of card size; the rows of zones
// are 80 pixels apart.
void ZoneFrame(platform::Frame& frame, platform::PictureBox& pic, int x, int y) {
    frame.Caption.clear();
    frame.BackColor = platform::kBlack;
    frame.Move(x, y, 57, 80);
    // The picture is placed relative to its frame, so the frame must be its Container. Across, 8 +
    // 41 + 8 fills the 57 pixels of the frame; down, 12 + 57 leaves 11 of the 80 below the
    // picture.
    pic.Container = &frame;
    pic.Move(8, 12, 41, 57);
    pic.Border = true;
    pic.BackColor = platform::kBlack;
    pic.Stretch = true;
}

void DevButton(platform::CommandButton& b, const char* caption, int y) {
    b.Caption = caption;
    b.Move(8, y, 89, 25);
    BoldFont(b);
}

// Each of the board's commands ends with the play it leaves under way waiting for something.
template <class F>
auto Checked([[maybe_unused]] const char* road, F command) {
#if VANTOR_CHECK_CELLS
    // The wrapper takes whatever arguments the event brings, so one template serves both the
    // clicks without arguments and the mouse presses with four. It keeps only the pointer to the
    // road name, which must therefore outlive the handler; the string literals passed by the
    // constructor do.
    return [road, command](auto... args) {
        command(args...);
        ExpectPlayWaits(road);
    };
#else
    // Without the check the command itself becomes the handler, with no wrapper around it, and the
    // road name goes unused.
    return command;
#endif
}

}  // namespace

// The handlers capture this, so they belong to this one form object and must not outlive it. A new
// control that starts or ends a play should go through Checked like its neighbours, with its own
// handler name as the road.
BattleForm::BattleForm() : Form("BattleForm") {
    PlayButton.OnClick = Checked("PlayButton_Click", [this] { PlayButton_Click(); });
    PlayButton2.OnClick = Checked("PlayButton2_Click", [this] { PlayButton2_Click(); });
    DoneButton.OnClick = Checked("DoneButton_Click", [this] { DoneButton_Click(); });
    LeftCardButton.OnClick = Checked("LeftCardButton_Click", [this] { LeftCardButton_Click(); });
    RightCardButton.OnClick = Checked("RightCardButton_Click", [this] { RightCardButton_Click(); });
    Command3.OnClick = Checked("Command3_Click", [this] { Command3_Click(); });
    cmdCancel.OnClick = Checked("cmdCancel_Click", [this] { cmdCancel_Click(); });
    ListDeckButton.OnClick = Checked("ListDeckButton_Click", [this] { ListDeckButton_Click(); });
    QuitGameButton.OnClick = Checked("QuitGameButton_Click", [this] { QuitGameButton_Click(); });
    cmdQuickWin.OnClick = Checked("cmdQuickWin_Click", [this] { cmdQuickWin_Click(); });
    oppMonsterCmd.OnClick = Checked("oppMonsterCmd_Click", [this] { oppMonsterCmd_Click(); });
    playerMonsterCmd.OnClick =
        Checked("playerMonsterCmd_Click", [this] { playerMonsterCmd_Click(); });
    YourLPPanel.OnClick = Checked("YourLPPanel_Click", [this] { YourLPPanel_Click(); });
    // The index is captured by value, so each picture keeps its own number from 0 to 4 after the
    // loop has ended. Of the four mouse values only the first, the button, is passed on.
    for (int i = 0; i < 5; ++i) {
        YourMonPic[i].OnMouseDown =
            Checked("YourMonPic_MouseDown",
                    [this, i](int b, int, int, int) { YourMonPic_MouseDown(i, b); });
        OppMonPic[i].OnMouseDown = Checked(
            "OppMonPic_MouseDown", [this, i](int b, int, int, int) { OppMonPic_MouseDown(i, b); });
        YourMTPic[i].OnMouseDown = Checked(
            "YourMTPic_MouseDown", [this, i](int b, int, int, int) { YourMTPic_MouseDown(i, b); });
        OppMTPic[i].OnMouseDown = Checked(
            "OppMTPic_MouseDown", [this, i](int b, int, int, int) { OppMTPic_MouseDown(i, b); });
        YourMonStatPanel[i].OnMouseDown =
            Checked("YourMonStatPanel_MouseDown",
                    [this, i](int b, int, int, int) { YourMonStatPanel_MouseDown(i, b); });
    }
    FieldCardPic.OnMouseDown = Checked("FieldCardPic_MouseDown",
                                       [this](int b, int, int, int) { FieldCardPic_MouseDown(b); });
    PictureBox.OnMouseDown =
        Checked("PictureBox_MouseDown", [this](int b, int, int, int) { PictureBox_MouseDown(b); });
    picYourDeck.OnClick = Checked("picYourDeck_Click", [this] { picYourDeck_Click(); });
    picYourCemetery.OnMouseDown =
        Checked("picYourCemetery_MouseDown",
                [this](int b, int, int, int) { picYourCemetery_MouseDown(b); });
    picOppCemetery.OnMouseDown = Checked(
        "picOppCemetery_MouseDown", [this](int b, int, int, int) { picOppCemetery_MouseDown(b); });
    picYourRemoved.OnMouseDown = Checked(
        "picYourRemoved_MouseDown", [this](int b, int, int, int) { picYourRemoved_MouseDown(b); });
    picOppRemoved.OnMouseDown = Checked(
        "picOppRemoved_MouseDown", [this](int b, int, int, int) { picOppRemoved_MouseDown(b); });
    picYourFusion.OnMouseDown = Checked(
        "picYourFusion_MouseDown", [this](int b, int, int, int) { picYourFusion_MouseDown(b); });

    // The entries hang under four top-level menus, one for each kind of zone that opens a menu.
    // MenuBar must hold all four, because Design hides the menus by walking through it. These
    // commands are hooked up without Checked.
    mnuPlayerMon.Add(mnuPlayerChangeMode);
    mnuPlayerMon.Add(mnuPlayerDisplay);
    mnuOppMon.Add(mnuOppDisplay);
    mnuPlayerMT.Add(mnuPlayerMTDisplay);
    mnuOppMT.Add(mnuOppMTDisplay);
    MenuBar = {&mnuPlayerMon, &mnuOppMon, &mnuPlayerMT, &mnuOppMT};
    mnuPlayerChangeMode.OnClick = [this] { mnuPlayerChangeMode_Click(); };
    mnuPlayerDisplay.OnClick = [this] { mnuPlayerDisplay_Click(); };
    mnuOppDisplay.OnClick = [this] { mnuOppDisplay_Click(); };
    mnuPlayerMTDisplay.OnClick = [this] { mnuPlayerMTDisplay_Click(); };
    mnuOppMTDisplay.OnClick = [this] { mnuOppMTDisplay_Click(); };
}

// Lays the board out in fixed pixels, the opponent's half above and the player's below. From top
// to bottom come the opponent's Magic/Trap zones at 0 and Monster zones at 80, then the text boxes
// in the middle, then the player's Monster zones at 328 and Magic/Trap zones at 408. Moving one
// row means checking its neighbours by hand, since nothing here is computed from the window size.
void BattleForm::Design() {
    Caption = "Vantor! Trelvane";
    Width = 790;
    Height = 556;
    BackColor = platform::kBlack;
    ControlBox = false;

    for (int i = 0; i < 5; ++i) {
        ZoneFrame(OppMTFrame[i], OppMTPic[i], kZoneX[i], 0);
        ZoneFrame(OppMonFrame[i], OppMonPic[i], kZoneX[i], 80);
        ZoneFrame(YourMonFrame[i], YourMonPic[i], kZoneX[i], 328);
        ZoneFrame(YourMTFrame[i], YourMTPic[i], kZoneX[i], 408);
        for (platform::Label* stat : {&OppMonStatPanel[i], &YourMonStatPanel[i]}) {
            stat->BackColor = platform::kBlack;
            stat->ForeColor = platform::kWhite;
            stat->Alignment = platform::Align::Center;
            BoldFont(*stat, 10);
        }
        // The value panels lie on the inner side of the monster rows. The opponent's start at 176,
        // below frames that end at 80 + 80 = 160; the player's end at 296 + 25 = 321, above frames
        // that start at 328.
        OppMonStatPanel[i].Move(kZoneX[i], 176, 57, 25);
        YourMonStatPanel[i].Move(kZoneX[i], 296, 57, 25);
    }
    ZoneFrame(OppCemeteryFrame, picOppCemetery, 440, 0);
    ZoneFrame(OppRemovedFrame, picOppRemoved, 504, 0);
    ZoneFrame(OppDeckFrame, picOppDeck, 440, 80);
    ZoneFrame(OppFusionFrame, picOppFusion, 504, 80);
    ZoneFrame(YourDeckFrame, picYourDeck, 440, 328);
    ZoneFrame(YourFusionFrame, picYourFusion, 504, 328);
    ZoneFrame(YourCemeteryFrame, picYourCemetery, 440, 408);
    ZoneFrame(YourRemovedFrame, picYourRemoved, 504, 408);
    // The field card stands in the left column, from 200 to 280, between the developer buttons at
    // 168 and 288.
    ZoneFrame(FieldCardFrame, FieldCardPic, 24, 200);

    // Both boxes are locked, so the program writes into them and the player can only read and
    // scroll.
    for (platform::TextBox* box : {&Text1, &DialogueBox}) {
        box->MultiLine = true;
        box->Locked = true;
        box->ScrollBars = true;
        BoldFont(*box);
    }
    Text1.Move(112, 208, 465, 33);
    DialogueBox.Move(112, 248, 465, 33);

    // Both Life Point panels share this layout and differ only in heading, design text and height
    // on the board. The design text is a placeholder: Form_Activate calls ShowLifePoints once the
    // duel has been set up.
    auto lpFrame = [](platform::Frame& f, platform::Label& panel, const char* caption,
                      const char* design, int y) {
        f.Caption = caption;
        f.BackColor = platform::kBlack;
        f.ForeColor = platform::kWhite;
        f.Move(8, y, 89, 57);
        f.SetFont(8, true);
        panel.Container = &f;
        panel.Move(8, 20, 73, 29);
        panel.Caption = design;
        panel.BackColor = platform::kWhite;
        panel.ForeColor = platform::kBlack;
        panel.Alignment = platform::Align::Center;
        panel.Border = true;
        panel.SetFont(12, true);
    };
    lpFrame(OppLPFrame, OppLPPanel, "Opponent LP:", "Opp LP", 96);
    lpFrame(YourLPFrame, YourLPPanel, "Your LP:", "Your LP", 328);
    DevButton(oppMonsterCmd, "oppMon", 168);
    DevButton(playerMonsterCmd, "playerMon", 288);
    DevButton(ListDeckButton, "List Deck", 400);
    DevButton(QuitGameButton, "Quit Game", 448);
    DevButton(cmdQuickWin, "Quick Win", 496);

    lblDebugCount.Move(112, 496, 97, 33);
    lblDebugCount.BackColor = platform::kBlack;
    lblDebugCount.ForeColor = platform::kWhite;
    BoldFont(lblDebugCount);
    Command3.Caption = "Duel Statistics";
    Command3.Move(216, 496, 145, 33);
    BoldFont(Command3);
    cmdCancel.Caption = "Cancel Effect";
    cmdCancel.Move(376, 496, 145, 33);
    // The button starts hidden. Its click gives up the waiting play through DropPlay.
    cmdCancel.Visible = false;
    BoldFont(cmdCancel);

    CardNamePanel.Caption = "Monster Name";
    CardNamePanel.Move(592, 8, 178, 41);
    CardNamePanel.BackColor = platform::kBlack;
    CardNamePanel.ForeColor = platform::kWhite;
    CardNamePanel.Alignment = platform::Align::Center;
    BoldFont(CardNamePanel, 12);
    HandFrame.Caption.clear();
    HandFrame.BackColor = platform::kBlack;
    HandFrame.Move(592, 52, 178, 253);
    PictureBox.Container = &HandFrame;
    PictureBox.Move(8, 12, 161, 233);
    PictureBox.BackColor = platform::kBlack;
    PictureBox.Stretch = true;
    LeftCardButton.Caption = "<<";
    LeftCardButton.Move(592, 312, 89, 25);
    RightCardButton.Caption = ">>";
    RightCardButton.Move(681, 312, 89, 25);
    PlayButton.Caption = "Play Card";
    PlayButton.Move(592, 344, 178, 29);
    PlayButton2.Caption = "Place Card";
    PlayButton2.Move(592, 376, 178, 29);
    PhaseFrame.Caption = "Current Phase:";
    PhaseFrame.BackColor = platform::kBlack;
    PhaseFrame.ForeColor = platform::kWhite;
    PhaseFrame.Move(592, 412, 178, 61);
    CurrentPhasePanel.Container = &PhaseFrame;
    CurrentPhasePanel.Caption = "Phase Name";
    CurrentPhasePanel.Move(8, 20, 162, 33);
    CurrentPhasePanel.BackColor = platform::kBlack;
    CurrentPhasePanel.ForeColor = platform::kWhite;
    CurrentPhasePanel.Alignment = platform::Align::Center;
    BoldFont(CurrentPhasePanel, 12);
    DoneButton.Caption = "Done";
    DoneButton.Move(592, 480, 178, 41);
    // Buttons and a frame are different types, so each pointer is cast to the common base Control
    // to let one list hold them all. Form_Load uses the same device for the developer controls.
    for (platform::Control* c : {static_cast<platform::Control*>(&LeftCardButton),
                                 static_cast<platform::Control*>(&RightCardButton),
                                 static_cast<platform::Control*>(&PlayButton),
                                 static_cast<platform::Control*>(&PlayButton2),
                                 static_cast<platform::Control*>(&PhaseFrame),
                                 static_cast<platform::Control*>(&DoneButton)}) {
        BoldFont(*c);
    }

    Line1.Move(432, 8, 1, 152);
    Line2.Move(432, 336, 1, 152);
    // The lines are labels one pixel wide whose white background is all that shows.
    for (platform::Label* line : {&Line1, &Line2}) line->BackColor = platform::kWhite;

    mnuPlayerMon.Caption = "mnuPlayerMon";
    mnuPlayerChangeMode.Caption = "Change Mode";
    mnuPlayerDisplay.Caption = "Display";
    mnuOppMon.Caption = "mnuOppMon";
    mnuOppDisplay.Caption = "Display";
    mnuPlayerMT.Caption = "mnuPlayerMT";
    mnuPlayerMTDisplay.Caption = "Display";
    mnuOppMT.Caption = "mnuOppMT";
    mnuOppMTDisplay.Caption = "Display";
    // The menus are hidden as menu bar entries; they open at the mouse through PopupMenu after a
    // right press on a zone.
    for (platform::Menu* m : MenuBar) m->Visible = false;
}

// Prepares a newly loaded board before it is first activated. DuelStarted is cleared only while
// the duel is still running, which lets Form_Activate start it. With a decided result the flag
// keeps its value, so a board whose duel had already started does not deal again.
void BattleForm::Form_Load() {
    auto& g = game();
    const bool developer = g.settings.DebugMode > 0;
    for (platform::Control* c : {static_cast<platform::Control*>(&ListDeckButton),
                                 static_cast<platform::Control*>(&QuitGameButton),
                                 static_cast<platform::Control*>(&cmdQuickWin),
                                 static_cast<platform::Control*>(&lblDebugCount),
                                 static_cast<platform::Control*>(&oppMonsterCmd),
                                 static_cast<platform::Control*>(&playerMonsterCmd)}) {
        c->Visible = developer;
    }
    if (g.duel.DuelResult == kDuelRunning) g.duel.DuelStarted = 0;
    // A board loaded afresh has drawn no pile top yet.
    for (int i = 1; i <= 4; ++i) g.screen.RefreshState[i] = 0;
    // The area picks the track: areas 4 and 5 share one, and in area 6 opponent 28 has a track of
    // its own. Any other area leaves track empty, PlayMusic is not called, and the music is left
    // as it is.
    if (g.settings.MusicOn == 1) {
        std::string track;
        switch (g.world.CurrentArea) {
            case 1:
                track = "21.MP3";
                break;
            case 2:
                track = "03.MP3";
                break;
            case 3:
                track = "10.MP3";
                break;
            case 4:
            case 5:
                track = "19.MP3";
                break;
            case 6:
                track = g.world.CurrentOpponent == 28 ? "VOICE.MP3" : "12.MP3";
                break;
            default:
                break;
        }
        // Without a track the player is handed the bare folder and stays silent.
        if (!track.empty()) platform::ui().PlayMusic(g.settings.MusicPath + track);
    }
}

// Activation can happen many times in one duel, for instance when another window closes and the
// board comes to the front again. DuelStarted lets only the first one through. It is set before
// any other step, so an activation caused by the announcement further down finds the duel started
// and returns.
void BattleForm::Form_Activate() {
    auto& g = game();
    auto& d = g.duel;
    if (d.DuelStarted != 0) return;
    d.DuelStarted = 1;
    // Hand positions count from 1, so the shown card starts at the first one. The index must be
    // set before ShowHandCard reads the hand through it, and the decks must be loaded before
    // StartDuel.
    d.CurrentIndex = 1;
    LoadDuelDecks();
    StartDuel();
    ShowLifePoints();
    ShowHandCard(d.PlayerHand[d.CurrentIndex]);
    RefreshPlayButtons();
    d.Phase = Phase::Draw;
    ShowPhase();
    // The first mover's turn is counted before it begins, on that side's own counter. Only the
    // player's branch draws here, one card, and then refreshes the hand list and writes the log
    // text. The opponent's turn is handed whole to runOpponentTurn, and the lines after the branch
    // run once that call returns.
    d.TurnSide = g.screen.FirstMover;
    if (g.screen.FirstMover == kOpponent) {
        d.OppTurnCount += 1;
        Announce(0, "It is your opponent's turn", "End of Turn");
        runOpponentTurn();
    } else {
        d.PlayerTurnCount += 1;
        DrawCards(kPlayer, 1);
        ShowHandList();
        DialogueBox.Text = "[Draw Phase]: You have drawn " + std::to_string(1) + " card(s).";
    }
    d.AttackDeclared = 0;
    LoadPicture(picYourDeck, SmallCardBack());
    LoadPicture(picOppDeck, SmallCardBack());
    // The Fusion pile shows a card back only when the side has Fusion cards; otherwise it is
    // handed an empty path, which clears the picture. The two decks get their backs without such a
    // test.
    LoadPicture(picYourFusion, d.PlayerFusionCount > 0 ? SmallCardBack() : std::string());
    LoadPicture(picOppFusion, d.OppFusionCount > 0 ? SmallCardBack() : std::string());
}

// Ends the duel together with its window. The order matters: first the other windows close, then
// the waiting play ends, and only then is the state emptied, so neither of them meets half-emptied
// piles. The handler leaves cancel untouched and so does not hold up the close itself.
void BattleForm::Form_Unload(int& cancel) {
    // The board's emptying is the close's own, whoever closes it.
    const CloseOwnRoad closing;
    // Every window the duel opened closes with its board, modal or not: the pick window whose
    // pick decided the duel, the viewers, the statistics, the card window. A window left loaded
    // would not be filled again at its next showing, and would show this duel to the next.
    platform::UnloadWindowsUsedSince(LoadGeneration(), this);
    // The board closes with the duel: its turn and any play still waiting end with it.
    EndDuelCells("the duel board's closing");
    auto& d = Duel();
    d.PickerMode = kPickerPlain;
    d.PlayerHand.Fill(0);
    d.OppHand.Fill(0);
    d.PlayerCemetery.Fill(0);
    d.OppCemetery.Fill(0);
    d.PlayerTurnCount = 0;
    d.OppTurnCount = 0;
    d.DiscardsLeft = 0;
    d.FoundEffect = 0;
    d.PlayerCemeteryCount = 0;
    d.OppCemeteryCount = 0;
    // A Pair is indexed by 1 and 2, not from 0, so both entries are cleared by hand. A new
    // per-duel Pair belongs in this list if its value must not carry over into the next duel.
    for (Pair* p : {&d.DrawVirusA, &d.DrawVirusB, &d.PlayerReviveAtStandby, &d.OppReviveAtStandby,
                    &d.PlayerReviveA, &d.OppReviveA, &d.PlayerReviveB, &d.OppReviveB,
                    &d.PlayerDelayedDiscard, &d.OppDelayedDiscard, &d.PlayerReviveC, &d.OppReviveC,
                    &d.PlayerAtkTotal, &d.OppAtkTotal}) {
        (*p)[1] = 0;
        (*p)[2] = 0;
    }
    d.PlayerSkipDraws = 0;
    d.OppSkipDraws = 0;
    d.PlayerBattleSkips = 0;
    d.OppBattleSkips = 0;
    // The deck counts go back to 40, unlike the hand, Cemetery and removed counts, which go to 0.
    d.PlayerDeckCount = 40;
    d.OppDeckCount = 40;
    d.PlayerRemoved.Fill(0);
    d.OppRemoved.Fill(0);
    d.PlayerRemovedCount = 0;
    d.OppRemovedCount = 0;
    d.PlayerHandCount = 0;
    d.OppHandCount = 0;
    // A CardNo of 0 means that no field card lies on the board; FieldCardPic_MouseDown tests
    // exactly that before it reacts.
    d.FieldCard.CardNo = 0;
    d.FieldCard.Owner = 0;
    d.FieldCard.EffectCode = 0;
    d.FieldCard.Param1 = 0;
    d.FieldCard.Param2 = 0;
    d.FieldCard.Param3 = 0;
    for (int n = 1; n <= 5; ++n) {
        d.PlayerMagicTraps[n].PlacedThisTurn = 0;
        d.OppMagicTraps[n].PlacedThisTurn = 0;
    }
    for (int n = 1; n <= 5; ++n) {
        ClearMonsterSlot(kPlayer, n);
        ClearMonsterSlot(kOpponent, n);
        ClearMagicTrapSlot(kPlayer, n);
        ClearMagicTrapSlot(kOpponent, n);
    }
}

void BattleForm::PlayButton_Click() {
    PlayCardClick();
}

void BattleForm::PlayButton2_Click() {
    PlaceCardClick();
}

void BattleForm::DoneButton_Click() {
    AdvancePhase();
}

// Steps to the previous hand card and wraps at the front: with 5 cards, position 4 goes to 3 and
// position 1 goes to 5. Browsing gives up the waiting play, and this happens before the index
// moves. The play buttons are refreshed last, since they depend on the card now shown.
void BattleForm::LeftCardButton_Click() {
    auto& d = Duel();
    DropPlay();
    d.CurrentIndex = d.CurrentIndex <= 1 ? d.PlayerHandCount : d.CurrentIndex - 1;
    ShowHandCard(d.PlayerHand[d.CurrentIndex]);
    RefreshPlayButtons();
}

void BattleForm::RightCardButton_Click() {
    auto& d = Duel();
    DropPlay();
    // Wraps at the end: with 5 cards, position 5 goes to 1. The test is >= so that an index left
    // beyond a hand that has shrunk also returns to 1.
    d.CurrentIndex = d.CurrentIndex >= d.PlayerHandCount ? 1 : d.CurrentIndex + 1;
    ShowHandCard(d.PlayerHand[d.CurrentIndex]);
    RefreshPlayButtons();
}

void BattleForm::Command3_Click() {
    FormOf<DuelStatsForm>().Show();
}

void BattleForm::cmdCancel_Click() {
    DropPlay();
}

void BattleForm::ListDeckButton_Click() {
    FormOf<DeckListForm>().Show();
}

void BattleForm::QuitGameButton_Click() {
    platform::ui().EndProgram();
}

// Empties the opponent's Life Points and lets the ordinary end check decide, so the duel ends by
// the same road as a normal win. YourLPPanel_Click, in contrast, sets the result directly.
void BattleForm::cmdQuickWin_Click() {
    Duel().OppLP = 0;
    CheckDuelOver();
}

// Serves both developer buttons, which differ only in the side. The typed answer is turned into a
// number and must lie between 1 and kCardCount. The card is entered in CalledCards before
// PlaceMonster runs, so it is already known as an extra copy when it reaches the field.
void BattleForm::PlaceDeveloperMonster(int side) {
    const int card = AnswerValue(platform::ui().InputBox("Choose the Monster."));
    // Only a card number names a card; anything else places nothing.
    if (card < 1 || card > kCardCount) return;
    // A copy new to the duel, called from outside the decks, whatever copies of it are dealt.
    Duel().MonsterEffects.CalledCards.push_back(card);
    PlaceMonster(side, card);
    RefreshBoard(Redraw::MagicTrapZones);
}

void BattleForm::oppMonsterCmd_Click() {
    PlaceDeveloperMonster(kOpponent);
}

void BattleForm::playerMonsterCmd_Click() {
    PlaceDeveloperMonster(kPlayer);
}

// The panel is visible in every duel, so the developer setting is tested here and not by hiding
// the control. The result is set before the board closes, because Board() leaves a board closed
// once its duel is decided. The win window is shown only after Unload: Form_Unload closes the
// windows opened during the duel and would take it along.
void BattleForm::YourLPPanel_Click() {
    if (game().settings.DebugMode <= 0) return;
    Duel().DuelResult = kDuelWon;
    Announce(0, "OMBRAK HAS BEEN SUMMONED!  YOU WIN!", "End");
    Hide();
    Unload();
    FormOf<OmbrakWinForm>().Show();
}

// Control indexes run from 0 to 4 and zones from 1 to 5, hence the + 1 here and in the other zone
// handlers. An empty zone ignores both buttons. MenuSlot and MenuSide must be set before
// PopupMenu, because the chosen command finds its monster through them.
void BattleForm::YourMonPic_MouseDown(int index, int button) {
    auto& d = Duel();
    int n = index + 1;
    if (d.PlayerMonsters[n].CardNumber == 0) return;
    if (button == kLeftButton) {
        OwnMonsterClick(n);
        RefreshMonsterZones();
    } else if (button == kRightButton) {
        d.MenuSlot = n;
        d.MenuSide = 1;
        platform::ui().PopupMenu(mnuPlayerMon);
    }
}

// A left click is passed on even when the zone is empty, and OppMonsterClick decides what it
// means. Only the menu needs a card in the zone.
void BattleForm::OppMonPic_MouseDown(int index, int button) {
    auto& d = Duel();
    int n = index + 1;
    if (button == kLeftButton) {
        OppMonsterClick(n);
    } else if (button == kRightButton && d.OppMonsters[n].CardNumber != 0) {
        d.MenuSlot = n;
        d.MenuSide = 2;
        platform::ui().PopupMenu(mnuOppMon);
    }
}

// Magic/Trap zones are stored in MenuSlot as 6 to 10 to keep them apart from Monster zones 1 to 5:
// zone 3 becomes 8, and the Display command subtracts 5 to get 3 back. MenuSide is 1 for the
// player's card but 0 when the card lying in the zone is of the Monster class.
void BattleForm::YourMTPic_MouseDown(int index, int button) {
    auto& d = Duel();
    int n = index + 1;
    if (button == kLeftButton) {
        OwnMagicTrapClick(n);
    } else if (button == kRightButton && d.PlayerMagicTraps[n].CardNumber != 0) {
        d.MenuSlot = n + 5;
        d.MenuSide = Card(d.PlayerMagicTraps[n].CardNumber).Class == kClassMonster ? 0 : 1;
        platform::ui().PopupMenu(mnuPlayerMT);
    }
}

// Mirrors YourMTPic_MouseDown for the opponent, with 2 as the side. Left clicks reach
// OppMagicTrapClick whether or not a card lies there.
void BattleForm::OppMTPic_MouseDown(int index, int button) {
    auto& d = Duel();
    int n = index + 1;
    if (button == kLeftButton) {
        OppMagicTrapClick(n);
    } else if (button == kRightButton && d.OppMagicTraps[n].CardNumber != 0) {
        d.MenuSlot = n + 5;
        d.MenuSide = Card(d.OppMagicTraps[n].CardNumber).Class == kClassMonster ? 0 : 2;
        platform::ui().PopupMenu(mnuOppMT);
    }
}

// A press with any button names the zone as the menu target without opening a menu. MenuSide stays
// as it was.
void BattleForm::YourMonStatPanel_MouseDown(int index, int button) {
    Duel().MenuSlot = index + 1;
}

// Sends the card whose effect has just been carried out to the player's Cemetery. PlaySource 1
// means it was played from the hand; any other source means it is looked for in the Magic/Trap
// zones. In both cases its present place is asked for anew, and a result of 0 or less sends
// nothing. After the hand branch the first card is shown, since positions may have shifted.
void BattleForm::CompletePlayedCard() {
    auto& d = Duel();
    if (d.PlaySource == 1) {
        // The played card where it lies now; one that has left the hand is not replaced.
        if (const int at = PlayedHandPosition(); at > 0) SendHandCardToCemetery(kPlayer, at);
        d.CurrentIndex = 1;
        ShowHandCard(d.PlayerHand[1]);
    } else if (const int zone = PlayedZoneNow(); zone > 0) {
        // The played card while it stands in its zone; a card brought in since stays.
        int card = d.PlayerMagicTraps[zone].CardNumber;
        ReleaseZoneCard(d.PlayerMagicTraps[zone]);
        SendToCemetery(kPlayer, card);
        RefreshBoard(Redraw::MagicTrapZones);
    }
}

// A left click offers the field card as the target of the armed effect; with no matching code
// armed it does nothing. Zone number 7 stands for the field card in DestroyMagicTrap.
// CompletePlayedCard must run before DropPlay, since it still needs to know which card was played
// and from where. Code 507 sends no played card to the Cemetery here.
void BattleForm::FieldCardPic_MouseDown(int button) {
    auto& d = Duel();
    if (d.FieldCard.CardNo == 0) return;
    if (button == kLeftButton) {
        switch (d.PendingEffect.ArmedCode) {
            case 19_fx:
            case 368_fx:
                DestroyMagicTrap(FieldCardOwner(), 7);
                CompletePlayedCard();
                RefreshBoard();
                DropPlay();
                break;
            case 467_fx:
                // 467 destroys Traps only, and the Field card is a Magic card: the code stays
                // armed for another click.
                Announce(0, "That card is illegal.", "Can't");
                break;
            case 507_fx:
                DestroyMagicTrap(kPlayer, 7);
                DropPlay();
                break;
            default:
                break;
        }
    } else if (button == kRightButton) {
        // Side 0 with slot -1 is the place given for the field card, which lies in none of the
        // numbered zones.
        d.MenuSide = 0;
        d.MenuSlot = -1;
        ShowCardWindow(d.FieldCard.CardNo, {0, -1});
    }
}

// Looks up where the held card lies now and discards that copy. If an effect moved it from
// position 4 to 3, position 3 is sent; if it has left the hand, nothing is. The display returns to
// the first card either way.
void BattleForm::SpendActivatedHandCard(const HeldCard& activated) {
    auto& d = Duel();
    if (const int at = WhereNow(activated); at > 0) SendHandCardToCemetery(kPlayer, at);
    d.CurrentIndex = 1;
    ShowHandCard(d.PlayerHand[1]);
}

// Both buttons show the current hand card in the card window, except that a left press on a card
// with effect 669 offers to activate it. Outside the two Main Phases such a left press does
// nothing at all, while a right press still shows the card. Other mouse buttons and an empty hand
// are ignored.
void BattleForm::PictureBox_MouseDown(int button) {
    auto& d = Duel();
    if (d.PlayerHandCount <= 0) return;
    if (button != kLeftButton && button != kRightButton) return;
    d.MenuSide = 0;
    d.MenuSlot = 0;
    const int c = d.PlayerHand[d.CurrentIndex];
    if (button == kRightButton) {
        ShowCard(c);
        return;
    }
    if (Card(c).EffectCode != 669_fx) {
        ShowCard(c);
        return;
    }
    if (d.Phase != Phase::Main1 && d.Phase != Phase::Main2) return;
    // The copy clicked is the one spent, wherever the question, the effect and its answers leave
    // it in the hand; one that has left the hand is not replaced.
    const HeldCard activated = HoldCard({kPlayer, PileKind::Hand, d.CurrentIndex});
    // Answering no changes nothing: the card stays in the hand and a play that was waiting goes on
    // waiting.
    if (AskYesNo(0, "Would you like to activate this card's effect?", "Effect")) {
        // A monster effect started from the hand is a new play: one that waited for its click
        // is given up first.
        GiveUpWaitingPlay();
        StartPlayCells("A 669 activated from the hand");
        int side = kPlayer, code = 669_fx, source = c, target = 0;
        MonsterEffect(side, code, source, target, c);
        SpendActivatedHandCard(activated);
        // If the effect has armed itself to wait for a click, its play stays open; otherwise it
        // ends here. The card is spent in both cases, before that is decided.
        EndPlayUnlessArmed();
    }
}

void BattleForm::picYourDeck_Click() {
    SummonBySacrificeFromDeck(kPlayer);
}

// Serves the four Cemetery and removed piles. Cards count from 1 and the last is the top, so with
// 3 cards a right press shows pile[3]. An empty pile returns before DropPlay, so clicking it does
// not cost the waiting play, and neither does a right press.
void BattleForm::PileViewerClick(int button, int side, bool removed) {
    auto& d = Duel();
    const PileRef pile = removed ? RemovedPile(side) : CemeteryPile(side);
    const int count = pile.Count();
    if (count <= 0) return;
    if (button == kLeftButton) {
        // Looking at a pile gives up the play that waits.
        DropPlay();
        if (removed) {
            ShowRemovedViewer(side);
        } else {
            ShowCemeteryViewer(side);
        }
    } else if (button == kRightButton) {
        d.MenuSide = 0;
        d.MenuSlot = 0;
        ShowCard(pile[count]);
    }
}

void BattleForm::picYourCemetery_MouseDown(int button) {
    PileViewerClick(button, kPlayer, false);
}

void BattleForm::picOppCemetery_MouseDown(int button) {
    PileViewerClick(button, kOpponent, false);
}

void BattleForm::picYourRemoved_MouseDown(int button) {
    PileViewerClick(button, kPlayer, true);
}

void BattleForm::picOppRemoved_MouseDown(int button) {
    PileViewerClick(button, kOpponent, true);
}

// Only a left press on a pile that holds cards opens the window, and the waiting play is given up
// first, as with the other piles.
void BattleForm::picYourFusion_MouseDown(int button) {
    auto& d = Duel();
    if (button != kLeftButton || d.PlayerFusionCount <= 0) return;
    DropPlay();
    FormOf<frmFusionDeck>().Show();
}

// Acts on the zone number last stored in MenuSlot, which the right press on the monster set just
// before the menu opened.
void BattleForm::mnuPlayerChangeMode_Click() {
    ChangePlayerMonsterMode(Duel().MenuSlot);
}

// The Display commands show the zone the right press named, live.
void BattleForm::mnuPlayerDisplay_Click() {
    const auto& d = Duel();
    ShowCardWindow(d.PlayerMonsters[d.MenuSlot].CardNumber, {d.MenuSide, d.MenuSlot});
}

// An opponent's face-down card is passed as -1, so the window shows a card back and does not give
// the card away. The player's own cards are passed by number even when face-down.
void BattleForm::mnuOppDisplay_Click() {
    const auto& d = Duel();
    const auto& m = d.OppMonsters[d.MenuSlot];
    ShowCardWindow(m.FaceDown != 0 ? -1 : m.CardNumber, {d.MenuSide, d.MenuSlot});
}

// MenuSlot holds 6 to 10 here, so 5 is subtracted to reach the zone, while the place handed to the
// window keeps the unreduced number.
void BattleForm::mnuPlayerMTDisplay_Click() {
    const auto& d = Duel();
    ShowCardWindow(d.PlayerMagicTraps[d.MenuSlot - 5].CardNumber, {d.MenuSide, d.MenuSlot});
}

void BattleForm::mnuOppMTDisplay_Click() {
    const auto& d = Duel();
    const auto& z = d.OppMagicTraps[d.MenuSlot - 5];
    ShowCardWindow(z.FaceDown != 0 ? -1 : z.CardNumber, {d.MenuSide, d.MenuSlot});
}

}  // namespace vantor
