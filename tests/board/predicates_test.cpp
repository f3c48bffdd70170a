#include "board/predicates.h"

#include <gtest/gtest.h>

#include "support/board_fixture.h"

namespace vantor::testing {
namespace {

class PredicatesTest : public BoardTest {
protected:
    // Card 500 carries the effect code under test.
    bool With(bool (*predicate)(int), int code) {
        Define(500, "Probe", kClassMonster, 1, code);
        return predicate(500);
    }
};

TEST_F(PredicatesTest, CodeFamiliesHoldExactlyForTheirListedCodes) {
    struct Case {
        const char* name;
        bool (*predicate)(int);
        std::vector<int> yes;
        std::vector<int> no;
    };
    const std::vector<Case> cases = {
        {"Toon", IsToonCard, {128, 380, 418, 421}, {0, 9999, 417, 422, 129}},
        {"Spirit", IsNoSpecialSummonCard, {484, 488, 491, 518}, {0, 483, 492, 517, 9999}},
        {"Union", IsUnionCard, {412, 413, 435, 436, 555, 557, 572, 885}, {0, 414, 556, 9999}},
        {"FusionReturn", IsEndPhaseFusionReturnCard, {1365, 1366}, {0, 1364, 1367}},
        {"Guardian", IsGuardianCard, {576, 581}, {575, 582, 0}},
        {"Substitute", IsFusionSubstitute, {809, 950}, {0, 810}},
        {"StandardFusion", IsStandardFusion, {0, 9999, 417}, {414, 415, 416, 1006, 1007}},
        {"AllowsSubstitute", AllowsFusionSubstitute, {0, 1160}, {1161, 1162, 1244}},
        {"Token", IsTokenCard, {42, 480, 552, 553, 648, 665, 731, 1274, 1275}, {0, 9999, 43}},
        {"NormalSummon", CanNormalSummon, {0, 1, 9999}, {383, 865, 866, 880}},
    };
    for (const Case& c : cases) {
        for (int code : c.yes) EXPECT_TRUE(With(c.predicate, code)) << c.name << " " << code;
        for (int code : c.no) EXPECT_FALSE(With(c.predicate, code)) << c.name << " " << code;
    }
}

TEST_F(PredicatesTest, PredicatesReadTheTableNotTheZoneCopy) {
    Define(500, "Toon thing", kClassMonster, 1, 128);
    PutMonster(1, 1, 500).EffectCode = 0;
    EXPECT_TRUE(IsToonCard(MonsterAt(1, 1).CardNumber));
}

TEST_F(PredicatesTest, TokensByNumberAndPiecesByNumberOnly) {
    Define(1088, "Sheep token", kClassMonster, 0, 9999);
    Define(1087, "Token", kClassMonster, 0, 0);
    EXPECT_TRUE(IsTokenCard(1088));
    EXPECT_TRUE(IsTokenCard(1087));
    Define(7, "Not read", kClassTrap);
    for (int n : {7, 8, 11}) EXPECT_TRUE(IsOmbrakPiece(n)) << n;
    for (int n : {0, 6, 12}) EXPECT_FALSE(IsOmbrakPiece(n)) << n;
    Define(600, "Magic", kClassMagic);
    EXPECT_FALSE(CanNormalSummon(600));
}

TEST_F(PredicatesTest, TargetingAndDestroyEffectsByCode) {
    for (int code : {4, 5, 59, 365, 708, 764}) EXPECT_FALSE(IsTargetingEffect(code)) << code;
    for (int code : {0, 6, 1000, 9999}) EXPECT_TRUE(IsTargetingEffect(code)) << code;
    for (int code : {19, 20, 35, 206, 368, 644}) EXPECT_TRUE(IsMagicTrapDestroyEffect(code));
    EXPECT_FALSE(IsMagicTrapDestroyEffect(21));
}

TEST_F(PredicatesTest, NameContainsIgnoresCaseAndTheEmptyKeywordMatchesAll) {
    CardRecord& r = Define(501, "Ember Drake of the Vale");
    EXPECT_TRUE(NameContains(r, "DRAKE"));
    EXPECT_TRUE(NameContains(r, "of the v"));
    EXPECT_TRUE(NameContains(r, ""));
    EXPECT_FALSE(NameContains(r, "drakes"));
    EXPECT_TRUE(NameContains(g.cards[0], ""));
}

TEST_F(PredicatesTest, TypeAndKindNames) {
    EXPECT_EQ(MainOrSubTypeName(1, 0), "<Unknown Main-Type>");
    EXPECT_EQ(MainOrSubTypeName(1, 7), "God");
    EXPECT_EQ(MainOrSubTypeName(1, 8), "<Unknown Main-Type>");
    EXPECT_EQ(MainOrSubTypeName(2, 17), "Water");
    EXPECT_EQ(MainOrSubTypeName(2, 21), "Illusionary Beast");
    EXPECT_EQ(MainOrSubTypeName(2, 22), "<Unknown Sub-Type>");
    EXPECT_EQ(MainOrSubTypeName(3, 1), "");
    Define(502, "Trap", kClassTrap);
    EXPECT_EQ(SubKindName(502, 0), "Normal Trap");
    EXPECT_EQ(SubKindName(502, 10), "Ritual/Effect Monster");
    EXPECT_EQ(SubKindName(0, 0), "");
    EXPECT_EQ(SubKindName(502, 14), "");
    EXPECT_EQ(DescriptionSubKindName(10), "Effect and Ritual Monster");
    EXPECT_EQ(DescriptionSubKindName(11), "Field Card");
    EXPECT_EQ(DescriptionSubKindName(13), "");
    EXPECT_EQ(CardClassName(2), "Magic");
    EXPECT_EQ(CardClassName(0), "");
}

TEST_F(PredicatesTest, OrdinalsOnlyFromOneToForty) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"},
        {12, "12th"}, {13, "13th"}, {21, "21st"}, {22, "22nd"}, {33, "33rd"},
        {40, "40th"}, {41, ""},     {0, ""},      {-1, ""}};
    for (const auto& [n, text] : cases) EXPECT_EQ(OrdinalText(n), text) << n;
}

TEST_F(PredicatesTest, PictureFilesFallBackToPlaceholdersOfTheKind) {
    EXPECT_EQ(CardPictureFile(0), "BACK.JPG");
    EXPECT_EQ(CardSmallPictureFile(0), "BACK_S.JPG");
    CardRecord& pic = Define(510, "Pictured");
    pic.Picture = "P510.JPG";
    pic.SmallPicture = "P510_S.JPG";
    EXPECT_EQ(CardPictureFile(510), "P510.JPG");
    EXPECT_EQ(CardSmallPictureFile(510), "P510_S.JPG");
    const std::vector<std::tuple<int, int, std::string>> cases = {
        {1, 0, "NP_NOR"},  {1, 1, "NP_EFF"}, {1, 2, "NP_FUS"},  {1, 12, "NP_FUS"}, {1, 3, "NP_RIT"},
        {1, 10, "NP_RIT"}, {2, 5, "NP_MAG"}, {3, 13, "NP_TRA"}, {1, 5, ""},        {0, 0, ""}};
    for (const auto& [cls, kind, base] : cases) {
        Define(511, "Bare", cls, kind);
        EXPECT_EQ(CardPictureFile(511), base.empty() ? "" : base + ".JPG") << cls << "/" << kind;
        EXPECT_EQ(CardSmallPictureFile(511), base.empty() ? "" : base + "_S.JPG");
    }
}

TEST_F(PredicatesTest, SummonableForTheOpponentExcludesOwnConditions) {
    Define(520, "Fusion effect", kClassMonster, 12, 0);
    Define(521, "Special one", kClassMonster, 1, 1037);
    Define(522, "Plain", kClassMonster, 0, 0);
    Define(523, "Magic", kClassMagic, 0, 0);
    EXPECT_TRUE(IsSummonableMonster(1, 520));
    EXPECT_FALSE(IsSummonableMonster(2, 520));
    EXPECT_FALSE(IsSummonableMonster(2, 521));
    EXPECT_TRUE(IsSummonableMonster(2, 522));
    EXPECT_FALSE(IsSummonableMonster(1, 523));
    CardRecord& needs = Define(524, "Needs field", kClassMagic, 0, 920);
    needs.Param1 = 420;
    Define(420, "Field", kClassMagic, 11);
    Define(883, "Field twin", kClassMagic, 11).RulesName = 420;
    EXPECT_FALSE(IsSummonableMonster(2, 524));
    g.duel.FieldCard.CardNo = 883;
    EXPECT_TRUE(IsSummonableMonster(2, 524));  // whatever the other tests say
    g.duel.FieldCard.CardNo = 420;
    EXPECT_TRUE(IsSummonableMonster(2, 524));
}

TEST_F(PredicatesTest, ReverseCardsAlwaysLeaveTheirTextBehind) {
    Define(530, "Listed", kClassMonster, 1, 40);
    g.effects.DescriptionText = "old";
    EXPECT_TRUE(IsReverseEffectCard(530));
    EXPECT_NE(g.effects.DescriptionText, "old");
    Define(531, "Plain", kClassMonster, 0, 0);
    EXPECT_FALSE(IsReverseEffectCard(531));
    EXPECT_EQ(g.effects.DescriptionText, "");
}

TEST_F(PredicatesTest, AttackAgainByCodeAndByMainTypeOnTheField) {
    Define(540, "Twice", kClassMonster, 1, 482);
    CardRecord& cond = Define(541, "When light", kClassMonster, 1, 850);
    cond.Param3 = 5;
    Define(542, "Light one").MainType = 5;
    EXPECT_TRUE(CanAttackAgain(PutMonster(1, 1, 540)));
    EXPECT_FALSE(CanAttackAgain(PutMonster(1, 2, 541)));
    PutMonster(2, 1, 542);
    EXPECT_TRUE(CanAttackAgain(MonsterAt(1, 2)));
}

}  // namespace
}  // namespace vantor::testing
