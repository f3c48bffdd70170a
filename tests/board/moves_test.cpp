// A card moves as one step: found where it lies now, taken out, then landed; a landing without
// room moves nothing; test builds catch a move that loses or doubles a card where it happens.
#include "board/moves.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "support/board_fixture.h"
#include "support/duel_invariants.h"

namespace vantor::testing {
namespace {

using V = std::vector<int>;

// Gives the tests a block of plain cards and one of sub kind 2, which cannot stay in a hand and is
// sent on to the Fusion Deck.
class MovesTest : public BoardTest {
protected:
    void SetUp() override {
        for (int i = 101; i <= 160; ++i) Define(i, "Card " + std::to_string(i));
        Define(300, "Fusion beast", kClassMonster, 2);
    }
};

TEST_F(MovesTest, TheCardIsFoundWhereItLiesNowNotWhereItWasSeen) {
    const struct {
        const char* name;
        // The position is a hint and the card number decides. Seen at 1 means looking at 101, yet
        // 102 is the card that has to move; 9 lies beyond the three cards, and 0 stands for no
        // hint.
        int seen;
        V handAfter;
    } rows[] = {
        {"seen where it lies", 2, V{101, 103}},
        {"seen at a position another card has taken since", 1, V{101, 103}},
        {"seen past the end of the hand", 9, V{101, 103}},
        {"no position seen", 0, V{101, 103}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ClearBoard();
        SetHand(kPlayer, {101, 102, 103});
        SetCemetery(kPlayer, {150});
        // Records the cards before the move; ExpectNoCardLost compares with that record
        // afterwards. Called any later, it would take a faulty result as its starting point.
        Note();
        EXPECT_TRUE(
            MoveCard(102, {kPlayer, PileKind::Hand, row.seen}, {kPlayer, Landing::Cemetery}));
        EXPECT_EQ(Cards(HandPile(kPlayer)), row.handAfter);
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{150, 102}));
        ExpectNoCardLost();
    }
}

// Each row starts from the same hand and deck and lists the full contents of five piles after the
// move, so a card that landed twice or in a second pile is caught. In the last row 102 does lie in
// the player's hand, but the move names the opponent's, and a search must not cross sides.
TEST_F(MovesTest, EachLandingTakesTheCardOnceAndARefusedMoveChangesNothing) {
    const struct {
        const char* name;
        int card;
        InPile from;
        To to;
        bool moves;
        V hand, deck, fusion, cemetery, removed;
    } rows[] = {
        {"hand to deck top",
         102,
         {kPlayer, PileKind::Hand},
         {kPlayer, Landing::DeckTop},
         true,
         V{101},
         V{102, 120, 121},
         V{},
         V{140},
         V{}},
        {"hand to deck bottom",
         102,
         {kPlayer, PileKind::Hand},
         {kPlayer, Landing::DeckBottom},
         true,
         V{101},
         V{120, 121, 102},
         V{},
         V{140},
         V{}},
        {"deck to hand",
         121,
         {kPlayer, PileKind::Deck},
         {kPlayer, Landing::HandQuietly},
         true,
         V{101, 102, 121},
         V{120},
         V{},
         V{140},
         V{}},
        {"Cemetery to Removed pile",
         140,
         {kPlayer, PileKind::Cemetery},
         {kPlayer, Landing::Removed},
         true,
         V{101, 102},
         V{120, 121},
         V{},
         V{},
         V{140}},
        {"Fusion monster to a hand goes to its Fusion Deck",
         300,
         {kPlayer, PileKind::Cemetery, 2},
         {kPlayer, Landing::Hand},
         true,
         V{101, 102},
         V{120, 121},
         V{300},
         V{140},
         V{}},
        {"a card not in that pile",
         103,
         {kPlayer, PileKind::Hand},
         {kPlayer, Landing::Cemetery},
         false,
         V{101, 102},
         V{120, 121},
         V{},
         V{140, 300},
         V{}},
        {"a card of the other side's pile",
         102,
         {kOpponent, PileKind::Hand},
         {kPlayer, Landing::Cemetery},
         false,
         V{101, 102},
         V{120, 121},
         V{},
         V{140, 300},
         V{}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ClearBoard();
        SetHand(kPlayer, {101, 102});
        SetDeck(kPlayer, {120, 121});
        // Card 300 is added for the row that moves it and for the refused rows, whose expected
        // Cemetery is therefore 140 and 300. The other rows start with 140 alone.
        SetCemetery(kPlayer, row.card == 300 || !row.moves ? V{140, 300} : V{140});
        Note();
        EXPECT_EQ(MoveCard(row.card, row.from, row.to), row.moves);
        EXPECT_EQ(Cards(HandPile(kPlayer)), row.hand);
        EXPECT_EQ(Cards(DeckPile(kPlayer)), row.deck);
        EXPECT_EQ(Cards(FusionPile(kPlayer)), row.fusion);
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), row.cemetery);
        EXPECT_EQ(Cards(RemovedPile(kPlayer)), row.removed);
        ExpectNoCardLost();
    }
}

// A full landing leaves the card where it was and says so; a move within one full pile fits.
TEST_F(MovesTest, AFullLandingLeavesTheCardWhereItWas) {
    ClearBoard();
    V deck;
    for (int i = 101; i <= 140; ++i) deck.push_back(i);
    SetDeck(kPlayer, deck);
    SetHand(kPlayer, {150});
    Note();
    // Forty cards fill a deck. Room is refused at the top here and at the bottom in the next line,
    // and the card stays in the hand.
    EXPECT_FALSE(HasRoom({kPlayer, Landing::DeckTop}, 150));
    EXPECT_FALSE(MoveCard(150, {kPlayer, PileKind::Hand}, {kPlayer, Landing::DeckBottom}));
    EXPECT_EQ(Cards(HandPile(kPlayer)), V{150});
    EXPECT_EQ(DeckCount(kPlayer), 40);
    // The card leaves the deck before it lands, so 40 cards become 39 and then 40 again. Testing
    // for room while it still counted in the pile would refuse this move. Card 102 moves up to
    // position 1 and 101 ends at 40.
    EXPECT_TRUE(MoveCard(101, {kPlayer, PileKind::Deck, 1}, {kPlayer, Landing::DeckBottom}));
    EXPECT_EQ(DeckPile(kPlayer)[1], 102);
    EXPECT_EQ(DeckPile(kPlayer)[40], 101);
    ExpectNoCardLost();
}

// A discard finds its card where it lies when it happens; a card gone from the hand by then is
// not replaced by the card that took its position.
TEST_F(MovesTest, ADiscardTakesTheCardItNamesOrNothing) {
    const struct {
        const char* name;
        int card;
        // As with MoveCard, the position is a hint. For 103 seen at 2, where 102 now lies, the
        // discard still finds 103. For 104, which is not in the hand, it must return false and
        // leave 102 alone.
        int seen;
        bool discards;
        V hand, cemetery;
    } rows[] = {
        {"seen where it lies", 102, 2, true, V{101, 103}, V{102}},
        {"the hand moved since it was seen", 103, 2, true, V{101, 102}, V{103}},
        {"no longer in the hand", 104, 2, false, V{101, 102, 103}, V{}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ClearBoard();
        SetHand(kPlayer, {101, 102, 103});
        Note();
        EXPECT_EQ(
            DiscardCard(row.card, {kPlayer, PileKind::Hand, row.seen}, kPlayer, Discarded::AsCost),
            row.discards);
        EXPECT_EQ(Cards(HandPile(kPlayer)), row.hand);
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), row.cemetery);
        ExpectNoCardLost();
    }
}

#ifdef VANTOR_CHECK_MOVES
// The check names the move that lost or doubled the card, where it happens.
TEST_F(MovesTest, TheCheckNamesAMoveThatDoubledOrLostTheCard) {
    ClearBoard();
    SetHand(kPlayer, {101, 102});
    // The check is made before the move and notes how things stand; Done compares when the move
    // has ended. The text and the site are kept for the message.
    const MoveCheck doubled(101, "a test move", MoveSite::current());
    // Adds a second 101 without taking the first one out, as a move that forgot its removal would.
    HandPile(kPlayer).Append(101);
    try {
        doubled.Done();
        // Reached only if Done did not throw. The try block is used because the wording of the
        // exception is examined as well as its type.
        ADD_FAILURE() << "a doubled card passed the check";
    } catch (const std::logic_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("a test move of card 101"), std::string::npos) << what;
        EXPECT_NE(what.find("moves_test.cpp"), std::string::npos) << what;
    }
    const MoveCheck lost(102, "a test move", MoveSite::current());
    // Overwrites the cell of 102 with 0 while the pile's count stays the same, so the loss has to
    // be noticed from the card and not from the count.
    HandPile(kPlayer)[2] = 0;
    EXPECT_THROW(lost.Done(), std::logic_error);
    // By now the hand holds 101 twice. The check still passes, because it measures what changed
    // since it was made and nothing has moved in between.
    const MoveCheck kept(101, "a test move", MoveSite::current());
    EXPECT_NO_THROW(kept.Done());
}

// A summon's own effects run inside its move: the summoned monster may leave the field, come back
// and leave again before the move ends, each time a new object.
TEST_F(MovesTest, TheCheckFollowsACardThatLeftTheFieldTwice) {
    ClearBoard();
    PutMonster(kPlayer, 1, 101);
    // Without an identity on the first object, the test could not show that the check follows the
    // card from one object to the next.
    ASSERT_NE(MonsterAt(kPlayer, 1).Id, 0);
    const MoveCheck check(101, "a test move", MoveSite::current());
    SendMonsterToCemetery(kPlayer, 1);
    // Takes the card out of the Cemetery again, so that placing it on the field below does not
    // create a second copy.
    ASSERT_TRUE(TakeOutNow(HoldCopy(101, {kPlayer, PileKind::Cemetery, 1})));
    MonsterSlot& back = MonsterAt(kPlayer, 1);
    back.CardNumber = 101;
    // The returning monster gets a new identity for its landing. A check that looked for the first
    // identity alone would report the card as lost after the second departure.
    back.Id = LandingId(101, kPlayer);
    SendMonsterToCemetery(kPlayer, 1);
    ASSERT_EQ(Cards(CemeteryPile(kPlayer)), (V{101}));
    EXPECT_NO_THROW(check.Done());
}
#endif

}  // namespace
}  // namespace vantor::testing
