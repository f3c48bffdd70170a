// Every cell lives as long as its owner: what a turn or a duel set does not reach the next
// one, and an attack does not hear the event the computer's last play left. Test builds check at
// each start that the last end left the cells fresh.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "board/board_access.h"
#include "board/windows/battle_form.h"
#include "board/windows/duel_side_forms.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn/turnflow_fixture.h"
#include "effects/play/pick_windows.h"
#include "effects/texts/display_form.h"
#include "opponent/cards/card_plays.h"
#include "opponent/turn/opponent_turn.h"

namespace vantor::testing {
namespace {

class OwnerCellsTest : public TurnFlowTest {
protected:
    void SetUp() override {
        // Both sides draw from plain decks; the computer holds only a Magic card that does
        // nothing, so that it never attacks.
        DefineCard(61, "Blank", kClassMagic);
        for (int i = 1; i <= 40; ++i) {
            d.PlayerDuelDeck[i] = 12 + (i - 1) % 40;
            d.OppDuelDeck[i] = 61;
        }
        g.screen.FirstMover = kPlayer;
        g.world.DuelStake = 25;
        ui.SetBoxPolicy([](const platform::MessageBoxRecord&) { return std::nullopt; });
    }
    // Done from the player's Draw Phase into the Battle Phase.
    void ToBattlePhase() {
        while (d.Phase != Phase::Battle && !DuelIsOver()) AdvancePhase();
    }
};

// The player's Set 290, answering the computer's attack, obliges the computer's monsters to
// attack. The obligation ends with that turn: in the player's next Battle Phase, Done is not
// refused.
TEST_F(OwnerCellsTest, AnAttackObligationEndsWithTheComputersTurn) {
    BattleForm& board = FormOf<BattleForm>();
    board.Show();
    PutMonster(kPlayer, 1, 12);
    ui.SetBoxWatch([this](const platform::MessageBoxRecord& box) {
        // As the 290 leaves it, late in the computer's turn.
        if (box.Text == "End of your opponent's turn.") d.MustAttack = -1;
    });
    d.Phase = Phase::End;
    AdvancePhase();
    ASSERT_EQ(d.TurnSide, kPlayer);
    ASSERT_EQ(CountBoxes("End of your opponent's turn."), 1);
    ui.SetBoxWatch(nullptr);
    ToBattlePhase();
    ui.ClearRecords();
    AdvancePhase();
    EXPECT_EQ(CountBoxes("You must attack with the remainder of your Monsters."), 0);
    EXPECT_EQ(d.Phase, Phase::Main2);
}

// A 593 lowers the Levels of the turn's summons (PlayedCardValue 2), and the duel is won in
// that turn, in the middle of an attack. The next duel's Level 6 monster needs its Sacrifice.
TEST_F(OwnerCellsTest, NothingOfATurnWonMidwayReachesTheNextDuel) {
    BattleForm& board = FormOf<BattleForm>();
    board.Show();
    d.PlayedCardValue = 2;
    d.MustAttack = -1;
    d.AttackResolving = -1;
    d.Battle.AttackInProgress = 1;
    d.OppLP = 0;
    platform::ui().RunCommand([&] { CheckDuelOver(); });
    ASSERT_EQ(CountBoxes("You have won the duel!"), 1);

    // The next duel is set up as the board's first activation sets it up.
    LoadDuelDecks();
    StartDuel();
    ASSERT_FALSE(DuelIsOver());
    EXPECT_EQ(d.MustAttack, 0);
    EXPECT_EQ(d.AttackResolving, 0);
    EXPECT_EQ(d.Battle.AttackInProgress, 0);
    DefineCard(62, "Six").Level = 6;
    PutMonster(kPlayer, 1, 12);
    SetHand(kPlayer, {62});
    d.CurrentIndex = 1;
    d.Phase = Phase::Main1;
    ui.ClearRecords();
    platform::ui().RunCommand([&] { PlayCardClick(); });
    EXPECT_EQ(SlotOf(kPlayer, 62), 0) << "summoned with no Sacrifice";
    EXPECT_EQ(d.PendingEffect.ArmedCode, 61_fx);
}

// The opponent's Cemetery, looked at from the duel statistics and paged to its second card, is
// left open while the turn goes over and comes back: it still shows that card, and its picture
// still opens it.
TEST_F(OwnerCellsTest, APileViewerLeftOpenKeepsItsPlaceFromTurnToTurn) {
    BattleForm& board = FormOf<BattleForm>();
    board.Show();
    SetCemetery(kOpponent, {12, 13, 14});
    DuelStatsForm& stats = FormOf<DuelStatsForm>();
    stats.Show();
    ui.Click(stats.StatOppDiscardCountPanel);
    ShowDiscardForm& viewer = FormOf<ShowDiscardForm>();
    ASSERT_TRUE(viewer.Visible());
    ui.Click(viewer.Command3D3);
    ASSERT_EQ(viewer.NamePanel.Caption, Card(13).Name);
    d.Phase = Phase::End;
    AdvancePhase();
    ASSERT_EQ(d.TurnSide, kPlayer);
    ASSERT_EQ(CountBoxes("End of your opponent's turn."), 1);
    ASSERT_TRUE(viewer.Visible());
    FormOf<DisplayForm>().Unload();
    ui.MouseDown(viewer.DiscardPicBox, platform::kRightButton);
    ASSERT_TRUE(FormOf<DisplayForm>().Loaded()) << "the viewer lost its place with the turn";
    EXPECT_EQ(FormOf<DisplayForm>().DisplayNamePanel.Caption, Card(13).Name);
    ui.Click(viewer.Command3D3);
    EXPECT_EQ(viewer.NamePanel.Caption, Card(14).Name);
}

// The player's 186 destroys the computer's Level 4 monsters: its 865 is counted and destroyed,
// then its 648 burns its own side out, so the duel is won inside the batch and no offer follows.
// In the next duel a lone 866 leaving the computer's field pairs with nothing.
TEST_F(OwnerCellsTest, ADepartureCountedInADuelWonInItsBatchPairsWithNothingLater) {
    BattleForm& board = FormOf<BattleForm>();
    board.Show();
    DefineCard(62, "Flipper", kClassMonster, 186_fx).Param1 = 4;
    DefineCard(63, "Pair A", kClassMonster, 865_fx).Level = 4;
    CardRecord& burner = DefineCard(64, "Burner", kClassMonster, 648_fx);
    burner.Level = 4;
    burner.Param2 = 1000;
    DefineCard(65, "Pair B", kClassMonster, 866_fx).Level = 4;
    DefineCard(66, "Called", kClassMonster, 864_fx).Param3 = 500;
    PutMonster(kPlayer, 1, 62);
    PutMonster(kOpponent, 1, 63);
    PutMonster(kOpponent, 2, 64);
    d.OppLP = 1000;
    ui.RunCommand([] { ReverseEffects(kPlayer, 62, 186_fx, 0, 1, 62); });
    ASSERT_EQ(CountBoxes("You have won the duel!"), 1);
    ASSERT_EQ(SlotOf(kOpponent, 63), 0);

    // The next duel is set up as the board's first activation sets it up.
    for (int i = 1; i <= 40; ++i) d.OppDuelDeck[i] = i == 1 ? 66 : 61;
    LoadDuelDecks();
    StartDuel();
    ASSERT_FALSE(DuelIsOver());
    PutMonster(kOpponent, 1, 65);
    ui.ClearRecords();
    OfferSummonFromHandOrDeck(kOpponent, 866_fx, Pairs::Count);
    platform::ui().RunCommand([&] { DestroyMonster(kOpponent, 1); });
    OfferSummonFromHandOrDeck(kOpponent, 0, Pairs::Offer);
    EXPECT_EQ(SlotOf(kOpponent, 66), 0) << "an 864 called up by a pair of two duels";
    EXPECT_EQ(CountBoxes("Your opponent summons this card from his or her deck!"), 0);
}

#if VANTOR_CHECK_CELLS
// A start that finds a cell its owner's end did not reset names the cell and that end.
TEST_F(OwnerCellsTest, AStartFindingAStaleCellNamesItAndTheEndThatLeftIt) {
    EndTurnCells("the hand-back");
    d.MustAttack = -1;
    try {
        BeginTurn(kPlayer);
        FAIL() << "no check";
    } catch (const std::logic_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("MustAttack"), std::string::npos) << what;
        EXPECT_NE(what.find("the hand-back"), std::string::npos) << what;
    }
    // Outside the duel state: the upkeep's guard of the board redraw, left raised.
    EndTurnCells("the hand-back");
    g.screen.RefreshState[0] = -1;
    try {
        BeginTurn(kPlayer);
        FAIL() << "no check";
    } catch (const std::logic_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("outside the duel state RefreshState(0)"), std::string::npos) << what;
        EXPECT_NE(what.find("the hand-back"), std::string::npos) << what;
    }
    g.screen.RefreshState[0] = 0;
    EndDuelCells("the duel board's closing");
    game().effects.PickResult2 = 3;
    try {
        StartDuel();
        FAIL() << "no check";
    } catch (const std::logic_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("Effects"), std::string::npos) << what;
        EXPECT_NE(what.find("the duel board's closing"), std::string::npos) << what;
    }
}

// The computer's plays check at their start too: a code an earlier play left armed is found
// before the computer's next card play, monster effect, summon or Fusion card, and named with the
// code.
TEST_F(OwnerCellsTest, TheComputersPlaysFindACodeLeftArmedAtTheirStart) {
    struct Row {
        const char* name;
        std::function<void(OwnerCellsTest&)> arrange;
        std::function<void()> play;
        const char* starting;
    };
    const Row rows[] = {
        {"a card play", [](OwnerCellsTest&) {}, oppLifePointCards, "The computer's card play"},
        {"a monster effect",
         [](OwnerCellsTest& t) { t.PutMonster(kOpponent, 1, t.Define(62, {.effect = 11_fx})); },
         oppMonsterEffects, "The computer's monster effect"},
        {"a Normal Summon", [](OwnerCellsTest& t) { t.SetHand(kOpponent, {12}); }, oppTributeSummon,
         "The computer's Normal Summon"},
        {"a Fusion card",
         [](OwnerCellsTest& t) {
             t.SetHand(kOpponent, {t.Define(62, {.cls = kClassMagic, .effect = 5_fx})});
         },
         [] { oppFusionSummon(1); }, "The computer's Fusion card"},
        {"a summon by removals",
         [](OwnerCellsTest& t) {
             t.SetHand(kOpponent, {t.Define(62, {.effect = 1097_fx, .p1 = 3, .p2 = 100})});
             t.SetCemetery(kOpponent, {t.Define(63, {.subType = 3})});
         },
         oppSummonFromHand, "The computer's 1097 summon"},
        {"a Trap bringing Removed monsters back",
         [](OwnerCellsTest& t) {
             t.PutMagicTrap(kOpponent, 1, t.Define(62, {.cls = kClassTrap, .effect = 870_fx}),
                            {.faceDown = 1});
             t.d.OppLP = 3000;
             t.SetRemoved(kOpponent, {12, 13});
         },
         OppMainPhase1Summons, "The computer's 870 Trap"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ClearBoard();
        d.TurnSide = kOpponent;
        d.OppPhase = Phase::Main1;
        row.arrange(*this);
        d.PendingEffect.ArmedCode = 11_fx;
        try {
            row.play();
            FAIL() << "no check";
        } catch (const std::logic_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(row.starting), std::string::npos) << what;
            EXPECT_NE(what.find("PendingEffect (code 11"), std::string::npos) << what;
        }
    }
}
#endif

class AttackEventTest : public FieldTest {};

// The computer's burn card leaves the event of its window (a Magic card); its attack on the
// player's 776 monster then is a battle, which the 776 does not survive, and no box says it is
// destroyed while it stays.
TEST_F(AttackEventTest, TheComputersAttackDoesNotHearItsLastPlaysEvent) {
    Fresh(0);
    d.TurnSide = kOpponent;
    d.OppPhase = Phase::Battle;
    MonsterSlot& a = PutNewMonster(kOpponent, 1, 900, 0);
    a.BaseAttack = a.CurrentAttack = 2000;
    MonsterSlot& m = PutNewMonster(kPlayer, 1, 901, 776_fx);
    m.BaseAttack = m.CurrentAttack = 1000;
    d.ResponseEvent = kClassMagic;  // as the computer's burn card leaves it
    OpponentMonsterAttack(1, 1, 0);
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0) << "the 776 stayed";
    EXPECT_EQ(Top(CemeteryPile(kPlayer)), 901);
}

}  // namespace
}  // namespace vantor::testing
