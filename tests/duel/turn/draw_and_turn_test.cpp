// Drawing, the hand limit, the beginning of a turn and the order of every hand-over.
#include "board/queries.h"
#include "board/windows/battle_form.h"
#include "board/windows/duel_side_forms.h"
#include "board/windows/reward_forms.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn/turnflow_fixture.h"
#include "effects/play/pick_windows.h"

namespace vantor::testing {
namespace {

using DrawTest = TurnFlowTest;

TEST_F(DrawTest, ADeckHoldingExactlyTheCountIsDrawnEmptyWithoutALoss) {
    SetPile(DeckPile(1), {20, 21, 22});
    platform::ui().RunCommand([&] { DrawCards(1, 3); });
    EXPECT_EQ(d.PlayerDeckCount, 0);
    EXPECT_EQ(d.PlayerHandCount, 3);
    EXPECT_EQ(d.PlayerHand[3], 22);
    EXPECT_FALSE(DuelIsOver());
    platform::ui().RunCommand([&] { DrawCards(1, 0); });
    EXPECT_FALSE(DuelIsOver()) << "drawing nothing never loses";
    platform::ui().RunCommand([&] { DrawCards(1, 1); });
    EXPECT_TRUE(DuelIsOver());
    EXPECT_EQ(CountBoxes("You have lost the duel!"), 1);
    EXPECT_EQ(g.profile.LossCount, 1);
}

TEST_F(DrawTest, OpponentsCutCardsAreUsedWhileTheCountLasts) {
    DefineCard(40, "Cutter", kClassTrap, 335_fx);
    PutMagicTrap(2, 1, 40, {.faceDown = 1, .turnsInPlay = 0});
    PutMagicTrap(2, 2, 40, {.faceDown = 1, .turnsInPlay = 0});
    SetPile(DeckPile(1), {});
    DrawCards(1, 1);  // cut to 0: nothing drawn, no loss from the empty deck
    EXPECT_FALSE(DuelIsOver());
    EXPECT_EQ(CountBoxes("Your opponent activates this card!"), 1);
    EXPECT_EQ(d.OppMagicTraps[1].CardNumber, 0);
    EXPECT_EQ(d.OppMagicTraps[2].CardNumber, 40);
}

TEST_F(DrawTest, VirusDiscardsADrawnMonsterOnceAndKeepsTheCardBefore) {
    SetPile(DeckPile(1), {20, 21});
    g.cards[20].Class = kClassMagic;  // only monsters are discarded
    g.cards[21].Attack = 2000;
    d.DrawVirusA[1] = 1500;
    d.DrawVirusA[2] = 3;
    d.DrawVirusC[1] = 2500;  // would discard it as well
    d.DrawVirusC[2] = 3;
    DrawCards(1, 2);
    EXPECT_EQ(d.PlayerHandCount, 1);
    EXPECT_EQ(d.PlayerHand[1], 20);
    EXPECT_EQ(d.PlayerCemeteryCount, 1) << "card 21 goes under A and is not tested again";
    EXPECT_EQ(d.PlayerCemetery[1], 21);
}

// A discarded card that offers to summon a copy of itself from the hand must not find itself:
// it has left the hand before it reaches the Cemetery, and the card before it stays.
TEST_F(DrawTest, AVirusDiscardIsOutOfTheHandBeforeItsCemeteryTrigger) {
    SetPile(HandPile(1), {20});
    SetPile(DeckPile(1), {21});
    g.cards[21].Attack = 2000;
    g.cards[21].EffectCode = 868_fx;
    d.DrawVirusA[1] = 1500;
    d.DrawVirusA[2] = 3;
    Yes();
    DrawCards(1, 1);
    EXPECT_EQ(Cards(HandPile(1)), (std::vector<int>{20}));
    EXPECT_EQ(Cards(RemovedPile(1)), (std::vector<int>{21}));
    EXPECT_EQ(CountMonsters(1), 0);
    EXPECT_NE(Box("You have no legal cards in your hand or deck."), nullptr);
}

class HandLimitTest : public TurnFlowTest {
protected:
    void SetUp() override {
        d.Phase = Phase::End;
        SetPile(HandPile(1), Cards(20, 9));
        SetPile(DeckPile(1), Cards(30, 10));
        SetPile(DeckPile(2), Cards(30, 10));
        ui.OnModal("DiscardForm", [this](platform::Form& f) {
            ++shown;
            static_cast<DiscardForm&>(f).Command3D3_Click();
        });
    }
    int shown = 0;
};

TEST_F(HandLimitTest, TheEndPhaseDiscardsDownToSixCards) {
    AdvancePhase();
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(d.PlayerCemeteryCount, 3);
    EXPECT_EQ(d.PlayerHandCount, 7) << "six, then the next turn's draw";
}

TEST_F(HandLimitTest, AFaceUpEffect99CardLiftsTheLimit) {
    DefineCard(41, "No Limit", kClassMagic, 99_fx);
    PutMagicTrap(1, 1, 41, {.turnsInPlay = 0});
    AdvancePhase();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(d.PlayerHandCount, 10);
}

// Every hand-over closes the old turn before the new one begins: a countdown message of the
// turn's end comes before the discard that the beginning of the next turn carries out.
TEST_F(HandLimitTest, EveryHandOverIsEndTurnThenBeginTurn) {
    SetPile(HandPile(1), Cards(20, 3));
    SetPile(HandPile(2), Cards(25, 2));
    d.PlayerDelayedEffect[1] = 609_fx;
    d.PlayerDelayedEffect[2] = 9;
    d.OppDelayedDiscard[1] = 1;     // carried out when the opponent's turn begins
    d.PlayerDelayedDiscard[1] = 1;  // then the player's own record as well
    AdvancePhase();
    const int end1 = BoxIndex("There are 8 turns left in your countdown.");
    const int begin2 = BoxIndex("Your opponent discards his or her hand!");
    const int begin2b = BoxIndex("You discard your hand!");
    const int end2 = BoxIndex("There are 7 turns left in your countdown.");
    const int yourTurn = BoxIndex("Your Turn.");
    ASSERT_GE(end1, 0);
    EXPECT_LT(end1, BoxIndex("It's your opponent's turn."));
    EXPECT_LT(BoxIndex("It's your opponent's turn."), begin2);
    EXPECT_LT(begin2, begin2b);
    EXPECT_LT(begin2b, end2);
    EXPECT_LT(end2, yourTurn);
    EXPECT_EQ(d.OppHandCount + CountMonsters(2), 1)
        << "discarded, then the opponent's draw (which it may summon)";
    EXPECT_EQ(d.TurnSide, 1);
    EXPECT_EQ(d.Phase, 1);

    // The extra turn of a field card with effect 196 is handed over the same way.
    DefineCard(42, "Again", kClassMagic, 196_fx);
    d.FieldCard.CardNo = 42;
    d.FieldCard.Owner = 0;
    d.PlayerDelayedDiscard[1] = 1;
    d.Phase = Phase::End;
    ui.ClearRecords();
    AdvancePhase();
    const int extra = BoxIndex("You take an additional turn.");
    const int end3 = BoxIndex("There are 6 turns left in your countdown.");
    const int begin3 = BoxIndex("You discard your hand!");
    EXPECT_LT(extra, end3);
    EXPECT_LT(end3, begin3);
    EXPECT_EQ(BoxIndex("It's your opponent's turn."), -1);
    EXPECT_EQ(d.FieldCard.CardNo, 0);
    EXPECT_EQ(d.Phase, 1);
    EXPECT_EQ(d.PlayerHandCount, 1) << "the extra turn's own draw after the discard";
}

TEST_F(DrawTest, BeginTurnResetsThePerTurnWordsOfTheSideWhoseTurnBegins) {
    DefineCard(43, "Keeper", kClassMonster, 1152_fx);
    PutMonster(1, 1, 43).EffectUsed = 1;
    PutMonster(2, 1, 43).EffectUsed = 1;
    d.OppMonsters[1].AttackedThisTurn = 1;
    d.OppMonsters[1].PositionChanged = 1;
    d.PlayerMonsters[3].TurnAttackBonus = 500;  // an empty zone is reset too
    d.NoDamageFlag = -1;
    // The last turn's end takes the turn's flags with it; the turn's start finds them fresh.
    EndTurnCells("the last turn's end");
    BeginTurn(1);
    EXPECT_EQ(d.PlayerMonsters[1].EffectUsed, 1);
    EXPECT_EQ(d.OppMonsters[1].EffectUsed, 1) << "not the opponent's turn";
    EXPECT_EQ(d.OppMonsters[1].AttackedThisTurn, 0);
    EXPECT_EQ(d.OppMonsters[1].PositionChanged, 1);
    EXPECT_EQ(d.PlayerMonsters[3].TurnAttackBonus, 0);
    EXPECT_EQ(d.NoDamageFlag, 0);
    BeginTurn(2);
    EXPECT_EQ(d.OppMonsters[1].EffectUsed, 0);
    EXPECT_EQ(d.TurnSide, 2);
    EXPECT_EQ(d.ActingSide, 2);
}

// The delayed discard is the record's own side's discard: each card's discard effect runs, its
// secondary part (kept for a discard the other side caused) does not, whichever record it is.
TEST_F(DrawTest, TheDelayedDiscardRunsNoSecondaryPartOnEitherSide) {
    CardRecord& drawer = DefineCard(45, "Drawer", kClassMonster, 1172_fx);
    drawer.Param1 = drawer.Param2 = 1;
    DefineCard(46, "Burier", kClassMonster, 1174_fx).Param1 = 2;
    const struct {
        const char* name;
        int record, turn, card;
        std::vector<int> hand;  // the record's side's hand afterwards
        int deck;               // its deck count afterwards (4 before)
    } cases[] = {
        {"the player's 1172 draws its first card only", kPlayer, kPlayer, 45, {20}, 3},
        {"the computer's 1172 draws its first card only", kOpponent, kOpponent, 45, {20}, 3},
        {"the computer's record at the player's turn", kOpponent, kPlayer, 45, {20}, 3},
        {"the computer's 1174 comes back and takes no card of the player's",
         kOpponent,
         kOpponent,
         46,
         {},
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        ui.ClearRecords();
        SetPile(HandPile(c.record), {c.card});
        SetPile(DeckPile(c.record), {20, 21, 22, 23});
        SetPile(HandPile(OtherSide(c.record)), {30, 31, 32});
        OfSide(c.record, d.PlayerDelayedDiscard, d.OppDelayedDiscard)[1] = 1;
        OfSide(c.record, d.PlayerDelayedDiscard, d.OppDelayedDiscard)[2] = 40;
        EndTurnCells("the last turn's end");
        BeginTurn(c.turn);
        EXPECT_EQ(Cards(HandPile(c.record)), c.hand);
        EXPECT_EQ(DeckPile(c.record).Count(), c.deck);
        EXPECT_EQ(Cards(HandPile(OtherSide(c.record))), (std::vector<int>{30, 31, 32}));
        EXPECT_EQ(OfSide(c.record, d.PlayerDelayedDiscard, d.OppDelayedDiscard)[1], 0);
        EXPECT_EQ(MonsterAt(c.record, 1).CardNumber, c.card == 46 ? 46 : 0);
    }
}

TEST_F(DrawTest, HalfTheStakeIsRoundedToTheEvenNeighbour) {
    const int cases[][2] = {{30, 15}, {15, 8}, {25, 12}, {1, 0}, {3, 2}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(HalfToEven(c[0]), c[1]) << c[0];
}

TEST_F(DrawTest, AWinPaysTheStakeDoubledAfterADirectAttackOf547) {
    g.world.DuelStake = 30;
    d.DoubleStake = -1;
    d.DuelResult = kDuelWon;
    FinishDuel();
    EXPECT_EQ(g.profile.DuelPoints, 60);
    EXPECT_EQ(g.profile.OppWins[5], 1);
    EXPECT_EQ(g.world.AreaDialogueState, 3);
    EXPECT_EQ(d.DuelResult, 0);
}

}  // namespace
}  // namespace vantor::testing
