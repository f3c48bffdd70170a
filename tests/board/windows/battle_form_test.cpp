// The duel board: set-up on the first activation, the first turn, hand paging, clicks on
// empty and occupied places, the developer controls and the reset on unload.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/duel_board_fixture.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "board/windows/duel_side_forms.h"
#include "board/windows/reward_forms.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "effects/texts/display_form.h"
#include "platform/files.h"
#include "platform/ui.h"

namespace vantor::testing {
namespace {

using platform::kLeftButton;
using platform::kRightButton;

// A card laid on a dealt board by hand is a copy new to the duel, as the developer's placement
// makes: the dealt copies of its card stay where they lie.
void LayMonster(int side, int card, const Placing& how = {}) {
    // The number is entered in CalledCards before the placement call, so the list already holds
    // the new copy when the card is placed. Tests that lay a card through this helper leave the
    // dealt hand and deck as they were.
    Duel().MonsterEffects.CalledCards.push_back(card);
    PlaceMonster(side, card, how);
}

// The list sits under MonsterEffects but takes Magic and Trap numbers as well. The card is placed
// with 0 as the last argument, so a test that needs it face down sets FaceDown itself and redraws
// the zones afterwards.
void LayMagicTrap(int side, int card) {
    Duel().MonsterEffects.CalledCards.push_back(card);
    PlaceMagicTrap(side, card, 0);
}

// The counts follow from decks of 40: each side is dealt 5, and the player, who goes first, draws
// 1 more. That leaves 34 and 35 cards in the decks, with 6 and 5 in the hands.
TEST_F(DuelBoardTest, FirstActivationSetsTheDuelUpOnceAndThePlayerDraws) {
    BattleForm& b = OpenBoard(kPlayer);
    EXPECT_EQ(Duel().DuelStarted, 1);
    EXPECT_EQ(Duel().PlayerHandCount, 6);
    EXPECT_EQ(Duel().OppHandCount, 5);
    EXPECT_EQ(Duel().PlayerDeckCount, 34);
    EXPECT_EQ(Duel().OppDeckCount, 35);
    EXPECT_EQ(Duel().Phase, 1);
    EXPECT_EQ(Duel().TurnSide, 1);
    EXPECT_EQ(Duel().PlayerTurnCount, 1);
    EXPECT_EQ(Duel().OppTurnCount, 0);
    EXPECT_EQ(b.DialogueBox.Text, "[Draw Phase]: You have drawn 1 card(s).");
    EXPECT_EQ(b.CurrentPhasePanel.Caption, "Draw Phase");
    EXPECT_EQ(b.DoneButton.Caption, "Go to Standby Phase");
    EXPECT_EQ(b.YourLPPanel.Caption, "8000");
    EXPECT_EQ(b.OppLPPanel.Caption, "8000");
    // Hand slots count from 1, and a freshly opened board shows slot 1.
    EXPECT_EQ(b.CardNamePanel.Caption, Card(Duel().PlayerHand[1]).Name);
    EXPECT_EQ(b.picYourDeck.Picture, platform::ResolvePath(folder.Path() + "/card_pic/back_s.jpg"));
    EXPECT_EQ(b.picYourDeck.Picture, b.picOppDeck.Picture);
    EXPECT_TRUE(b.picYourFusion.Picture.empty());
    EXPECT_TRUE(ui.Boxes.empty());

    // Windows opened and closed over the board re-activate it; nothing is set up again.
    const auto hand = Duel().PlayerHand;
    // Plain auto drops the reference, so hand and deck are snapshots. Bound by reference they
    // would follow the duel, and the comparisons below could not fail.
    const auto deck = Duel().PlayerDeck;
    // The phase is moved off the Draw Phase on purpose: a second set-up would put it back to 1, so
    // finding 3 at the end shows that none took place.
    Duel().Phase = Phase::Main1;
    ShowCard(kWarrior);
    EXPECT_TRUE(FormOf<DisplayForm>().Visible());
    ShowCard(0);
    EXPECT_FALSE(FormOf<DisplayForm>().Loaded());
    // Command3 opens the statistics and Command3D1 closes them, which hands activation back to the
    // board. This is the second kind of window tried, after the card window.
    ui.Click(b.Command3);
    ui.Click(FormOf<DuelStatsForm>().Command3D1);
    EXPECT_EQ(ui.ActiveForm(), &b);
    EXPECT_EQ(Duel().PlayerHand, hand);
    EXPECT_EQ(Duel().PlayerDeck, deck);
    EXPECT_EQ(Duel().Phase, 3);
    EXPECT_EQ(Duel().PlayerTurnCount, 1);
}

TEST_F(DuelBoardTest, OpponentFirstAnnouncesItsTurnAndHandsOverWithThePlayersDraw) {
    OpenBoard(kOpponent);
    // The computer summons, but does not attack in the first turn of the duel.
    ASSERT_EQ(ui.Boxes.size(), 4u);
    // The boxes are recorded in the order shown, so the indexes also check the sequence:
    // announcement, summon, end of the opponent's turn, start of the player's. A box added
    // anywhere in that turn shifts the rest.
    EXPECT_EQ(ui.Boxes[0].Title, "End of Turn");
    EXPECT_EQ(ui.Boxes[0].Text, "It is your opponent's turn");
    EXPECT_FALSE(ui.Boxes[0].YesNo());
    EXPECT_EQ(ui.Boxes[1].Title, "Summon");
    EXPECT_EQ(ui.Boxes[2].Text, "End of your opponent's turn.");
    EXPECT_EQ(ui.Boxes[3].Title, "Beginning of Turn");
    EXPECT_EQ(ui.Boxes[3].Text, "Your Turn.");
    EXPECT_EQ(CountMonsters(kOpponent), 1);
    // The opponent drew in its turn; the player's one draw came from the hand-over.
    EXPECT_EQ(Duel().OppHandCount, 5);
    // The opponent's hand is 5 dealt, plus 1 drawn, less 1 summoned, which is 5 again. The
    // player's is 5 dealt plus the 1 card drawn at the hand-over.
    EXPECT_EQ(Duel().PlayerHandCount, 6);
    EXPECT_EQ(Duel().PlayerTurnCount, 0);
    EXPECT_EQ(Duel().OppTurnCount, 2);
    EXPECT_EQ(Duel().TurnSide, 1);
    EXPECT_EQ(Duel().Phase, 1);
    EXPECT_TRUE(board().DoneButton.Enabled);
}

TEST_F(DuelBoardTest, PagingTheHandWrapsBothWaysAndDisarmsAPendingEffect) {
    BattleForm& b = OpenBoard(kPlayer);
    ASSERT_EQ(Duel().PlayerHandCount, 6);
    // Both fields start out non-zero, since the checks for 0 after the click would otherwise pass
    // even if paging left them alone.
    Duel().PendingEffect.ArmedCode = 19_fx;
    Duel().CurrentMTSlot = 3;
    ui.Click(b.LeftCardButton);
    // From slot 1 the left button wraps to the last card, 6; the right button then wraps from 6
    // back to 1 and goes on to 2.
    EXPECT_EQ(Duel().CurrentIndex, 6);
    EXPECT_EQ(Duel().PendingEffect.ArmedCode, 0);
    EXPECT_EQ(Duel().CurrentMTSlot, 0);
    EXPECT_EQ(b.CardNamePanel.Caption, Card(Duel().PlayerHand[6]).Name);
    ui.Click(b.RightCardButton);
    EXPECT_EQ(Duel().CurrentIndex, 1);
    ui.Click(b.RightCardButton);
    EXPECT_EQ(Duel().CurrentIndex, 2);
    // The first click already disarmed the effect, so a code is armed again. This time the step is
    // from 2 to 1, without a wrap, and the code is another one, which shows that disarming depends
    // on neither.
    Duel().PendingEffect.ArmedCode = 507_fx;
    ui.Click(b.LeftCardButton);
    EXPECT_EQ(Duel().CurrentIndex, 1);
    EXPECT_EQ(Duel().PendingEffect.ArmedCode, 0);
}

TEST_F(DuelBoardTest, PagingAnEmptyHandShowsTheBackAndDisablesBothPlayButtons) {
    BattleForm& b = OpenBoard(kPlayer);
    // Slots and count are separate state and must be cleared together; with only the count at 0,
    // the old card numbers would still lie in the slots.
    Duel().PlayerHand.Fill(0);
    Duel().PlayerHandCount = 0;
    ui.Click(b.LeftCardButton);
    // With a count of 0 the left button lands on 0 and the right button on 1. CurrentIndex can
    // therefore point at a slot without a card, and code that uses it has to cope with both
    // values.
    EXPECT_EQ(Duel().CurrentIndex, 0);
    EXPECT_EQ(b.PictureBox.Picture, Pic("BACK.JPG"));
    EXPECT_FALSE(b.PlayButton.Enabled);
    EXPECT_FALSE(b.PlayButton2.Enabled);
    ui.Click(b.RightCardButton);
    EXPECT_EQ(Duel().CurrentIndex, 1);
    // The inert hand picture opens nothing.
    ui.MouseDown(b.PictureBox, kRightButton);
    ui.MouseDown(b.PictureBox, kLeftButton);
    EXPECT_FALSE(FormOf<DisplayForm>().Loaded());
}

TEST_F(DuelBoardTest, RightClicksOnEmptyZonesAndPilesDoNothing) {
    BattleForm& b = OpenBoard(kPlayer);
    // 7 serves as a marker: a handler that recorded its zone before noticing that it is empty
    // would overwrite MenuSide, and the checks at the end would show it.
    Duel().MenuSide = 7;
    Duel().MenuSlot = 7;
    // No pop-up menu answer is queued: a menu would fail the test.
    for (int i = 0; i < 5; ++i) {
        ui.MouseDown(b.YourMonPic[i], kRightButton);
        ui.MouseDown(b.OppMonPic[i], kRightButton);
        ui.MouseDown(b.YourMTPic[i], kRightButton);
        ui.MouseDown(b.OppMTPic[i], kRightButton);
    }
    for (platform::PictureBox* pile : {&b.picYourCemetery, &b.picOppCemetery, &b.picYourRemoved,
                                       &b.picOppRemoved, &b.picYourFusion}) {
        ui.MouseDown(*pile, kRightButton);
        ui.MouseDown(*pile, kLeftButton);
    }
    ui.MouseDown(b.FieldCardPic, kRightButton);
    EXPECT_EQ(Duel().MenuSide, 7);
    EXPECT_EQ(Duel().MenuSlot, 7);
    EXPECT_FALSE(FormOf<DisplayForm>().Loaded());
    EXPECT_FALSE(FormOf<ShowDiscardForm>().Loaded());
    EXPECT_FALSE(FormOf<frmRemoved>().Loaded());
}

TEST_F(DuelBoardTest, RightClicksOnOccupiedZonesOfferTheirMenus) {
    BattleForm& b = OpenBoard(kPlayer);
    Duel().Phase = Phase::Main1;
    LayMonster(kPlayer, kWarrior);
    LayMonster(kOpponent, kMage,
               {.position = kDefencePosition, .faceDown = true, .summonKind = kSummonSet});
    LayMagicTrap(kOpponent, kTrap);
    // The helper laid the trap face up, so it is turned over directly in the duel state. Changing
    // the state does not redraw the board, hence the explicit refresh of these zones.
    Duel().OppMagicTraps[1].FaceDown = 1;
    RefreshBoard(Redraw::MagicTrapZones);

    // The menu is answered inside MouseDown, so the choice has to be queued before the click. The
    // same order holds for message boxes and input prompts.
    ui.QueueMenuChoice("mnuPlayerDisplay");
    ui.MouseDown(b.YourMonPic[0], kRightButton);
    EXPECT_EQ(Duel().MenuSide, 1);
    // Pictures count from 0 and zones from 1, so YourMonPic[0] is recorded as slot 1 of side 1.
    EXPECT_EQ(Duel().MenuSlot, 1);
    EXPECT_EQ(Duel().DisplayCard, kWarrior);
    EXPECT_EQ(FormOf<DisplayForm>().DisplayNamePanel.Caption, "Brass Sentinel");
    ui.Click(FormOf<DisplayForm>().CloseButton);
    // Closing the card window also clears the recorded zone. Compare the position change in
    // ChangeModeTurnsAnAttackingMonsterToDefence, which opens no window and leaves side and slot
    // at 1.
    EXPECT_EQ(Duel().MenuSide, 0);
    EXPECT_EQ(Duel().MenuSlot, 0);

    // The opponent's face-down cards show only their backs.
    ui.QueueMenuChoice("mnuOppDisplay");
    ui.MouseDown(b.OppMonPic[0], kRightButton);
    // A hidden card is passed to the window as -1 instead of its number, so the window has nothing
    // from which to reveal the name.
    EXPECT_EQ(Duel().DisplayCard, -1);
    EXPECT_EQ(FormOf<DisplayForm>().DisplayNamePanel.Caption, "???");
    ShowCard(0);
    ui.QueueMenuChoice("mnuOppMTDisplay");
    ui.MouseDown(b.OppMTPic[0], kRightButton);
    // MenuSlot numbers the Magic/Trap zones after the five monster zones, so the first of them is
    // 6 and not 1.
    EXPECT_EQ(Duel().MenuSlot, 6);
    EXPECT_EQ(Duel().DisplayCard, -1);
    ShowCard(0);

    // A dismissed menu leaves the zone recorded; the field card then shows itself.
    Duel().FieldCard.CardNo = kField;
    Duel().FieldCard.Owner = 1;
    ui.QueueMenuChoice("");
    ui.MouseDown(b.YourMonPic[0], kRightButton);
    ui.MouseDown(b.FieldCardPic, kRightButton);
    // Two clicks came before this check. The first recorded a monster zone; the field card then
    // wrote 0 and -1 over it, and those values, not the first click's, are read here.
    EXPECT_EQ(Duel().MenuSide, 0);
    EXPECT_EQ(Duel().MenuSlot, -1);
    EXPECT_EQ(Duel().DisplayCard, kField);
}

TEST_F(DuelBoardTest, ChangeModeTurnsAnAttackingMonsterToDefence) {
    BattleForm& b = OpenBoard(kPlayer);
    Duel().Phase = Phase::Main1;
    LayMonster(kPlayer, kWarrior);
    Duel().PlayerMonsters[1].PlacedNormally = 0;
    ui.QueueMenuChoice("mnuPlayerChangeMode");
    ui.MouseDown(b.YourMonPic[0], kRightButton);
    EXPECT_EQ(Duel().PlayerMonsters[1].Position, 1);
    // The panel shows one value with the letter of the position. The same card reads "A 1500" in
    // attack, as the developer placing test shows, and "D 1000" once Position is 1.
    EXPECT_EQ(b.YourMonStatPanel[0].Caption, "D 1000");
    EXPECT_EQ(Duel().MenuSide, 1);
    EXPECT_EQ(Duel().MenuSlot, 1);
}

// One setting of DebugMode and whether the developer controls should then be seen. Modes 1 and 2
// are expected to behave alike here.
struct DebugCase {
    int mode;
    bool shown;
};

// WithParamInterface adds only the parameter. TestWithParam would not do, because it brings its
// own testing::Test base next to the one DuelBoardTest already has.
class DeveloperControlsTest : public DuelBoardTest,
                              public ::testing::WithParamInterface<DebugCase> {};

TEST_P(DeveloperControlsTest, FollowDebugMode) {
    // The mode has to be set before the board opens, since the controls take their visibility
    // while the board loads.
    g.settings.DebugMode = GetParam().mode;
    BattleForm& b = OpenBoard(kPlayer);
    // The controls are of different classes, and a braced list in a range-for needs one element
    // type, so each address is cast to the common base.
    for (platform::Control* c : {static_cast<platform::Control*>(&b.ListDeckButton),
                                 static_cast<platform::Control*>(&b.QuitGameButton),
                                 static_cast<platform::Control*>(&b.cmdQuickWin),
                                 static_cast<platform::Control*>(&b.lblDebugCount),
                                 static_cast<platform::Control*>(&b.oppMonsterCmd),
                                 static_cast<platform::Control*>(&b.playerMonsterCmd)}) {
        EXPECT_EQ(c->Visible, GetParam().shown) << c->Name();
    }
    EXPECT_FALSE(b.cmdCancel.Visible);
    // The life point panel doubles as a control that wins the duel, but only in the developer
    // modes. The same click is made in each mode, so mode 0 also proves that it does nothing
    // there.
    ui.Click(b.YourLPPanel);
    if (GetParam().shown) {
        EXPECT_EQ(b.lblDebugCount.Caption, "Mon 0 / 0\r\nM/T 0 / 0");
        EXPECT_EQ(Duel().DuelResult, 1);
        ASSERT_NE(ui.LastBox(), nullptr);
        EXPECT_EQ(ui.LastBox()->Text, "OMBRAK HAS BEEN SUMMONED!  YOU WIN!");
        EXPECT_EQ(ui.LastBox()->Title, "End");
        // The win closes the board inside the click. The reference b remains usable, because
        // unloading a form does not destroy the object.
        EXPECT_FALSE(b.Loaded());
        EXPECT_TRUE(FormOf<OmbrakWinForm>().Visible());
    } else {
        EXPECT_EQ(Duel().DuelResult, 0);
        EXPECT_TRUE(b.Visible());
        EXPECT_TRUE(ui.Boxes.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DeveloperControlsTest,
                         ::testing::Values(DebugCase{0, false}, DebugCase{1, true},
                                           DebugCase{2, true}));

TEST_F(DuelBoardTest, DeveloperPlacingTakesTheNumericValueOfTheAnswer) {
    g.settings.DebugMode = 1;
    BattleForm& b = OpenBoard(kPlayer);
    ui.QueueInput("100.4");
    ui.Click(b.playerMonsterCmd);
    EXPECT_EQ(ui.InputPrompts.back(), "Choose the Monster.");
    EXPECT_EQ(Duel().PlayerMonsters[1].CardNumber, kWarrior);
    EXPECT_EQ(b.YourMonStatPanel[0].Caption, "A 1500");
    // "x" has no numeric value and 99999 names no card, so neither answer places anything. Zone 1
    // is still free afterwards, which is why 101 lands there and not in zone 2.
    ui.QueueInput("x");
    ui.Click(b.oppMonsterCmd);
    ui.QueueInput("99999");
    ui.Click(b.oppMonsterCmd);
    EXPECT_EQ(Duel().OppMonsters[1].CardNumber, 0);
    ui.QueueInput("101");
    ui.Click(b.oppMonsterCmd);
    EXPECT_EQ(Duel().OppMonsters[1].CardNumber, kMage);
    EXPECT_EQ(b.lblDebugCount.Caption, "Mon 1 / 1\r\nM/T 0 / 0");
}

TEST_F(DuelBoardTest, DeveloperPlacingReadsOnlyAPlainDecimalNumber) {
    struct Case {
        const char* answer;
        int placed;  // card in the player's zone 1, 0 none
    };
    // Halves round to the even neighbour: 100.5 gives 100 and 99.5 also gives 100. Leading blanks,
    // a plus sign and trailing text are tolerated, and an exponent counts, so 1e2 is 100, while
    // the unfinished one in "100e" is dropped. A bare strtod would not pass: it reads 0x65 as 101,
    // which is the mage, and accepts inf and nan.
    const Case cases[] = {
        {"100.4", kWarrior},
        {"100.5", kWarrior},
        {"99.5", kWarrior},
        {"  101", kMage},
        {"101 cards", kMage},
        {"+101", kMage},
        {"1e2", kWarrior},
        {"100e", kWarrior},
        {".", 0},
        {"0x65", 0},
        {"inf", 0},
        {"nan", 0},
        {"", 0},
        {"-100", 0},
        {"1e999", 0},
    };
    g.settings.DebugMode = 1;
    BattleForm& b = OpenBoard(kPlayer);
    for (const Case& c : cases) {
        // Placing fills a free zone, so without this the second case would go to zone 2 and zone 1
        // would still show the card of the first.
        ClearMonsterSlot(kPlayer, 1);
        ui.QueueInput(c.answer);
        ui.Click(b.playerMonsterCmd);
        // The answer is printed in quotes because one case is empty and another begins with
        // blanks, which would be invisible in a failure message.
        EXPECT_EQ(Duel().PlayerMonsters[1].CardNumber, c.placed) << '"' << c.answer << '"';
    }
}

TEST_F(DuelBoardTest, RedrawsAfterTheDuelEndedLeaveTheClosedBoardClosed) {
    g.settings.MusicOn = 1;
    g.settings.MusicPath = "/music/";
    g.world.CurrentArea = 1;
    OpenBoard(kPlayer);
    ASSERT_EQ(ui.MusicPlayed.back(), "/music/21.MP3");
    // Zero life points are the condition that CheckDuelOver acts on; setting them ends nothing by
    // itself, so the check is run as a command right after.
    Duel().OppLP = 0;
    ui.RunCommand([] { CheckDuelOver(); });
    ASSERT_FALSE(board().Loaded());
    // The record is searched for the duel's track so that the order can be checked: the entry
    // behind it is empty, which is how a stop is recorded, and the area's track comes last.
    const auto duelTrack = std::find(ui.MusicPlayed.begin(), ui.MusicPlayed.end(), "/music/21.MP3");
    ASSERT_NE(duelTrack, ui.MusicPlayed.end());
    ASSERT_EQ(*(duelTrack + 1), "") << "the after-duel routine stops the music";
    ASSERT_EQ(ui.MusicPlayed.back(), "/music/07.MP3") << "and starts the area's";

    // A redraw on the closed board (the game after the duel may ask for one) leaves it closed.
    const std::pair<const char*, void (*)()> redraws[] = {
        {"RefreshBoard", [] { RefreshBoard(Redraw::MagicTrapZones); }},
        {"RefreshMonsterZones", RefreshMonsterZones},
        {"RefreshMagicTrapZones", RefreshMagicTrapZones},
        {"ShowLifePoints", ShowLifePoints},
        {"ShowHandList", ShowHandList},
        {"RefreshPlayButtons", RefreshPlayButtons},
        {"EnableDuelButtons", [] { EnableDuelButtons(1); }},
        {"ShowOppHandDebug", ShowOppHandDebug},
    };
    // The music is a second witness. A redraw that loaded the board again would start 21.MP3, and
    // that would stay in the record even if the board were closed again before the Loaded check.
    for (const auto& [name, redraw] : redraws) {
        redraw();
        EXPECT_FALSE(board().Loaded()) << name;
        EXPECT_EQ(ui.MusicPlayed.back(), "/music/07.MP3") << name;  // the area's, not the board's
    }

    // The next duel's board loads afresh: music and developer controls again.
    g.settings.DebugMode = 2;
    // The mode was changed while no board was loaded, so the developer button can follow it only
    // if this opening runs the load code again.
    BattleForm& next = OpenBoard(kPlayer);
    EXPECT_EQ(ui.MusicPlayed.back(), "/music/21.MP3");
    EXPECT_TRUE(next.cmdQuickWin.Visible);
    EXPECT_EQ(Duel().DuelOver, 0);
    EXPECT_EQ(next.YourLPPanel.Caption, "8000");
}

TEST_F(DuelBoardTest, QuitGameEndsTheProgram) {
    g.settings.DebugMode = 1;
    BattleForm& b = OpenBoard(kPlayer);
    // Ending the program is modelled as an exception, which unwinds out of the click and lets the
    // test go on. The flag still tells afterwards that it happened.
    EXPECT_THROW(ui.Click(b.QuitGameButton), platform::ProgramEnded);
    EXPECT_TRUE(ui.ProgramEndedFlag);
}

TEST_F(DuelBoardTest, UnloadResetsWhatTheDuelLeavesAndKeepsTheRest) {
    BattleForm& b = OpenBoard(kPlayer);
    // The duel state lives outside the form, so d can still be read after the unload. The values
    // set below differ from what the reset leaves, as a field already at 0 would prove nothing.
    auto& d = Duel();
    LayMonster(kPlayer, kWarrior);
    LayMagicTrap(kOpponent, kTrap);
    d.PlayerCemetery[1] = kSpell;
    d.PlayerCemeteryCount = 1;
    d.OppRemoved[1] = kWarrior;
    d.OppRemovedCount = 1;
    // The initialiser goes by position, so a field inserted in the struct would shift these
    // values. They differ enough to tell the reset part, up to Param3, from the kept part, from
    // Param4 on.
    d.FieldCard = {kField, 1, 9, 1, 2, 3, 4, "a", "b", 5};
    d.PickerMode = kPickerRevive;
    d.PlaySource = 1;
    d.DiscardsLeft = 2;
    d.FoundEffect = 3;
    d.DrawVirusA[1] = 1500;
    d.DrawVirusA[2] = 3;
    d.DrawVirusC[1] = 900;
    d.PlayerAtkTotal[1] = 700;
    d.OppReviveC[2] = kMage;
    d.PlayerSkipDraws = 1;
    d.OppBattleSkips = 2;
    d.PlayerLP = 1234;
    d.OppLP = 0;
    d.Phase = Phase::Battle;
    d.DuelResult = kDuelWon;
    d.PendingEffect.ArmedCode = 19_fx;
    // Both values are taken after the opening draw, so the checks compare with what this duel left
    // and not with a full deck.
    const auto deck = d.PlayerDeck;
    const int fusion = d.PlayerFusionCount;

    b.Unload();

    EXPECT_EQ(d.PickerMode, kPickerPlain);
    EXPECT_EQ(d.PlaySource, 0);
    EXPECT_EQ(d.PlayerHandCount, 0);
    EXPECT_EQ(d.OppHandCount, 0);
    EXPECT_EQ(d.PlayerHand[1], 0);
    EXPECT_EQ(d.OppHand[5], 0);
    EXPECT_EQ(d.PlayerCemetery[1], 0);
    EXPECT_EQ(d.PlayerCemeteryCount, 0);
    EXPECT_EQ(d.OppRemoved[1], 0);
    EXPECT_EQ(d.OppRemovedCount, 0);
    EXPECT_EQ(d.PlayerTurnCount, 0);
    EXPECT_EQ(d.DiscardsLeft, 0);
    EXPECT_EQ(d.FoundEffect, 0);
    EXPECT_EQ(d.DrawVirusA[1], 0);
    EXPECT_EQ(d.DrawVirusA[2], 0);
    EXPECT_EQ(d.PlayerAtkTotal[1], 0);
    EXPECT_EQ(d.OppReviveC[2], 0);
    EXPECT_EQ(d.PlayerSkipDraws, 0);
    EXPECT_EQ(d.OppBattleSkips, 0);
    // The count goes from 34 back to 40 while the array stays as the duel left it. Between duels
    // the two do not describe the same deck; the next set-up has to rewrite the array before cards
    // are drawn from it.
    EXPECT_EQ(d.PlayerDeckCount, 40);
    EXPECT_EQ(d.OppDeckCount, 40);
    EXPECT_EQ(d.PlayerMonsters[1].CardNumber, 0);
    EXPECT_EQ(d.OppMagicTraps[1].CardNumber, 0);
    EXPECT_EQ(d.FieldCard.CardNo, 0);
    EXPECT_EQ(d.FieldCard.Owner, 0);
    EXPECT_EQ(d.FieldCard.EffectCode, 0);
    EXPECT_EQ(d.FieldCard.Param3, 0);
    // Kept: what the next duel's set-up rewrites and the result. The armed effect is the
    // turn's and ends with the duel.
    EXPECT_EQ(d.FieldCard.Param4, 4);
    EXPECT_EQ(d.FieldCard.TextParam1, "a");
    EXPECT_EQ(d.FieldCard.Counters, 5);
    EXPECT_EQ(d.DrawVirusC[1], 900);
    EXPECT_EQ(d.PlayerLP, 1234);
    EXPECT_EQ(d.OppLP, 0);
    EXPECT_EQ(d.Phase, 4);
    EXPECT_EQ(d.DuelResult, 1);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    EXPECT_EQ(d.PlayerDeck, deck);
    EXPECT_EQ(d.PlayerFusionCount, fusion);
}

TEST_F(DuelBoardTest, AHandEffectAsksOnlyInTheMainPhasesAndIsDiscardedOnYes) {
    BattleForm& b = OpenBoard(kPlayer);
    auto& d = Duel();
    // The card in slot 1 is replaced and not added, so the count stays at 6, and CurrentIndex
    // makes it the card that the hand picture stands for.
    d.PlayerHand[1] = kHandEffect;
    d.CurrentIndex = 1;
    d.Phase = Phase::Battle;
    ui.MouseDown(b.PictureBox, kLeftButton);
    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_FALSE(FormOf<DisplayForm>().Loaded());
    d.Phase = Phase::Main1;
    ui.QueueAnswer(platform::vbNo);
    ui.MouseDown(b.PictureBox, kLeftButton);
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Text, "Would you like to activate this card's effect?");
    EXPECT_EQ(ui.Boxes[0].Title, "Effect");
    // No leaves the card in the hand, and the click is used up by the question: it does not fall
    // through to the card window.
    EXPECT_EQ(d.PlayerHand[1], kHandEffect);
    EXPECT_FALSE(FormOf<DisplayForm>().Loaded());
    ui.QueueAnswer(platform::vbYes);
    ui.QueueAnswer(platform::vbYes);  // the effect takes the first deck card it offers
    ui.MouseDown(b.PictureBox, kLeftButton);
    EXPECT_EQ(d.PlayerHandCount, 6);  // the hand card gone, the deck card come
    // Piles fill from slot 1 upwards, so the slot at the count is the top card, the last one to
    // arrive.
    EXPECT_EQ(d.PlayerCemetery[d.PlayerCemeteryCount], kHandEffect);
    // Any other card opens the card window.
    ui.MouseDown(b.PictureBox, kLeftButton);
    EXPECT_EQ(d.DisplayCard, d.PlayerHand[1]);
}

TEST_F(DuelBoardTest, ThePileViewersDisarmAndShowTheRightSide) {
    BattleForm& b = OpenBoard(kPlayer);
    auto& d = Duel();
    d.OppCemetery[1] = kMage;
    // Two different cards are needed to tell the top of the pile from its first slot: the right
    // click at the end must show slot 2, the warrior, and not the mage in slot 1.
    d.OppCemetery[2] = kWarrior;
    d.OppCemeteryCount = 2;
    d.PendingEffect.ArmedCode = 19_fx;
    ui.MouseDown(b.picOppCemetery, kLeftButton);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    EXPECT_EQ(d.PickerSide, 2);
    EXPECT_EQ(FormOf<ShowDiscardForm>().Caption, "Your Opponent's Cemetery");
    ui.Click(FormOf<ShowDiscardForm>().CloseButton);
    ui.MouseDown(b.picOppCemetery, kRightButton);
    EXPECT_EQ(d.DisplayCard, kWarrior);
}

// A pile window opened to look never picks for a code, armed before it opened (the statistics'
// Cemetery link leaves it armed) or while it stays open, and it closes with the board.
TEST_F(DuelBoardTest, AWindowOpenedToLookAtAPileNeverPicks) {
    BattleForm& b = OpenBoard(kPlayer);
    auto& d = Duel();
    // Both sides' piles hold a card, since a pick through the opponent's window could wrongly take
    // from the player's pile; with that pile empty the mistake would leave no trace.
    d.PlayerRemoved[1] = kWarrior;
    d.PlayerRemovedCount = 1;
    d.OppRemoved[1] = kMage;
    d.OppRemovedCount = 1;
    ui.MouseDown(b.picOppRemoved, kLeftButton);
    frmRemoved& removed = FormOf<frmRemoved>();
    EXPECT_EQ(removed.Caption, "Your Opponent's Removed From Game Pile");
    d.PendingEffect.ArmedCode = 870_fx;  // armed while the viewer stays open
    ui.Click(removed.CloseButton);
    EXPECT_FALSE(removed.Loaded());
    EXPECT_EQ(d.PlayerRemovedCount, 1) << "the player's own pile was picked from";
    EXPECT_EQ(CountMonsters(kPlayer), 0);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 870_fx);

    d.PendingEffect.ArmedCode = 14_fx;  // armed before the viewer opens, waiting for a click
    d.Play.NameKeyword = "";
    d.OppCemetery[1] = kWarrior;
    d.OppCemeteryCount = 1;
    ui.Click(b.Command3);
    // This road into the viewer matters because it keeps the code armed, whereas a click on the
    // pile's picture clears it, as ThePileViewersDisarmAndShowTheRightSide checks.
    ui.Click(FormOf<DuelStatsForm>().StatOppDiscardCountPanel);
    ShowDiscardForm& cemetery = FormOf<ShowDiscardForm>();
    ui.Click(cemetery.CloseButton);
    EXPECT_FALSE(cemetery.Loaded());
    EXPECT_TRUE(ui.Boxes.empty());
    // A pick would show in the pile's count or as a monster on the player's field, so both are
    // checked along with the absence of any box.
    EXPECT_EQ(d.OppCemeteryCount, 1);
    EXPECT_EQ(CountMonsters(kPlayer), 0);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 14_fx) << "the waiting effect stays armed";

    // A viewer left open closes with the board.
    d.PendingEffect.ArmedCode = 0;
    ui.MouseDown(b.picOppRemoved, kLeftButton);
    ASSERT_TRUE(removed.Loaded());
    d.OppLP = 0;
    ui.RunCommand([] { CheckDuelOver(); });
    ASSERT_FALSE(board().Loaded());
    EXPECT_FALSE(removed.Loaded());
    // The statistics were opened further up for their Cemetery link and never closed, so the end
    // of the duel has to close them as well as the pile viewer.
    EXPECT_FALSE(FormOf<DuelStatsForm>().Loaded());
}

// The statistics left open at a duel's end close with its board, so the next duel's button
// shows that duel's figures and not the last one's.
TEST_F(DuelBoardTest, TheStatisticsOfADuelCloseWithItsBoard) {
    g.world.CurrentArea = 1;
    OpenBoard(kPlayer);
    // 9 is a figure the next duel cannot reach at its start, where the count is 1, so a window
    // left over from this duel would be told apart by its caption.
    Duel().PlayerTurnCount = 9;
    ui.Click(board().Command3);
    DuelStatsForm& stats = FormOf<DuelStatsForm>();
    ASSERT_EQ(stats.StatYourTurnCountPanel.Caption, "9");
    Duel().OppLP = 0;
    ui.RunCommand([] { CheckDuelOver(); });
    ASSERT_FALSE(board().Loaded());
    EXPECT_FALSE(stats.Loaded());

    BattleForm& next = OpenBoard(kPlayer);
    ui.Click(next.Command3);
    EXPECT_EQ(stats.StatYourTurnCountPanel.Caption, "1");
}

// A viewer on a 1146 card whose effect cannot start stays open, as the card's own refusal
// says, and is left by answering No; an effect that was waiting for its pick stays armed.
TEST_F(DuelBoardTest, AViewerOnARefused1146CardIsLeftByNoAndKeepsTheWaitingEffect) {
    BattleForm& b = OpenBoard(kPlayer);
    auto& d = Duel();
    // p3 is how many cards the effect needs and p4 the sub-type they must have: here 2 cards of
    // sub-type 6. The rite alone in the Cemetery meets neither, so the effect is refused.
    Define(470, {.cls = kClassMagic, .effect = 1146_fx, .p3 = 2, .p4 = 6, .name = "Rite"});
    d.PlayerCemetery[1] = 470;
    d.PlayerCemeteryCount = 1;
    d.Phase = Phase::Main1;
    d.PendingEffect.ArmedCode = 14_fx;  // waiting for its click
    ui.Click(b.Command3);
    ui.Click(FormOf<DuelStatsForm>().StatYourDiscardCountPanel);
    ShowDiscardForm& viewer = FormOf<ShowDiscardForm>();
    ASSERT_TRUE(viewer.Loaded());
    // The boxes of the opening are dropped so that the list compared below holds only the
    // question, the refusal and the second question.
    ui.ClearRecords();
    Yes();
    ui.Click(viewer.CloseButton);
    EXPECT_TRUE(viewer.Loaded()) << "too few legal cards: the window stays on the card";
    No();
    ui.Click(viewer.CloseButton);
    EXPECT_FALSE(viewer.Loaded());
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{
                               "Would you like to activate this card's effect? | Confirmation",
                               "You don't have enough legal cards in your Cemetery. | Can't",
                               "Would you like to activate this card's effect? | Confirmation"}));
    EXPECT_EQ(d.PlayerCemeteryCount, 1);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 14_fx) << "the waiting effect stays armed";

    // With enough legal cards the card's own effect runs and leaves the waiting effect armed.
    Define(471, {.subType = 6});
    Define(472, {.subType = 6});
    d.PlayerCemetery[2] = 471;
    d.PlayerCemetery[3] = 472;
    d.PlayerCemeteryCount = 3;
    ui.Click(FormOf<DuelStatsForm>().StatYourDiscardCountPanel);
    ASSERT_TRUE(viewer.Loaded());
    Yes();
    ui.Click(viewer.CloseButton);
    // After Yes the viewer turns into a picker and the same button now takes cards. Command3D3
    // moves off the rite, and the two presses after it take the two legal cards; with the second
    // the window closes and the rite goes to the end of the hand.
    ASSERT_EQ(viewer.CloseButton.Caption, "Choose");
    ui.Click(viewer.Command3D3);
    ui.Click(viewer.CloseButton);
    ui.Click(viewer.CloseButton);
    EXPECT_FALSE(viewer.Loaded());
    EXPECT_EQ(d.PlayerRemovedCount, 2);
    EXPECT_EQ(d.PlayerHand[d.PlayerHandCount], 470);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 14_fx) << "the waiting effect stays armed";
}

TEST_F(DuelBoardTest, TheFieldCardTakesAnArmedDestroyEffect) {
    BattleForm& b = OpenBoard(kPlayer);
    auto& d = Duel();
    d.FieldCard.CardNo = kField;
    d.FieldCard.Owner = 0;
    d.PendingEffect.ArmedCode = 5_fx;  // not a field-card target
    ui.MouseDown(b.FieldCardPic, kLeftButton);
    EXPECT_EQ(d.FieldCard.CardNo, kField);
    // A played hand card completes after destroying the opponent's field card.
    d.PendingEffect.ArmedCode = 19_fx;
    d.PlaySource = 1;
    d.CurrentIndex = 2;
    HoldPlayedCard(2);
    // The number is read before the click, because the hand closes up when the played card leaves
    // and slot 2 then no longer identifies it.
    const int played = d.PlayerHand[2];
    ui.MouseDown(b.FieldCardPic, kLeftButton);
    EXPECT_EQ(d.FieldCard.CardNo, 0);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    // Each card goes to its own side: the field card, with Owner 0, to the opponent's Cemetery and
    // the played card to the player's. The hand drops from 6 to 5, and CurrentIndex steps back
    // from 2 to 1.
    EXPECT_EQ(d.OppCemetery[d.OppCemeteryCount], kField);
    EXPECT_EQ(d.PlayerCemetery[d.PlayerCemeteryCount], played);
    EXPECT_EQ(d.PlayerHandCount, 5);
    EXPECT_EQ(d.CurrentIndex, 1);
}

TEST_F(DuelBoardTest, TheFieldCardAnswersOnlyItsDestroyCodes) {
    struct Case {
        int armed, owner, playSource;
        bool destroyed;
        int ownerCemeteryTop;  // the destroyed field card, or the played card on top of it
    };
    // With 19 and Owner 1 the field card reaches the player's Cemetery first and the spell from
    // zone 2 lands on it, so the top is the spell. With 368 and Owner 0 the two go to different
    // Cemeteries and the field card stays on top of its own.
    const Case cases[] = {
        {19_fx, 1, 0, true, kSpell},   // played from a Magic/Trap zone: that card follows
        {368_fx, 0, 0, true, kField},  // the opponent's field card to the opponent's Cemetery
        {507_fx, 1, 0, true, kField},
        {467_fx, 1, 0, false, 0},  // a Magic card: refused, the code kept for another click
        {0, 1, 0, false, 0},
        {5_fx, 1, 0, false, 0},
    };
    BattleForm& b = OpenBoard(kPlayer);
    auto& d = Duel();
    for (const Case& c : cases) {
        // The cases share one board, so the piles are emptied each time. Slot 0 is cleared too:
        // where nothing is destroyed the count is 0, and the check on the top card then reads that
        // slot.
        d.PlayerCemeteryCount = d.OppCemeteryCount = 0;
        d.PlayerCemetery.Fill(0);
        d.OppCemetery.Fill(0);
        d.FieldCard.CardNo = kField;
        d.FieldCard.Owner = c.owner;
        d.PlaySource = c.playSource;
        d.CurrentMTSlot = c.armed != 0 ? 2 : 0;  // with nothing armed, no play is under way
        d.PlayerMagicTraps[2].CardNumber = kSpell;
        d.PendingEffect.ArmedCode = c.armed;
        ui.MouseDown(b.FieldCardPic, kLeftButton);
        EXPECT_EQ(d.FieldCard.CardNo, c.destroyed ? 0 : kField) << c.armed;
        EXPECT_EQ(d.PendingEffect.ArmedCode, c.destroyed ? 0 : c.armed) << c.armed;
        const auto& cemetery = c.owner == 1 ? d.PlayerCemetery : d.OppCemetery;
        const int count = c.owner == 1 ? d.PlayerCemeteryCount : d.OppCemeteryCount;
        EXPECT_EQ(cemetery[count], c.ownerCemeteryTop) << c.armed;
        // 507 destroys the field card but does not send the played card away, so zone 2 keeps its
        // spell although the code is cleared. Destruction and completion are therefore separate
        // expectations.
        const bool completes = c.armed == 19_fx || c.armed == 368_fx;
        EXPECT_EQ(d.PlayerMagicTraps[2].CardNumber, completes ? 0 : kSpell) << c.armed;
    }
    const std::vector<std::string> boxes = ui.BoxTexts();
    // Exactly one refusal is spoken over all the cases, that of 467. With nothing armed, or with
    // 5, the click passes in silence.
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "That card is illegal."), 1);
    // Without a field card neither button does anything; the right button shows it.
    d.FieldCard.CardNo = 0;
    d.PendingEffect.ArmedCode = 19_fx;
    ui.MouseDown(b.FieldCardPic, kLeftButton);
    ui.MouseDown(b.FieldCardPic, kRightButton);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 19_fx);
    EXPECT_FALSE(FormOf<DisplayForm>().Loaded());
    d.FieldCard.CardNo = kField;
    d.MenuSide = 1;
    ui.MouseDown(b.FieldCardPic, kRightButton);
    EXPECT_EQ(d.MenuSide, 0);
    EXPECT_EQ(d.MenuSlot, -1);
    EXPECT_EQ(d.DisplayCard, kField);
}

TEST_F(DuelBoardTest, DoneWalksThePhasesAndTheOpponentsTurnRunsInsideTheClick) {
    BattleForm& b = OpenBoard(kPlayer);
    const char* const captions[] = {"Go to Main Phase", "Go to Battle Phase", "Go to Main Phase",
                                    "Go to End Phase", "End Your Turn"};
    // Each click moves one phase on, and the caption names the phase after that. At step 2 the
    // duel is in phase 4, the Battle Phase, and the button offers the second Main Phase, phase 5,
    // under the same words as the first.
    for (int step = 0; step < 5; ++step) {
        ui.Click(b.DoneButton);
        EXPECT_EQ(Duel().Phase, step + 2);
        EXPECT_EQ(b.DoneButton.Caption, captions[step]);
    }
    ui.Click(b.DoneButton);
    // The computer's turn: its summon, its attack on the empty field, its end.
    ASSERT_GE(ui.Boxes.size(), 4u);
    EXPECT_EQ(ui.Boxes.front().Text, "It's your opponent's turn.");
    EXPECT_EQ(ui.Boxes[1].Title, "Summon");
    // Counted from the end, because the number of boxes between the summon and the end of the turn
    // depends on what the attack shows.
    EXPECT_EQ(ui.Boxes[ui.Boxes.size() - 2].Text, "End of your opponent's turn.");
    EXPECT_EQ(ui.Boxes.back().Text, "Your Turn.");
    EXPECT_EQ(Duel().Phase, 1);
    // The player held 6 and drew 1 at the hand-over, having played nothing. The opponent drew 1
    // and summoned 1, so it stays at 5.
    EXPECT_EQ(Duel().PlayerHandCount, 7);
    EXPECT_EQ(Duel().OppHandCount, 5);
    EXPECT_EQ(Duel().PlayerTurnCount, 2);
    EXPECT_EQ(Duel().OppTurnCount, 1);
    EXPECT_EQ(b.DoneButton.Caption, "Go to Standby Phase");
    EXPECT_TRUE(b.DoneButton.Enabled);
}

TEST_F(DuelBoardTest, MusicFollowsTheArea) {
    struct Case {
        int area, opponent;
        const char* track;
    };
    // Area 6 is listed twice because its track also depends on the opponent: 28 has one of its
    // own. Areas 7 and 0 have no track, and then nothing is recorded at all, not even a stop.
    const Case cases[] = {{1, 0, "21.MP3"}, {2, 0, "03.MP3"}, {3, 0, "10.MP3"},
                          {4, 0, "19.MP3"}, {5, 0, "19.MP3"}, {6, 28, "VOICE.MP3"},
                          {6, 3, "12.MP3"}, {7, 0, ""},       {0, 0, ""}};
    g.settings.MusicOn = 1;
    g.settings.MusicPath = "/music/";
    for (const Case& c : cases) {
        ui.MusicPlayed.clear();
        g.world.CurrentArea = c.area;
        g.world.CurrentOpponent = c.opponent;
        // Loading alone starts the music, so no duel is dealt here. The record is cleared before
        // each load, which also drops whatever the previous unload added.
        board().Load();
        if (*c.track) {
            ASSERT_EQ(ui.MusicPlayed.size(), 1u) << c.area;
            EXPECT_EQ(ui.MusicPlayed[0], std::string("/music/") + c.track);
        } else {
            EXPECT_TRUE(ui.MusicPlayed.empty()) << c.area;
        }
        board().Unload();
    }
}

}  // namespace
}  // namespace vantor::testing
