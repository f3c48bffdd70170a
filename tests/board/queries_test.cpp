/*
 * Checks the searches and counts over piles and zones that other rules build on. They differ in
 * what counts as a match: some compare the card number exactly, others also accept a card whose
 * RulesName is that number. FindCardIndex and FindEffectOnField leave their result in the duel's
 * shared FoundEffect, so it must be read before another search writes it; the others return their
 * answer. How kBothSides is treated also varies from one query to the next.
 */
#include "board/queries.h"

#include <gtest/gtest.h>

#include "cards/effect_codes.h"
#include "support/board_fixture.h"

namespace vantor::testing {
namespace {

class QueriesTest : public BoardTest {
protected:
    void SetUp() override {
        Define(17, "Silver wyrm").MainType = 5;
        // This card differs from 17 in number, name and Main-Type, so the tests can tell which of
        // them a query goes by.
        Define(660, "Silver wyrm, young").RulesName = 17;  // counts as card 17
        Define(30, "Stone guard").SubType = 19;
        Define(40, "Zone eater", kClassMonster, 1, 852_fx).Param1 = 3;
        Define(41, "Trap of nets", kClassTrap, 0, 99_fx);
        Define(42, "Spell of wind", kClassMagic, 0, 99_fx);
    }
    int Found() const { return g.duel.FoundEffect; }
};

TEST_F(QueriesTest, ExactFindsMatchTheNumberAndPileFindsAlsoTheRulesName) {
    SetPile(HandPile(kPlayer), {17, 30, 660, 17, 660});
    FindCardIndex(kPlayer, 17, kPlaceHand);
    EXPECT_EQ(Found(), 4);  // the last exact match
    // In the same hand the exact search stops at the 17 in position 4, while this one accepts the
    // 660 in position 5 as a later match.
    EXPECT_EQ(FindInHand(kPlayer, 17), 5);
    SetPile(CemeteryPile(kOpponent), {660, 30});
    EXPECT_EQ(FindInCemetery(kOpponent, 17), 1);
    // The search found 660 as card 17, but the count and the yes/no question want the exact
    // number. A position above 0 therefore does not mean that the count is above 0.
    EXPECT_EQ(CountInCemetery(kOpponent, 17), 0);
    EXPECT_FALSE(IsInCemetery(kOpponent, 17));
    SetPile(RemovedPile(kPlayer), {30, 660});
    EXPECT_EQ(FindInRemovedPile(kPlayer, 17), 2);
    EXPECT_EQ(FindInRemovedPile(kPlayer, 42), 0);
}

TEST_F(QueriesTest, BothSidesAnswerWithTheOpponentsLastMatch) {
    SetPile(DeckPile(kPlayer), {30, 30, 17});
    SetPile(DeckPile(kOpponent), {17, 30});
    FindCardIndex(kBothSides, 30, kPlaceDeck);
    EXPECT_EQ(Found(), 2);
    // The player's 17 is at position 3, but the opponent's position 1 is returned. The number does
    // not say which side it belongs to.
    EXPECT_EQ(FindInDeck(kBothSides, 17), 1);
    EXPECT_EQ(FindInDeck(kPlayer, 17), 3);
}

TEST_F(QueriesTest, SetCardsAreNeverFoundByEffectAndAMissResetsFoundEffect) {
    PutMagicTrap(kPlayer, 2, 41, {.faceDown = 1});
    PutMonster(kPlayer, 3, 40, {.faceDown = 1});
    // A stale value is planted, so the 0 below must have been written by the search that found
    // nothing.
    g.duel.FoundEffect = 4;
    FindEffectOnField(kPlayer, 99_fx, kZoneBoth);
    EXPECT_EQ(Found(), 0);
    EXPECT_FALSE(IsEffectOnField(kPlayer, 852_fx, kZoneMonsters));
    PutMagicTrap(kOpponent, 5, 42);
    PutMonster(kPlayer, 1, 40);
    // Cards 41 and 42 share the code; face-down 41 in zone 2 is passed over and face-up 42 in the
    // opponent's zone 5 is found.
    FindEffectOnField(kBothSides, 99_fx, kZoneBoth);
    EXPECT_EQ(Found(), 5);
    g.duel.FoundEffect = 7;
    EXPECT_TRUE(IsEffectOnField(kBothSides, 852_fx, kZoneBoth));
    EXPECT_EQ(Found(), 7);  // the yes/no question leaves the cell alone
    EXPECT_FALSE(IsEffectOnField(kPlayer, 852_fx, kZoneMagicTraps));
}

TEST_F(QueriesTest, ZoneBlockersCountTowardsTheOtherSideCappedAtFive) {
    for (int i = 1; i <= 3; ++i) PutMonster(kPlayer, i, 30);
    PutMonster(kOpponent, 1, 40);  // blocks three of the player's zones
    // Three monsters and three blocked zones would make 6, and the count stops at 5. It therefore
    // measures zones that are taken up, not monsters present.
    EXPECT_EQ(CountMonsters(kPlayer), 5);
    EXPECT_EQ(CountMonsters(kOpponent), 1);
    // A free slot is reported although the count says the side is full, so the count has to be
    // checked before this slot is used.
    EXPECT_EQ(FindFreeMonsterSlot(kPlayer), 4);  // the finder ignores blockers
    MonsterAt(kOpponent, 1).FaceDown = 1;
    EXPECT_EQ(CountMonsters(kPlayer), 3);
    // For both sides together the answer is 0, not a sum; a caller has to ask for each side.
    EXPECT_EQ(CountMonsters(kBothSides), 0);
}

TEST_F(QueriesTest, FirstMonsterSlotPrefersFaceUpAndIgnoresBlockersWithoutMonsters) {
    PutMonster(kOpponent, 1, 40);
    EXPECT_EQ(FindFirstMonsterSlot(kPlayer), 0);  // the count of 3 comes from blockers only
    PutMonster(kPlayer, 2, 30, {.faceDown = 1});
    // The face-down monster is the answer only while no face-up one exists; once zone 4 has one,
    // it wins over the lower zone 2.
    EXPECT_EQ(FindFirstMonsterSlot(kPlayer), 2);
    PutMonster(kPlayer, 4, 30);
    EXPECT_EQ(FindFirstMonsterSlot(kPlayer), 4);
    EXPECT_EQ(FindFirstFaceUpMonster(kPlayer), 4);
}

TEST_F(QueriesTest, MonsterOnFieldIsDecidedByTheLastMatchingZone) {
    PutMonster(kOpponent, 1, 17);
    PutMonster(kOpponent, 3, 660, {.faceDown = 1});
    // The last argument is the facing asked for. Face-down 660 in zone 3 counts as card 17 and
    // overrules the face-up 17 in zone 1, so face-up gets a no here and face-down a yes.
    EXPECT_FALSE(IsMonsterOnField(kOpponent, 17, 0));
    EXPECT_TRUE(IsMonsterOnField(kOpponent, 17, 1));
    EXPECT_FALSE(IsMonsterOnField(kOpponent, 30, 1));
    EXPECT_TRUE(IsFaceUpOnField(kOpponent, 17));
    PutMagicTrap(kPlayer, 1, 41, {.faceDown = 1});
    EXPECT_FALSE(IsFaceUpOnField(kPlayer, 41));
    MagicTrapAt(kPlayer, 1).FaceDown = 0;
    EXPECT_TRUE(IsFaceUpOnField(kPlayer, 41));
}

TEST_F(QueriesTest, PieceCountsCountEachPieceOnceAndAddStandIns) {
    Define(90, "Piece echo", kClassMagic, 0, 1056_fx).Param1 = 2;
    SetPile(CemeteryPile(kPlayer), {7, 7, 9, 90, 30, 90});
    EXPECT_EQ(CountOmbrakPieces(kPlayer), 2);
    // The two different pieces, 7 and 9, make 2, and each of the two copies of card 90 adds its
    // Param1 of 2, which gives 6. The second 7 adds nothing.
    EXPECT_EQ(CountOmbrakPiecesEx(kPlayer), 6);
    EXPECT_EQ(CountOmbrakPieces(kBothSides), 0);
}

TEST_F(QueriesTest, CountsByKindReadTheRightRecords) {
    SetPile(CemeteryPile(kPlayer), {30, 41, 42, 30, 17});
    SetPile(CemeteryPile(kOpponent), {30});
    SetPile(RemovedPile(kOpponent), {41, 42, 30});
    EXPECT_EQ(CountCemeteryMonstersBy(kPlayer, TypeField::SubType, 19), 2);
    EXPECT_EQ(CountCemeteryMonstersBy(kBothSides, TypeField::SubType, 19), 3);
    EXPECT_EQ(CountCemeteryMonstersBy(kPlayer, TypeField::SubType, 0),
              1);  // card 17; Magic and Trap never count
    EXPECT_EQ(CountCemeteryByClass(kPlayer, kClassTrap), 1);
    EXPECT_EQ(CountRemovedPileBy(kOpponent, TypeField::MainType, 0),
              3);  // Magic and Trap too: their Main-Type is 0
    EXPECT_EQ(CountRemovedPileByClass(kBothSides, kClassMagic), 1);

    PutMonster(kPlayer, 1, 17);
    PutMonster(kOpponent, 2, 17);
    PutMonster(kOpponent, 3, 660);
    PutMonster(kOpponent, 4, 17, {.faceDown = 1});
    // The two face-up copies of 17 count. Card 660 does not: it has no Main-Type of its own, and
    // its RulesName lends it none.
    EXPECT_EQ(CountFaceUpMonstersBy(kBothSides, TypeField::MainType, 5), 2);
    EXPECT_EQ(CountFaceUpMonstersBy2(kOpponent, TypeField::MainType, 5), 1);
    EXPECT_EQ(CountFaceUpMonstersBy(kBothSides, static_cast<TypeField>(3), 5), 0);
    EXPECT_EQ(CountFaceUpCopies(kBothSides, 17), 2);
    // The name search also takes in 660 and ignores case; the face-down copy in zone 4 is left
    // out, or the result would be 4.
    EXPECT_EQ(CountMonstersNamed(kBothSides, "SILVER"), 3);
    EXPECT_EQ(CountMagicTraps(kPlayer), 0);
}

TEST_F(QueriesTest, EquipAndRequiredCardReadTheRawTargetAndTheRecordsParam1) {
    // This trap is face-down and still counts as equipped below, while the required card further
    // down must be face-up.
    PutMagicTrap(kPlayer, 3, 41, {.faceDown = 1, .target = 2});
    PutMagicTrap(kPlayer, 4, 42, {.target = 8});
    EXPECT_TRUE(IsEquippedWith(kPlayer, 2, 41));
    EXPECT_FALSE(IsEquippedWith(kPlayer, 2, 42));
    EXPECT_TRUE(IsEquippedWith(kPlayer, 8, 42));
    // Card 95 is never put on the field: the question reads Param1 from its record and looks for
    // card 42 on the given side.
    Define(95, "Guardian", kClassMonster, 1, 576_fx).Param1 = 42;
    EXPECT_TRUE(HasRequiredCardOnField(kPlayer, 95));
    EXPECT_FALSE(HasRequiredCardOnField(kOpponent, 95));
    MagicTrapAt(kPlayer, 4).FaceDown = 1;
    EXPECT_FALSE(HasRequiredCardOnField(kPlayer, 95));
}

}  // namespace
}  // namespace vantor::testing
