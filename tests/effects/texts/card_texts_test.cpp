// The rules texts, exact to the character: the empty and default texts, the Spirit sentence, the
// templates written so far, and every kind of segment the engine renders.
#include "effects/texts/card_texts.h"

#include <string>
#include <vector>

#include "board/predicates.h"
#include "support/board_fixture.h"

namespace vantor::testing {
namespace {

using namespace card_texts;

// Used both alone and as a tail: code 490 expects kSpirit followed directly by this text, so the
// two constants must join without any extra character.
constexpr const char* kDefault = "<This card effect has not yet been programmed.>";
// Ends in one space so that the rest of a text can follow directly. It is a std::string because
// kSpirit + kDefault has to work, and two char pointers cannot be added.
const std::string kSpirit =
    "This card can't be Special Summoned.  Return this card to its owner's hand at the end of a "
    "turn in which it was Summoned or Reversed. ";

class CardTextsTest : public BoardTest {
public:
    // The text of a fresh card 100 with the code and parameters.
    std::string TextOf(int code, Params p = {}) {
        // A new CardDef is built on each call, so parameters that a case leaves out come from the
        // value-initialised Params and not from the case before.
        Define(100, CardDef{.effect = code, .p1 = p.p1, .p2 = p.p2, .p3 = p.p3, .p4 = p.p4});
        // GetCardDescription hands back its result through this shared string. The stale words
        // check that a code with no text, such as 0 or 23, really clears it: a call that wrote
        // nothing would give "left over" and fail.
        g.effects.DescriptionText = "left over";
        GetCardDescription(100);
        return g.effects.DescriptionText;
    }
};

TEST_F(CardTextsTest, EachCodeGivesItsTextExactly) {
    // In the rows for code 9 a bonus of 0 drops its clause: P2 500 with P3 0 names the attack
    // alone, P2 -100 with P3 200 joins both by "and", and two zeros leave "Monster's ." with
    // nothing between. A Main-Type of 9 has no name and gives the <Unknown Main-Type> words. Codes
    // 100 and 991 change their wording when P1 is 1. Doubled spaces are part of the expected text,
    // so keep them when editing.
    const struct {
        int code;
        Params p;
        std::string text;
    } cases[] = {
        {0, {}, ""},
        {-5, {}, ""},
        {23, {.p1 = 500}, ""},
        {24, {}, ""},
        {55, {}, ""},
        {34, {.p1 = 500}, kDefault},
        {804, {}, kDefault},
        {9999, {}, kDefault},
        {1600, {}, kDefault},
        {490, {}, kSpirit + kDefault},
        {1, {.p1 = 500}, "Gain 500 Life Points."},
        {1, {.p1 = -5}, "Gain -5 Life Points."},
        {2, {.p1 = 300}, "Do 300 damage to your opponent's Life."},
        {3, {.p1 = 2}, "Draw 2 cards."},
        {7, {.p1 = 3, .p2 = 1}, "Draw 3 cards, then discard 1 cards."},
        {9,
         {.p1 = 3, .p2 = 500, .p3 = 0},
         "Equip only on a Fire Main-Type Monster.  Increase the Equipped Monster's  attack "
         "strength by 500."},
        {9,
         {.p1 = 9, .p2 = 0, .p3 = 300},
         "Equip only on a <Unknown Main-Type> Main-Type Monster.  Increase the Equipped Monster's "
         " defense strength by 300."},
        {9,
         {.p1 = 1, .p2 = -100, .p3 = 200},
         "Equip only on a Earth Main-Type Monster.  Increase the Equipped Monster's  attack "
         "strength by -100 and  defense strength by 200."},
        {9,
         {.p1 = 1},
         "Equip only on a Earth Main-Type Monster.  Increase the Equipped Monster's ."},
        {10,
         {.p1 = 1, .p2 = 700, .p3 = 700},
         "Equip only on a Dragon Sub-Type Monster.  Increase the Equipped Monster's  attack "
         "strength by 700 and  defense strength by 700."},
        {100, {.p1 = 1}, "Reverse: Draw 1 card."},
        {100, {.p1 = 2}, "Reverse: Draw 2 cards."},
        {991,
         {.p1 = 1},
         "If this card does Battle Damage to your opponent, put the top card of your opponent's "
         "deck into his or her Cemetery."},
        {991,
         {.p1 = 3},
         "If this card does Battle Damage to your opponent, put the top 3 card(s) of your "
         "opponent's deck into his or her Cemetery."},
        {1422,
         {.p1 = 6},
         "While this card is face-up on the Field, non-Dark Main-Type Monsters can't be Special "
         "Summoned."},
        {1422,
         {.p1 = 9},
         "While this card is face-up on the Field, non-<Unknown Main-Type> Main-Type Monsters "
         "can't be Special Summoned."},
    };
    // Several rows share a code, so the message also prints Param1 to help find the row that
    // failed.
    for (const auto& c : cases)
        EXPECT_EQ(TextOf(c.code, c.p), c.text) << "code " << c.code << ", Param1 " << c.p.p1;
}

TEST_F(CardTextsTest, TheSpiritSentenceStandsFirstAndOnlyForSpiritCodes) {
    // The Spirit codes are 484 to 491 and the single code 518. The second loop asks the neighbours
    // on both sides, 483, 492, 517 and 519, so a range that is one too wide shows up.
    for (int code : {484, 485, 486, 487, 488, 489, 490, 491, 518}) {
        const std::string text = TextOf(code, {.p1 = 1});
        // substr from position 0 does not throw: when the text is shorter than the sentence it
        // returns what is there, and the comparison fails in the normal way.
        EXPECT_EQ(text.substr(0, kSpirit.size()), kSpirit) << code;
        // Code 490 ends in the default words, yet with the Spirit sentence before them the whole
        // text differs from kDefault.
        EXPECT_NE(text, kDefault) << code;  // such a card counts as programmed
        // Reads card 100 as TextOf has just defined it, so it must follow that call. The Spirit
        // sentence contains the word "Reversed", which must not make the card count as one with a
        // Reverse effect.
        EXPECT_FALSE(IsReverseEffectCard(100)) << code;
    }
    // The fragment spans the end of the first sentence, its two spaces and the start of the
    // second, so a text that merely speaks of being Special Summoned, as that of code 1422 does,
    // would not match it.
    for (int code : {483, 492, 517, 519})
        EXPECT_EQ(TextOf(code).find("Special Summoned.  Return"), std::string::npos) << code;
}

TEST_F(CardTextsTest, ATextDependsOnlyOnItsOwnCard) {
    Define(1, CardDef{.effect = 1, .p1 = 500});
    Define(2, CardDef{.effect = 991, .p1 = 3});
    Define(3, CardDef{.effect = 490});
    Define(4, CardDef{.effect = 0});
    // Cards 1 to 4 are pushed in that order, so the text of card n is at index n - 1.
    std::vector<std::string> first;
    for (int card : {1, 2, 3, 4}) {
        GetCardDescription(card);
        first.push_back(g.effects.DescriptionText);
    }
    // The second pass changes which card comes before which: card 2 followed 1 and now follows 3,
    // card 3 followed 2 and now follows 4 and later 1. Words left in the shared string by the card
    // before would change a text here.
    for (int card : {4, 3, 2, 1, 3, 1}) {
        GetCardDescription(card);
        EXPECT_EQ(g.effects.DescriptionText, first[card - 1]) << card;
    }
}

TEST_F(CardTextsTest, ACardNumberOutsideTheTableGetsTheEmptyText) {
    for (int card : {-1, 2097, 30000}) {
        // Set again for each number, since the round before has left the string empty and would
        // hide a call that writes nothing.
        g.effects.DescriptionText = "left over";
        GetCardDescription(card);
        EXPECT_EQ(g.effects.DescriptionText, "") << card;
    }
}

// The engine on templates built for the test: every source, rendering and kind of segment.
TEST_F(CardTextsTest, TheEngineRendersEverySegmentKind) {
    // The card that others name: card 20 reaches it through its P1 of 7, the fixed sources through
    // the number 7 itself.
    Define(7,
           CardDef{
               .atk = 2500, .def = 2100, .name = "Piece", .subType = 4, .mainType = 5, .level = 7});
    // The values serve several rows at once. An Attack of 1001 halves to 500.5 while a Defense of
    // 12 halves to a plain 6; P3 2097 and P4 -1 lie outside the card table; Level 22 is too high
    // for a Main-Type or Sub-Type name and gives the ordinal 22nd; the outer spaces in text1 tell
    // Text from TrimmedText.
    Define(20, CardDef{.cls = kClassMagic,
                       .effect = 1,
                       .atk = 1001,
                       .def = 12,
                       .p1 = 7,
                       .p2 = 3,
                       .p3 = 2097,
                       .p4 = -1,
                       .name = "Described",
                       .text1 = "  Key word ",
                       .subType = 21,
                       .mainType = 7,
                       .level = 22});
    using enum Rendering;
    using enum Compare;
    const Source name{Field::Name}, text1{Field::TextParam1}, level{Field::Level},
        attack{Field::Attack}, defense{Field::Defense}, mainType{Field::MainType},
        subType{Field::SubType};
    // The second member picks the parameter that holds the card number: 1 reads P1, thus card 7,
    // and 3 reads P3, thus 2097, which has no name. A third member fixes the card and wins over
    // the second: fixedLevel gives 7, the Level of card 7, although its second member is 2.
    const Source namedName{Field::Name, 1}, namedAttack{Field::Attack, 1},
        namedLevel{Field::Level, 1}, outsideName{Field::Name, 3}, fixedName{Field::Name, 0, 7},
        fixedLevel{Field::Level, 2, 7};
    // With P2 at 3 the six comparisons come out true, false, false, true, true, false, which gives
    // =~xg<l. In the nested groups 7 > 0 gives a, -1 < 0 gives b, and the name, a text field,
    // compares as 0 and gives c. A phrase table without an entry for the value, such as P1 7
    // against {1}, adds nothing.
    const struct {
        const char* what;
        std::vector<Segment> segments;
        std::string text;
    } cases[] = {
        {"numbers", {Put(kP1), Lit("/"), Put(kP4), Lit("/"), Put(attack)}, "7/-1/1001"},
        {"halves",
         {Put(attack, Half), Lit(" "), Put(defense, Half), Lit(" "), Put(kP4, Half)},
         "500.5 6 -0.5"},
        {"texts",
         {Lit("["), Put(text1, Text), Lit("]["), Put(text1, TrimmedText), Lit("]")},
         "[  Key word ][Key word]"},
        {"own fields",
         {Put(name, Text), Lit(" "), Put(level), Lit(" "), Put(mainType, MainTypeName), Lit(" "),
          Put(subType, SubTypeName)},
         "Described 22 God Illusionary Beast"},
        {"type names out of range",
         {Put(level, MainTypeName), Lit("|"), Put(level, SubTypeName)},
         "<Unknown Main-Type>|<Unknown Sub-Type>"},
        {"class and sub-kind names",
         {Put(kP2, ClassName), Lit("|"), Put(kP4, ClassName), Lit("|"), Put(kP2, SubKindName),
          Lit("|"), Put(level, SubKindName)},
         "Trap||Ritual Monster|"},
        {"ordinals",
         {Put(kP2, Ordinal), Lit(" "), Put(kP1, Ordinal), Lit(" "), Put(level, Ordinal)},
         "3rd 7th 22nd"},
        {"card names",
         {Lit("["), Put(kP1, CardName), Lit("]["), Put(kP3, CardName), Lit("]["),
          Put(kP4, CardName), Lit("]")},
         "[Piece][][]"},
        {"a named card's fields",
         {Put(namedName, Text), Lit(" "), Put(namedAttack), Lit(" "), Put(namedLevel)},
         "Piece 2500 7"},
        {"a named card outside the table", {Lit("["), Put(outsideName, Text), Lit("]")}, "[]"},
        {"fixed cards", {Put(fixedName, Text), Lit(" "), Put(fixedLevel)}, "Piece 7"},
        {"the six comparisons",
         {If(kP2, Equal, 3, {Lit("=")}, {Lit("!")}), If(kP2, NotEqual, 3, {Lit("!")}, {Lit("~")}),
          If(kP2, Greater, 3, {Lit(">")}, {Lit("x")}),
          If(kP2, GreaterOrEqual, 3, {Lit("g")}, {Lit("x")}),
          If(kP2, Less, 4, {Lit("<")}, {Lit("x")}),
          If(kP2, LessOrEqual, 2, {Lit("x")}, {Lit("l")})},
         "=~xg<l"},
        {"nested groups with else lists",
         {If(kP1, Greater, 0,
             {Lit("a"), If(kP4, Less, 0, {Lit("b"), If(name, Equal, 0, {Lit("c")})}, {Lit("d")})},
             {Lit("e")})},
         "abc"},
        {"a condition on a named card",
         {If(namedAttack, GreaterOrEqual, 2500, {Lit("strong")})},
         "strong"},
        {"phrase tables",
         {Phrases(kP2, {{1, "one "}, {3, "three "}}), Phrases(kP1, {{1, "one "}}),
          Phrases(kP4, {{-1, "minus one"}})},
         "three minus one"},
        {"line breaks and markers", {Lit("{{{ A\r\n- B }}}")}, "{{{ A\r\n- B }}}"},
        {"no words", {}, ""},
    };
    // The template is passed in directly, so the effect code 1 of card 20 plays no part; the card
    // supplies the values that the sources read.
    for (const auto& c : cases)
        EXPECT_EQ(RenderTemplate(TextTemplate{c.segments}, 20), c.text) << c.what;
}

}  // namespace
}  // namespace vantor::testing
