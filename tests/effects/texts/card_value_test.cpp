// Card values: the term of the effect code, rarity, the monster terms, the two price modes, and
// the roundings that each act on the whole running value.
#include "effects/texts/card_value.h"

#include "cards/card_library.h"
#include "effects/texts/card_texts.h"
#include "support/board_fixture.h"

namespace vantor::testing {
namespace {

// Cards in these tests are built by hand through Define; the check over the loaded card table has
// its own fixture further down.
class CardValueTest : public BoardTest {};

// The rows are filled by position after the card: rarity, mode, bought, value. Rarity and
// purchases stand apart from the CardDef because the loop writes them into the card record and the
// profile itself.
struct ValueCase {
    const char* what;
    CardDef card;
    // A Rarity of 2 puts 10 into the running value and 3 puts 20, which the factor 3 of mode 0
    // turns into 30 and 60; 1 and 8 add nothing.
    int rarity;
    // Mode 1 multiplies the running value by 2.5 and by the purchases plus one, and rounds once at
    // the end; mode 0 multiplies by 3. A value of 103 gives 309 in mode 0, 257.5 and so 258 in
    // mode 1, and 515 after one purchase.
    int mode;
    int bought;  // copies bought through the password shop
    int value;
};

constexpr int kMagic = kClassMagic;
constexpr int kTrap = kClassTrap;

TEST_F(CardValueTest, EachCardHasItsValue) {
    // Each term is added to the running value and the sum is rounded, halves going to the even
    // number, so the order of terms counts. Code 1 takes 5 + 2.5 = 7.5 to 8 and ends at 24, while
    // code 850 takes 2.5 to 2, adds 5 and ends at 21. Code 699 divides P1 by 75: 113 gives 2, 112
    // gives 1. With P2 350 it reaches 2 - 3.5 = -1.5, thus -2, and a negative total becomes 1,
    // whereas a total of 0 stays 0.
    const ValueCase cases[] = {
        // A card without a term.
        {"Magic, no term, Rarity 1", {.cls = kMagic}, 1, 0, 0, 0},
        {"the same in mode 1", {.cls = kMagic}, 1, 1, 0, 0},
        {"Trap of Rarity 2", {.cls = kTrap}, 2, 0, 0, 30},
        {"the same in mode 1", {.cls = kTrap}, 2, 1, 0, 25},
        {"any other mode counts as 0", {.cls = kTrap}, 2, 7, 0, 30},
        {"Rarity 3", {.cls = kTrap}, 3, 0, 0, 60},
        {"Rarity 8 adds nothing", {.cls = kTrap}, 8, 0, 0, 0},
        {"code 9999 adds nothing", {.cls = kMagic, .effect = 9999, .p1 = 900}, 2, 0, 0, 30},
        {"code 1600", {.cls = kMagic, .effect = 1600, .p1 = 900}, 2, 0, 0, 30},
        {"a code without a row", {.cls = kMagic, .effect = 42, .p1 = 900}, 1, 0, 0, 0},
        // A negative total is lifted to 1, in both modes.
        {"Trap whose term goes negative", {.cls = kTrap, .effect = 736, .p1 = 1000}, 2, 0, 0, 1},
        {"the same in mode 1", {.cls = kTrap, .effect = 736, .p1 = 1000}, 2, 1, 0, 1},
        // Monsters: 10, 18, 48, 53, 63, 73, 98, 103.
        {"Level 8 monster", {.atk = 3000, .def = 2500, .level = 8}, 2, 0, 0, 309},
        {"the same in mode 1", {.atk = 3000, .def = 2500, .level = 8}, 2, 1, 0, 258},
        {"after one purchase", {.atk = 3000, .def = 2500, .level = 8}, 2, 1, 1, 515},
        // 70, 270, 280, 320, 325, 335, 345, 385, 390, 395; 987.5 goes to 988.
        {"God monster",
         {.effect = 28, .atk = 4000, .def = 4000, .mainType = 7, .level = 10},
         3,
         0,
         0,
         1185},
        {"the same in mode 1",
         {.effect = 28, .atk = 4000, .def = 4000, .mainType = 7, .level = 10},
         3,
         1,
         0,
         988},
        {"Level 4, Attack 1900: + 20", {.atk = 1900, .level = 4}, 1, 0, 0, 3 * 43},
        {"Level 4, Attack 1799", {.atk = 1799, .level = 4}, 1, 0, 0, 3 * 22},
        {"Level 5, Attack 1999: - 10", {.atk = 1999, .level = 5}, 1, 0, 0, 3 * 15},
        {"Level 7, Attack 2000: - 10", {.atk = 2000, .level = 7}, 1, 0, 0, 3 * 22},
        {"Level 7, Attack 1999: - 20", {.atk = 1999, .level = 7}, 1, 0, 0, 3 * 7},
        {"Level 7, Attack 2400: + 10 - 10", {.atk = 2400, .level = 7}, 1, 0, 0, 3 * 36},
        {"Defense 3000: + 10", {.def = 3000, .level = 0}, 1, 0, 0, 3 * 40},
        {"Defense 250 rounds to the even 2", {.def = 250, .level = 0}, 1, 0, 0, 3 * 2},
        {"Attack 350 after Level 1 gives 4.5, so 4", {.atk = 350, .level = 1}, 1, 0, 0, 3 * 4},
        // Terms.
        {"5, + P1/100 with 250: 7.5 gives 8", {.cls = kMagic, .effect = 1, .p1 = 250}, 1, 0, 0, 24},
        {"P1/100, + 5 with 250: 2 and 5", {.cls = kMagic, .effect = 850, .p1 = 250}, 1, 0, 0, 21},
        {"231 with P2 500", {.cls = kMagic, .effect = 231, .p2 = 500}, 1, 0, 0, 36},
        {"148 with P1 75: 6.5 and 7.5", {.cls = kMagic, .effect = 148, .p1 = 75}, 1, 0, 0, 24},
        {"609 with P1 3", {.cls = kMagic, .effect = 609, .p1 = 3}, 1, 0, 0, 75},
        {"609 with P1 10", {.cls = kMagic, .effect = 609, .p1 = 10}, 1, 0, 0, 45},
        {"609 with P1 16", {.cls = kMagic, .effect = 609, .p1 = 16}, 1, 0, 0, 21},
        {"609 with P1 1000", {.cls = kMagic, .effect = 609, .p1 = 1000}, 1, 0, 0, 12},
        {"609 with P1 -1", {.cls = kMagic, .effect = 609, .p1 = -1}, 1, 0, 0, 15},
        {"989 with P1 100: 9.5 and 11", {.cls = kMagic, .effect = 989, .p1 = 100}, 1, 0, 0, 33},
        {"660 with P1 40", {.cls = kMagic, .effect = 660, .p1 = 40}, 1, 0, 0, 135},
        {"4 with P1 0 and P2 3", {.cls = kMagic, .effect = 4, .p1 = 0, .p2 = 3}, 1, 0, 0, 150},
        {"4 with P1 2", {.cls = kMagic, .effect = 4, .p1 = 2}, 1, 0, 0, 210},
        {"7 with P1 2 and P2 -1", {.cls = kMagic, .effect = 7, .p1 = 2, .p2 = -1}, 1, 0, 0, 90},
        {"7 with P1 1 and P2 0", {.cls = kMagic, .effect = 7, .p1 = 1}, 1, 0, 0, 45},
        {"35 with P1 2", {.cls = kMagic, .effect = 35, .p1 = 2}, 1, 0, 0, 105},
        {"366 with P1 1000", {.cls = kMagic, .effect = 366, .p1 = 1000}, 1, 0, 0, 51},
        {"366 with P1 1001", {.cls = kMagic, .effect = 366, .p1 = 1001}, 1, 0, 0, 6},
        // Thirds and seventy-fifths are rounded exactly.
        {"1146 with P1 2: 10 2/3", {.cls = kMagic, .effect = 1146, .p1 = 2}, 1, 0, 0, 33},
        {"1146 with P1 1: 10 1/3", {.cls = kMagic, .effect = 1146, .p1 = 1}, 1, 0, 0, 30},
        {"699 with P1 113", {.cls = kMagic, .effect = 699, .p1 = 113}, 1, 0, 0, 6},
        {"699 with P1 112", {.cls = kMagic, .effect = 699, .p1 = 112}, 1, 0, 0, 3},
        {"699: 2 - 1.5 gives the even 0",
         {.cls = kMagic, .effect = 699, .p1 = 113, .p2 = 150},
         1,
         0,
         0,
         0},
        {"699: 2 - 2.5 gives the even 0",
         {.cls = kMagic, .effect = 699, .p1 = 113, .p2 = 250},
         1,
         0,
         0,
         0},
        {"699: 2 - 3.5 gives -2", {.cls = kMagic, .effect = 699, .p1 = 113, .p2 = 350}, 1, 0, 0, 1},
        {"(P2 - P1)/1000", {.cls = kMagic, .effect = 937, .p1 = 500, .p2 = 3000}, 1, 0, 0, 6},
        {"5*(4 - P2)", {.cls = kMagic, .effect = 692, .p1 = 100, .p2 = 1}, 1, 0, 0, 1},
        {"15*(P1 - P2)", {.cls = kMagic, .effect = 779, .p1 = 3, .p2 = 1}, 1, 0, 0, 90},
        {"P2*P3/100", {.cls = kMagic, .effect = 1134, .p2 = 3, .p3 = 150}, 1, 0, 0, 12},
        // The statistics of a named card and of the card itself.
        {"Atk(P1): 5 + 24.5", {.cls = kMagic, .effect = 664, .p1 = 2}, 1, 0, 0, 90},
        {"Def(P1): 5 + 7", {.cls = kMagic, .effect = 667, .p1 = 2}, 1, 0, 0, 36},
        {"a named card outside the table", {.cls = kMagic, .effect = 664, .p1 = 3000}, 1, 0, 0, 15},
        {"P2*Atk(P3)/100 and 3*Atk(P4)/100",
         {.cls = kMagic, .effect = 687, .p1 = 100, .p2 = 2, .p3 = 2, .p4 = 2},
         1,
         0,
         0,
         366},
        {"Atk(self) a second time", {.effect = 679, .atk = 1250, .level = 4}, 1, 0, 0, 84},
        // Wide arithmetic: a price above 32767 is capped, never wrapped.
        {"bought many times", {.atk = 3000, .def = 2500, .level = 8}, 2, 1, 1000, 32767},
        {"bought 126 times, still inside",
         {.atk = 3000, .def = 2500, .level = 8},
         2,
         1,
         126,
         32702},
        {"50*P1 beyond 16 bits", {.cls = kMagic, .effect = 698, .p1 = 1000}, 1, 0, 0, 32767},
        {"50*P1 far below", {.cls = kMagic, .effect = 698, .p1 = -1000}, 1, 0, 0, 1},
    };
    // The named card of the rows for codes 664, 667 and 687; the loop redefines card 100 alone, so
    // it stays in place. Its Attack of 2450 produces halves: code 664 takes 5 + 24.5 = 29.5 to 30
    // and ends at 90, and code 687 takes 49 + 73.5 = 122.5 to 122 and ends at 366.
    Define(2, CardDef{.atk = 2450, .def = 700});
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.what);
        Define(100, c.card);
        g.cards[100].Rarity = c.rarity;
        // Written for every row, also with 0, so that the 1000 purchases of one row cannot raise
        // the price of a later row in mode 1. At 126 purchases 257.5 * 127 = 32702.5 still fits
        // and goes to 32702; at 1000 the price stops at 32767.
        g.profile.PasswordBuys[100] = c.bought;
        // No row expects -99, so a call that returns the value but fails to store it is caught by
        // the second check below.
        g.effects.CardCost = -99;
        EXPECT_EQ(CalculateCardCost(100, c.mode), c.value);
        EXPECT_EQ(g.effects.CardCost, c.value);
    }
}

TEST_F(CardValueTest, TheEmptyCardAndNumbersOutsideTheTableAreWorthNothing) {
    // Gives slot 0 known contents, a monster of Rarity 1 with everything else blank, so the result
    // does not depend on what the slot held before.
    g.cards[0] = CardRecord{};
    g.cards[0].Class = kClassMonster;
    g.cards[0].Rarity = 1;
    for (int card : {0, -1, 2097}) {
        // A nonzero start value shows whether the call stores its 0 also for numbers that have no
        // usable card.
        g.effects.CardCost = 77;
        EXPECT_EQ(CalculateCardCost(card, 0), 0) << card;
        EXPECT_EQ(CalculateCardCost(card, 1), 0) << card;
        EXPECT_EQ(g.effects.CardCost, 0) << card;
    }
}

class CardValueTableTest : public GameTest {};

// The whole card table as built: a card with an effect has words (but for the wordless codes),
// and every value is positive or 0 and below 2000 in mode 0.
TEST_F(CardValueTableTest, EveryCardOfTheTableHasATextAndAModestValue) {
    // Must come before the loop, since the texts and values below are worked out from the loaded
    // cards.
    LoadCardLibrary();
    // The highest value and its card are kept so that the single check after the loop can name the
    // card to look at.
    int highest = 0, card = 0;
    for (int n = 1; n <= kCardCount; ++n) {
        GetCardDescription(n);
        const int code = Card(n).EffectCode;
        // Codes 23, 24 and 55 give an empty text although they are above 0; cards with code 0 or
        // less have no text either, so they are left out too.
        if (code > 0 && code != 23 && code != 24 && code != 55) {
            EXPECT_NE(g.effects.DescriptionText, "") << n;
        }
        const int v = CalculateCardCost(n, 0);
        EXPECT_GE(v, 0) << n;
        // The comma keeps both assignments under the one if; with a semicolon between them, card
        // would be set on every round. The strict comparison keeps the first card when two share
        // the highest value.
        if (v > highest) highest = v, card = n;
    }
    // The bound sits far below the cap of 32767, so a term that runs away through a wrong
    // parameter in the table is noticed here and not hidden by the cap.
    EXPECT_LT(highest, 2000) << "card " << card;
}

}  // namespace
}  // namespace vantor::testing
