/*
 * Checks how cards move between the hand, deck, Fusion Deck, Cemetery and removed pile, and what a
 * card's arrival in a hand or its discard sets off. A test lays out piles, makes a move and
 * compares the resulting pile with an exact list, so that a gap, a lost card or a changed order
 * fails. Piles count from 1, and an empty cell holds 0. Moves that ask the player something read
 * queued answers, so the answers must be queued first, in the order of the questions. PileProblems
 * closes many tests as a wider check of the piles.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/queries.h"
#include "cards/effect_codes.h"
#include "support/board_fixture.h"
#include "support/duel_invariants.h"

namespace vantor::testing {
namespace {

using V = std::vector<int>;

class PilesTest : public BoardTest {
protected:
    // Cards 101 to 160 are fillers without an effect code, so moving them sets nothing off. The
    // cards from 301 on each carry the one code a test needs; 301 and 302 share theirs so that a
    // test can tell "the first one" from "every one".
    void SetUp() override {
        for (int i = 101; i <= 160; ++i) Define(i, "Card " + std::to_string(i));
        Define(300, "Fusion beast", kClassMonster, 2);
        Define(301, "Answering beast", kClassMonster, 1, 1455_fx);
        Define(302, "Answering twin", kClassMonster, 1, 1455_fx);
        Define(303, "Eager beast", kClassMonster, 1, 873_fx);
        Define(304, "Piece guard", kClassTrap, 8, 1057_fx);
        Define(305, "Returning hound", kClassMonster, 1, 868_fx);
    }
};

TEST_F(PilesTest, RemovingAHandCardClosesTheGapAndShowsTheFirstCard) {
    SetPile(HandPile(kPlayer), {101, 102, 103, 104, 105});
    d.CurrentIndex = 4;
    // Taking position 1 of five slides the other four down, clears cell 5 to 0 and moves
    // CurrentIndex from 4 back to 1, so the shown card is one that exists.
    RemoveFromHand(kPlayer, 1, 0);
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{102, 103, 104, 105}));
    EXPECT_EQ(d.PlayerHand[5], 0);
    EXPECT_EQ(d.CurrentIndex, 1);
    // Position 4 now holds 105, the last card, so this covers a removal after which nothing has to
    // slide.
    RemoveFromHand(kPlayer, 4, 0);
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{102, 103, 104}));
    SetPile(HandPile(kOpponent), {110});
    RemoveFromHand(kOpponent, 1, kToCemetery);
    EXPECT_EQ(d.OppHandCount, 0);
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{110}));
    EXPECT_EQ(PileProblems(), "");
}

// A discarded card that offers to summon a copy of itself from the hand must not find itself:
// it has left the hand before it reaches the Cemetery, and its neighbour stays.
TEST_F(PilesTest, ADiscardedCardIsOutOfTheHandBeforeItsCemeteryTrigger) {
    SetHand(kPlayer, {305, 101});
    Yes();
    DiscardFromHand(kPlayer, 1, kPlayer, Discarded::Chosen);
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{101}));
    // The accepted offer finds no second 305, since the only copy has already left the hand. That
    // is why the box reports no legal card, no monster appears, and 305 itself ends in the removed
    // pile.
    EXPECT_EQ(Cards(RemovedPile(kPlayer)), (V{305}));
    EXPECT_EQ(CountMonsters(kPlayer), 0);
    EXPECT_NE(Box("You have no legal cards in your hand or deck."), nullptr);
    EXPECT_EQ(PileProblems(), "");
}

TEST_F(PilesTest, RemoveFromDeckToTheCemeteryMakesTheNextCardTheTop) {
    SetPile(DeckPile(kOpponent), {101, 102, 103});
    RemoveFromDeck(kOpponent, 1, kToCemetery);
    EXPECT_EQ(Cards(DeckPile(kOpponent)), (V{102, 103}));
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{101}));
    // Two copies of the same number show that the card is taken by position: one 300 goes and its
    // twin stays.
    SetPile(FusionPile(kPlayer), {300, 300});
    TakeFromFusionDeck(kPlayer, 1, 0);
    EXPECT_EQ(Cards(FusionPile(kPlayer)), (V{300}));
    EXPECT_EQ(PileProblems(), "");
}

TEST_F(PilesTest, CompactHandRepairsSeveralGaps) {
    SetPile(HandPile(kPlayer), {101, 102, 103, 104, 105});
    // The cells are blanked directly to make two separate gaps. The cards left, 102, 104 and 105,
    // must close up into cells 1 to 3 in their old order, and cell 4 must read 0.
    d.PlayerHand[1] = 0;
    d.PlayerHand[3] = 0;
    CompactHand(kPlayer);
    EXPECT_EQ(d.PlayerHand[1], 102);
    EXPECT_EQ(d.PlayerHand[2], 104);
    EXPECT_EQ(d.PlayerHand[3], 105);
    EXPECT_EQ(d.PlayerHand[4], 0);
}

TEST_F(PilesTest, RemovingFromTheGameGoesToTheSameSidesRemovedPile) {
    SetPile(HandPile(kOpponent), {101, 102});
    SetPile(DeckPile(kOpponent), {103});
    SetPile(CemeteryPile(kOpponent), {104, 105});
    // The order of these three calls gives the expected pile: 102 from hand position 2, then 103
    // from the deck, then 104 from the front of the Cemetery, each added at the end.
    RemoveHandCardFromGame(kOpponent, 2);
    RemoveDeckCardFromGame(kOpponent, 1);
    RemoveCemeteryCardFromGame(kOpponent, 1);
    EXPECT_EQ(Cards(RemovedPile(kOpponent)), (V{102, 103, 104}));
    EXPECT_EQ(Cards(HandPile(kOpponent)), (V{101}));
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{105}));
    EXPECT_EQ(PileProblems(), "");
}

TEST_F(PilesTest, RoomOnTheDeckTopOnlyWhenTheDeckHasRoom) {
    SetPile(DeckPile(kPlayer), {101, 102, 103});
    ASSERT_TRUE(MakeRoomOnDeckTop(kPlayer));
    // The new top cell is already counted although it still holds 0: three cards become a count of
    // 4, with 103 moved from cell 3 to cell 4. The caller must fill cell 1, or the deck keeps a
    // gap.
    EXPECT_EQ(d.PlayerDeckCount, 4);
    EXPECT_EQ(d.PlayerDeck[1], 0);
    EXPECT_EQ(d.PlayerDeck[4], 103);
    d.PlayerDeck[1] = 104;
    // This adds 36 cards to the 4 already there and reaches 40, the size at which no more room is
    // made and the count must stay as it is.
    for (int i = 5; i <= 40; ++i) DeckPile(kPlayer).Append(100 + i);
    EXPECT_FALSE(MakeRoomOnDeckTop(kPlayer));
    EXPECT_EQ(d.PlayerDeckCount, 40);
    // A card for a full deck goes to the Cemetery rather than off the table.
    PutOnDeckTop(kPlayer, 160);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{160}));
    EXPECT_EQ(PileProblems(), "");
}

TEST_F(PilesTest, CemeteryReturnsUnderTheDeckOldestFirstUntilTheDeckIsFull) {
    for (int i = 1; i <= 30; ++i) DeckPile(kPlayer).Append(100 + i);
    for (int i = 1; i <= 10; ++i) CemeteryPile(kPlayer).Append(140 + i);
    ReturnCemeteryToDeck(kPlayer);
    EXPECT_EQ(d.PlayerDeckCount, 40);
    EXPECT_EQ(d.PlayerCemeteryCount, 0);
    V deck = Cards(DeckPile(kPlayer));
    // Both sides are compared sorted, so the test fixes which cards are in the deck but not their
    // order. Here 30 and 10 make exactly 40, and the Cemetery empties.
    std::sort(deck.begin(), deck.end());
    V expected;
    for (int i = 1; i <= 30; ++i) expected.push_back(100 + i);
    for (int i = 1; i <= 10; ++i) expected.push_back(140 + i);
    EXPECT_EQ(deck, expected);

    SetPile(DeckPile(kOpponent), {});
    for (int i = 1; i <= 35; ++i) DeckPile(kOpponent).Append(100 + i);
    // With 35 in the deck only five of these eight fit: 141 to 145 go back, and three stay.
    for (int i = 1; i <= 8; ++i) CemeteryPile(kOpponent).Append(140 + i);
    ReturnCemeteryToDeck(kOpponent);
    EXPECT_EQ(d.OppDeckCount, 40);
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{146, 147, 148}));  // the newest stay
    EXPECT_EQ(PileProblems(), "");
}

TEST_F(PilesTest, ShuffleIsAPermutationOfEachDeck) {
    for (int i = 1; i <= 40; ++i) DeckPile(kPlayer).Append(100 + i);
    SetPile(DeckPile(kOpponent), {101, 102});
    // One call shuffles both decks, and the checks below show that no card crosses from one side
    // to the other.
    ShuffleDeck(kBothSides);
    V deck = Cards(DeckPile(kPlayer));
    V ordered = deck;
    std::sort(ordered.begin(), ordered.end());
    // Forty cards coming out in their old order is practically impossible, so this check is
    // dependable. The two-card deck is checked for its contents only, as it may well come out
    // unchanged.
    EXPECT_NE(deck, ordered);
    for (int i = 1; i <= 40; ++i) EXPECT_EQ(ordered[i - 1], 100 + i);
    V opp = Cards(DeckPile(kOpponent));
    std::sort(opp.begin(), opp.end());
    EXPECT_EQ(opp, (V{101, 102}));
    SetPile(DeckPile(kPlayer), {});
    ShuffleDeck(kPlayer);
    EXPECT_EQ(d.PlayerDeckCount, 0);
}

TEST_F(PilesTest, AFusionMonsterGoesToTheFusionDeckWithItsMessage) {
    SetPile(HandPile(kPlayer), {101});
    AddCardToHand(kPlayer, 300, Added::Answerable);
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{101}));
    EXPECT_EQ(Cards(FusionPile(kPlayer)), (V{300}));
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Text, "This card is returned to your Fusion Deck.");
    EXPECT_EQ(ui.Boxes[0].Title, "Return");
    AddCardToHand(kOpponent, 300, Added::Answerable);
    // Boxes pile up over the test, so the opponent's message is the second entry.
    EXPECT_EQ(ui.Boxes[1].Text, "This card is returned to your opponent's Fusion Deck.");
    EXPECT_EQ(Cards(FusionPile(kOpponent)), (V{300}));
}

TEST_F(PilesTest, TheOpponentsAnsweringMonsterComesOutUnlessNoReaction) {
    SetPile(HandPile(kOpponent), {101, 301, 102});
    AddCardToHand(kPlayer, 103, Added::Quietly);
    EXPECT_EQ(ui.Boxes.size(), 0u);
    EXPECT_EQ(d.OppHandCount, 3);

    AddCardToHand(kPlayer, 104, Added::Answerable);
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Text, "Your opponent Special Summons this card!");
    EXPECT_EQ(ui.Boxes[0].Title, "Special Summon");
    // The opponent is not asked: the box only announces the summon. Card 301 leaves the middle of
    // the hand, and 101 and 102 close up.
    EXPECT_EQ(Cards(HandPile(kOpponent)), (V{101, 102}));
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 301);
    EXPECT_EQ(MonsterAt(kOpponent, 1).SummonKind, 6);
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{103, 104}));
    // A Special Summon must not use up the side's Normal Summon.
    EXPECT_EQ(d.OppNormalSummoned, 0);
}

TEST_F(PilesTest, ThePlayerIsAskedAboutTheFirstAnsweringMonsterOnly) {
    SetPile(HandPile(kPlayer), {301, 302});
    // One answer is queued although both 301 and 302 could answer. The single box below shows that
    // declining 301 does not lead to an offer of 302.
    ui.QueueAnswer(platform::vbNo);
    AddCardToHand(kOpponent, 101, Added::Answerable);
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Text, "Would you like to Special Summon this card?");
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{301, 302}));
    EXPECT_EQ(d.MenuSide, 0);

    ui.QueueAnswer(platform::vbYes);
    ui.QueueAnswer(platform::vbNo);  // not in attack mode: defence
    AddCardToHand(kOpponent, 102, Added::Answerable);
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{302}));
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 301);
    EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 1);
}

TEST_F(PilesTest, AnEagerMonsterIsOfferedOnlyAfterTheDrawPhaseOfItsOwnSide) {
    // The two additions here leave two copies of 303 in the hand. The third, added in Main1, is
    // offered and summoned, which is why two remain at the end.
    for (int phase : {0, 1}) {
        d.Phase = phase;
        AddCardToHand(kPlayer, 303, Added::Answerable);
    }
    EXPECT_EQ(ui.Boxes.size(), 0u);
    d.Phase = Phase::Main1;
    ui.QueueAnswer(platform::vbYes);
    ui.QueueAnswer(platform::vbYes);  // attack mode
    AddCardToHand(kPlayer, 303, Added::Answerable);
    EXPECT_EQ(ui.Boxes[0].Text, "Special Summon this card?");
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 303);
    EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 0);
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{303, 303}));

    // Each side goes by its own phase cell: the player's is still Main1 while the opponent's is
    // set here. The opponent's monster comes out without a question, in defence.
    d.OppPhase = Phase::Standby;
    AddCardToHand(kOpponent, 303, Added::Answerable);
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 303);
    EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 1);
    EXPECT_EQ(d.OppHandCount, 0);
}

TEST_F(PilesTest, FivePiecesInAHandWinTheDuel) {
    for (int n = 7; n <= 11; ++n) Define(n, "Piece " + std::to_string(n));
    for (int n = 7; n <= 10; ++n) AddCardToHand(kOpponent, n, Added::Quietly);
    EXPECT_EQ(d.DuelResult, 0);
    ui.RunCommand([&] { AddCardToHand(kOpponent, 11, Added::Quietly); });
    EXPECT_EQ(d.DuelResult, 2);
}

TEST_F(PilesTest, APieceGuardTrapStopsTheDiscardButTheTriggersStillRun) {
    Define(9, "Piece", kClassMonster);
    SetPile(HandPile(kPlayer), {101, 9});
    PutMagicTrap(kPlayer, 2, 304, {.faceDown = 1});
    PutMagicTrap(kPlayer, 4, 304, {.faceDown = 1});
    ui.QueueAnswer(platform::vbYes);
    ui.QueueAnswer(platform::vbNo);
    DiscardFromHand(kPlayer, 2, kPlayer, Discarded::ByEffect);
    // Both traps are asked about, although the Yes to the first already saves the piece. The used
    // trap goes to the Cemetery; the declined one stays Set in zone 4.
    EXPECT_EQ(ui.Boxes.size(), 2u);
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{101, 9}));
    EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 0);
    EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 304);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{304}));

    // A trap Set this turn may not be activated: the piece goes.
    MagicTrapAt(kPlayer, 4).TurnsInPlay = 0;
    DiscardFromHand(kPlayer, 2, kPlayer, Discarded::ByEffect);
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{101}));
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{304, 9}));
}

TEST_F(PilesTest, DiscardHandTakesTheFirstCardEachTime) {
    SetPile(HandPile(kOpponent), {101, 102, 103});
    DiscardHand(kOpponent, kPlayer);
    EXPECT_EQ(d.OppHandCount, 0);
    // The Cemetery order proves that the hand is emptied from the front; taking the last card
    // first would give 103, 102, 101.
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{101, 102, 103}));
    SendHandCardToCemetery(kOpponent, 1);  // an empty hand: nothing to send, nothing breaks
    EXPECT_EQ(PileProblems(), "");
}

}  // namespace
}  // namespace vantor::testing
