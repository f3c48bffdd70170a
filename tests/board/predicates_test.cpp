/*
 * Checks the yes/no questions asked about a card or an effect code, and the names and picture
 * files worked out from a card's fields. Most tests define a card with the few fields a question
 * reads and then ask about it by number, so the answer comes from the card table. Lists of codes
 * are paired with close neighbours that must be refused, which catches a range that is one too
 * wide. Text lookups are tried at and beyond both ends of their range.
 */
#include "board/predicates.h"

#include <gtest/gtest.h>

#include "cards/effect_codes.h"
#include "support/board_fixture.h"

namespace vantor::testing {
namespace {

class PredicatesTest : public BoardTest {
protected:
    // Card 500 carries the effect code under test.
    bool With(bool (*predicate)(int), int code) {
        // The same card number is redefined for each code, so a predicate that remembered its
        // answer by card number would fail here.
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
    // Three rows work the other way round. StandardFusion, AllowsSubstitute and NormalSummon say
    // yes to unlisted codes, 0 included, and no to the listed exceptions, so a new code falls on
    // the yes side until it is added to the list.
    const std::vector<Case> cases = {
        {"Toon",
         IsToonCard,
         {128_fx, 380_fx, 418_fx, 421_fx},
         {0, 9999_fx, 417_fx, 422_fx, 129_fx}},
        {"Spirit",
         IsNoSpecialSummonCard,
         {484_fx, 488_fx, 491_fx, 518_fx},
         {0, 483_fx, 492_fx, 517_fx, 9999_fx}},
        {"Union",
         IsUnionCard,
         {412_fx, 413_fx, 435_fx, 436_fx, 555_fx, 557_fx, 572_fx, 885_fx},
         {0, 414_fx, 556_fx, 9999_fx}},
        {"FusionReturn", IsEndPhaseFusionReturnCard, {1365_fx, 1366_fx}, {0, 1364_fx, 1367_fx}},
        {"Guardian", IsGuardianCard, {576_fx, 581_fx}, {575_fx, 582_fx, 0}},
        {"Substitute", IsFusionSubstitute, {809_fx, 950_fx}, {0, 810_fx}},
        {"StandardFusion",
         IsStandardFusion,
         {0, 9999_fx, 417_fx},
         {414_fx, 415_fx, 416_fx, 1006_fx, 1007_fx}},
        {"AllowsSubstitute", AllowsFusionSubstitute, {0, 1160_fx}, {1161_fx, 1162_fx, 1244_fx}},
        {"Token",
         IsTokenCard,
         {42_fx, 480_fx, 552_fx, 553_fx, 648_fx, 665_fx, 731_fx, 1274_fx, 1275_fx},
         {0, 9999_fx, 43_fx}},
        {"NormalSummon", CanNormalSummon, {0, 1_fx, 9999_fx}, {383_fx, 865_fx, 866_fx, 880_fx}},
    };
    for (const Case& c : cases) {
        // The name and code are printed because one loop runs every row; without them a failure
        // would not show which code broke.
        for (int code : c.yes) EXPECT_TRUE(With(c.predicate, code)) << c.name << " " << code;
        for (int code : c.no) EXPECT_FALSE(With(c.predicate, code)) << c.name << " " << code;
    }
}

TEST_F(PredicatesTest, PredicatesReadTheTableNotTheZoneCopy) {
    Define(500, "Toon thing", kClassMonster, 1, 128_fx);
    // The copy of the code in the zone is blanked while the table keeps 128. The card still counts
    // as a Toon, so changing the zone's code does not change what kind of card it is.
    PutMonster(kPlayer, 1, 500).EffectCode = 0;
    EXPECT_TRUE(IsToonCard(MonsterAt(kPlayer, 1).CardNumber));
}

TEST_F(PredicatesTest, TokensByNumberAndPiecesByNumberOnly) {
    // Codes 9999 and 0 are both refused for card 500 in the Token row above, so it is the number
    // that makes 1088 and 1087 tokens.
    Define(1088, "Sheep token", kClassMonster, 0, 9999_fx);
    Define(1087, "Token", kClassMonster, 0, 0);
    EXPECT_TRUE(IsTokenCard(1088));
    EXPECT_TRUE(IsTokenCard(1087));
    // Card 7 is made a Trap to show that the class is not looked at: the numbers 7 to 11 alone
    // decide, with 6 and 12 just outside.
    Define(7, "Not read", kClassTrap);
    for (int n : {7, 8, 11}) EXPECT_TRUE(IsOmbrakPiece(n)) << n;
    for (int n : {0, 6, 12}) EXPECT_FALSE(IsOmbrakPiece(n)) << n;
    Define(600, "Magic", kClassMagic);
    // The class is checked as well as the code: a Magic card is refused although it has none of
    // the refused codes.
    EXPECT_FALSE(CanNormalSummon(600));
}

TEST_F(PredicatesTest, TargetingAndDestroyEffectsByCode) {
    for (int code : {4_fx, 5_fx, 59_fx, 365_fx, 708_fx, 764_fx})
        EXPECT_FALSE(IsTargetingEffect(code)) << code;
    // Codes that are not on the list, even 0, count as targeting. An effect that does not target
    // has to be listed to be recognised.
    for (int code : {0, 6_fx, 1000_fx, 9999_fx}) EXPECT_TRUE(IsTargetingEffect(code)) << code;
    for (int code : {19_fx, 20_fx, 35_fx, 206_fx, 368_fx, 644_fx})
        EXPECT_TRUE(IsMagicTrapDestroyEffect(code));
    EXPECT_FALSE(IsMagicTrapDestroyEffect(21_fx));
}

TEST_F(PredicatesTest, NameContainsIgnoresCaseAndTheEmptyKeywordMatchesAll) {
    CardRecord& r = Define(501, "Ember Drake of the Vale");
    EXPECT_TRUE(NameContains(r, "DRAKE"));
    EXPECT_TRUE(NameContains(r, "of the v"));
    EXPECT_TRUE(NameContains(r, ""));
    EXPECT_FALSE(NameContains(r, "drakes"));
    // Card 0 matches the empty keyword too, so an empty keyword does not filter out an empty zone
    // or pile cell.
    EXPECT_TRUE(NameContains(g.cards[0], ""));
}

TEST_F(PredicatesTest, TypeAndKindNames) {
    // The first argument picks the list, 1 for Main-Types and 2 for Sub-Types; another value gives
    // an empty text. Inside a list, 0 or a number past the end gives the placeholder text.
    EXPECT_EQ(MainOrSubTypeName(1, 0), "<Unknown Main-Type>");
    EXPECT_EQ(MainOrSubTypeName(1, 7), "God");
    EXPECT_EQ(MainOrSubTypeName(1, 8), "<Unknown Main-Type>");
    EXPECT_EQ(MainOrSubTypeName(2, 17), "Water");
    EXPECT_EQ(MainOrSubTypeName(2, 21), "Illusionary Beast");
    EXPECT_EQ(MainOrSubTypeName(2, 22), "<Unknown Sub-Type>");
    EXPECT_EQ(MainOrSubTypeName(3, 1), "");
    Define(502, "Trap", kClassTrap);
    EXPECT_EQ(SubKindName(502, 0), "Normal Trap");
    // Card 502 is a Trap, yet kind 10 names a monster: the class shapes the text for kind 0 but is
    // not consulted here.
    EXPECT_EQ(SubKindName(502, 10), "Ritual/Effect Monster");
    EXPECT_EQ(SubKindName(0, 0), "");
    EXPECT_EQ(SubKindName(502, 14), "");
    // This lookup has its own wording for the same kind, "Effect and Ritual Monster" against
    // "Ritual/Effect Monster" above, so the two cannot share one table.
    EXPECT_EQ(DescriptionSubKindName(10), "Effect and Ritual Monster");
    EXPECT_EQ(DescriptionSubKindName(11), "Field Card");
    EXPECT_EQ(DescriptionSubKindName(13), "");
    EXPECT_EQ(CardClassName(2), "Magic");
    EXPECT_EQ(CardClassName(0), "");
}

TEST_F(PredicatesTest, OrdinalsOnlyFromOneToForty) {
    // 11, 12 and 13 take "th" although 21, 22 and 33 follow their last digit. Outside 1 to 40 the
    // text is empty.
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
    // Each row is class, kind and expected base name. Monster kinds 12 and 10 share the
    // placeholders of 2 and 3. Kind 5 gives a Magic card its picture but a monster none, so the
    // kind matters for monsters.
    const std::vector<std::tuple<int, int, std::string>> cases = {
        {1, 0, "NP_NOR"},  {1, 1, "NP_EFF"}, {1, 2, "NP_FUS"},  {1, 12, "NP_FUS"}, {1, 3, "NP_RIT"},
        {1, 10, "NP_RIT"}, {2, 5, "NP_MAG"}, {3, 13, "NP_TRA"}, {1, 5, ""},        {0, 0, ""}};
    for (const auto& [cls, kind, base] : cases) {
        Define(511, "Bare", cls, kind);
        // An empty base means an empty file name, not a bare ".JPG" or "_S.JPG", so a caller can
        // test the result for empty.
        EXPECT_EQ(CardPictureFile(511), base.empty() ? "" : base + ".JPG") << cls << "/" << kind;
        EXPECT_EQ(CardSmallPictureFile(511), base.empty() ? "" : base + "_S.JPG");
    }
}

TEST_F(PredicatesTest, SummonableForTheOpponentExcludesOwnConditions) {
    Define(520, "Fusion effect", kClassMonster, 12, 0);
    Define(521, "Special one", kClassMonster, 1, 1037_fx);
    Define(522, "Plain", kClassMonster, 0, 0);
    Define(523, "Magic", kClassMagic, 0, 0);
    EXPECT_TRUE(IsSummonableMonster(kPlayer, 520));
    EXPECT_FALSE(IsSummonableMonster(kOpponent, 520));
    EXPECT_FALSE(IsSummonableMonster(kOpponent, 521));
    EXPECT_TRUE(IsSummonableMonster(kOpponent, 522));
    EXPECT_FALSE(IsSummonableMonster(kPlayer, 523));
    // Param1 holds the number of the field card that code 920 needs. Without it the card is
    // refused; with it even this Magic card passes. Card 883 satisfies it as well as 420, because
    // its RulesName is 420.
    CardRecord& needs = Define(524, "Needs field", kClassMagic, 0, 920_fx);
    needs.Param1 = 420;
    Define(420, "Field", kClassMagic, 11);
    Define(883, "Field twin", kClassMagic, 11).RulesName = 420;
    EXPECT_FALSE(IsSummonableMonster(kOpponent, 524));
    g.duel.FieldCard.CardNo = 883;
    EXPECT_TRUE(IsSummonableMonster(kOpponent, 524));  // whatever the other tests say
    g.duel.FieldCard.CardNo = 420;
    EXPECT_TRUE(IsSummonableMonster(kOpponent, 524));
}

TEST_F(PredicatesTest, ReverseCardsAlwaysLeaveTheirTextBehind) {
    Define(530, "Listed", kClassMonster, 1, 40_fx);
    // The old text is planted to show that the question has a side effect: a yes replaces
    // DescriptionText and a no empties it. A caller that still needs the text must copy it first.
    g.effects.DescriptionText = "old";
    EXPECT_TRUE(IsReverseEffectCard(530));
    EXPECT_NE(g.effects.DescriptionText, "old");
    Define(531, "Plain", kClassMonster, 0, 0);
    EXPECT_FALSE(IsReverseEffectCard(531));
    EXPECT_EQ(g.effects.DescriptionText, "");
}

TEST_F(PredicatesTest, AttackAgainByCodeAndByMainTypeOnTheField) {
    Define(540, "Twice", kClassMonster, 1, 482_fx);
    CardRecord& cond = Define(541, "When light", kClassMonster, 1, 850_fx);
    // Param3 is the Main-Type that must be on the field. Card 541 does not have it, so it is
    // refused until 542 appears, and 542 counts although it stands on the opponent's side.
    cond.Param3 = 5;
    Define(542, "Light one").MainType = 5;
    EXPECT_TRUE(CanAttackAgain(PutMonster(kPlayer, 1, 540)));
    EXPECT_FALSE(CanAttackAgain(PutMonster(kPlayer, 2, 541)));
    PutMonster(kOpponent, 1, 542);
    EXPECT_TRUE(CanAttackAgain(MonsterAt(kPlayer, 2)));
}

}  // namespace
}  // namespace vantor::testing
