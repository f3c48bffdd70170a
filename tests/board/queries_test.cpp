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
        Define(660, "Silver wyrm, young").RulesName = 17;  // counts as card 17
        Define(30, "Stone guard").SubType = 19;
        Define(40, "Zone eater", kClassMonster, 1, 852_fx).Param1 = 3;
        Define(41, "Trap of nets", kClassTrap, 0, 99_fx);
        Define(42, "Spell of wind", kClassMagic, 0, 99_fx);
    }
    int Found() const { return g.duel.FoundEffect; }
};

TEST_F(QueriesTest, ExactFindsMatchTheNumberAndPileFindsAlsoTheRulesName) {
    SetPile(HandPile(1), {17, 30, 660, 17, 660});
    FindCardIndex(1, 17, kPlaceHand);
    EXPECT_EQ(Found(), 4);  // the last exact match
    EXPECT_EQ(FindInHand(1, 17), 5);
    SetPile(CemeteryPile(2), {660, 30});
    EXPECT_EQ(FindInCemetery(2, 17), 1);
    EXPECT_EQ(CountInCemetery(2, 17), 0);
    EXPECT_FALSE(IsInCemetery(2, 17));
    SetPile(RemovedPile(1), {30, 660});
    EXPECT_EQ(FindInRemovedPile(1, 17), 2);
    EXPECT_EQ(FindInRemovedPile(1, 42), 0);
}

TEST_F(QueriesTest, BothSidesAnswerWithTheOpponentsLastMatch) {
    SetPile(DeckPile(1), {30, 30, 17});
    SetPile(DeckPile(2), {17, 30});
    FindCardIndex(3, 30, kPlaceDeck);
    EXPECT_EQ(Found(), 2);
    EXPECT_EQ(FindInDeck(3, 17), 1);
    EXPECT_EQ(FindInDeck(1, 17), 3);
}

TEST_F(QueriesTest, SetCardsAreNeverFoundByEffectAndAMissResetsFoundEffect) {
    PutMagicTrap(1, 2, 41, {.faceDown = 1});
    PutMonster(1, 3, 40, {.faceDown = 1});
    g.duel.FoundEffect = 4;
    FindEffectOnField(1, 99_fx, kZoneBoth);
    EXPECT_EQ(Found(), 0);
    EXPECT_FALSE(IsEffectOnField(1, 852_fx, kZoneMonsters));
    PutMagicTrap(2, 5, 42);
    PutMonster(1, 1, 40);
    FindEffectOnField(3, 99_fx, kZoneBoth);
    EXPECT_EQ(Found(), 5);
    g.duel.FoundEffect = 7;
    EXPECT_TRUE(IsEffectOnField(3, 852_fx, kZoneBoth));
    EXPECT_EQ(Found(), 7);  // the yes/no question leaves the cell alone
    EXPECT_FALSE(IsEffectOnField(1, 852_fx, kZoneMagicTraps));
}

TEST_F(QueriesTest, ZoneBlockersCountTowardsTheOtherSideCappedAtFive) {
    for (int i = 1; i <= 3; ++i) PutMonster(1, i, 30);
    PutMonster(2, 1, 40);  // blocks three of the player's zones
    EXPECT_EQ(CountMonsters(1), 5);
    EXPECT_EQ(CountMonsters(2), 1);
    EXPECT_EQ(FindFreeMonsterSlot(1), 4);  // the finder ignores blockers
    MonsterAt(2, 1).FaceDown = 1;
    EXPECT_EQ(CountMonsters(1), 3);
    EXPECT_EQ(CountMonsters(3), 0);
}

TEST_F(QueriesTest, FirstMonsterSlotPrefersFaceUpAndIgnoresBlockersWithoutMonsters) {
    PutMonster(2, 1, 40);
    EXPECT_EQ(FindFirstMonsterSlot(1), 0);  // the count of 3 comes from blockers only
    PutMonster(1, 2, 30, {.faceDown = 1});
    EXPECT_EQ(FindFirstMonsterSlot(1), 2);
    PutMonster(1, 4, 30);
    EXPECT_EQ(FindFirstMonsterSlot(1), 4);
    EXPECT_EQ(FindFirstFaceUpMonster(1), 4);
}

TEST_F(QueriesTest, MonsterOnFieldIsDecidedByTheLastMatchingZone) {
    PutMonster(2, 1, 17);
    PutMonster(2, 3, 660, {.faceDown = 1});
    EXPECT_FALSE(IsMonsterOnField(2, 17, 0));
    EXPECT_TRUE(IsMonsterOnField(2, 17, 1));
    EXPECT_FALSE(IsMonsterOnField(2, 30, 1));
    EXPECT_TRUE(IsFaceUpOnField(2, 17));
    PutMagicTrap(1, 1, 41, {.faceDown = 1});
    EXPECT_FALSE(IsFaceUpOnField(1, 41));
    MagicTrapAt(1, 1).FaceDown = 0;
    EXPECT_TRUE(IsFaceUpOnField(1, 41));
}

TEST_F(QueriesTest, PieceCountsCountEachPieceOnceAndAddStandIns) {
    Define(90, "Piece echo", kClassMagic, 0, 1056_fx).Param1 = 2;
    SetPile(CemeteryPile(1), {7, 7, 9, 90, 30, 90});
    EXPECT_EQ(CountOmbrakPieces(1), 2);
    EXPECT_EQ(CountOmbrakPiecesEx(1), 6);
    EXPECT_EQ(CountOmbrakPieces(3), 0);
}

TEST_F(QueriesTest, CountsByKindReadTheRightRecords) {
    SetPile(CemeteryPile(1), {30, 41, 42, 30, 17});
    SetPile(CemeteryPile(2), {30});
    SetPile(RemovedPile(2), {41, 42, 30});
    EXPECT_EQ(CountCemeteryMonstersBy(1, 2, 19), 2);
    EXPECT_EQ(CountCemeteryMonstersBy(3, 2, 19), 3);
    EXPECT_EQ(CountCemeteryMonstersBy(1, 2, 0), 1);  // card 17; Magic and Trap never count
    EXPECT_EQ(CountCemeteryByClass(1, kClassTrap), 1);
    EXPECT_EQ(CountRemovedPileBy(2, 1, 0), 3);  // Magic and Trap too: their Main-Type is 0
    EXPECT_EQ(CountRemovedPileByClass(3, kClassMagic), 1);

    PutMonster(1, 1, 17);
    PutMonster(2, 2, 17);
    PutMonster(2, 3, 660);
    PutMonster(2, 4, 17, {.faceDown = 1});
    EXPECT_EQ(CountFaceUpMonstersBy(3, 1, 5), 2);
    EXPECT_EQ(CountFaceUpMonstersBy2(2, 1, 5), 1);
    EXPECT_EQ(CountFaceUpMonstersBy(3, 3, 5), 0);
    EXPECT_EQ(CountFaceUpCopies(3, 17), 2);
    EXPECT_EQ(CountMonstersNamed(3, "SILVER"), 3);
    EXPECT_EQ(CountMagicTraps(1), 0);
}

TEST_F(QueriesTest, EquipAndRequiredCardReadTheRawTargetAndTheRecordsParam1) {
    PutMagicTrap(1, 3, 41, {.faceDown = 1, .target = 2});
    PutMagicTrap(1, 4, 42, {.target = 8});
    EXPECT_TRUE(IsEquippedWith(1, 2, 41));
    EXPECT_FALSE(IsEquippedWith(1, 2, 42));
    EXPECT_TRUE(IsEquippedWith(1, 8, 42));
    Define(95, "Guardian", kClassMonster, 1, 576_fx).Param1 = 42;
    EXPECT_TRUE(HasRequiredCardOnField(1, 95));
    EXPECT_FALSE(HasRequiredCardOnField(2, 95));
    MagicTrapAt(1, 4).FaceDown = 1;
    EXPECT_FALSE(HasRequiredCardOnField(1, 95));
}

}  // namespace
}  // namespace vantor::testing
