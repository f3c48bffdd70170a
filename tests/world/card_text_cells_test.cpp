// Every card's rules text, as the game builds it from the card's cells, reads as a sentence a
// player can act on: no amount of 0, no empty name in brackets, no type the game cannot name.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cards/card_library.h"
#include "content_checks.h"
#include "state/game.h"
#include "support/game_test.h"

namespace vantor {
namespace {

// Cards whose cells read badly where the card list fixes the value. The list only shrinks; a card
// that reads well is taken off it.
const std::set<int> kAwaitingTheirValues = {
    // the card list fixes this value: a count of 0 for its second effect, which so moves no card
    1011,
};

class CardTextCellsTest : public testing::GameTest {
protected:
    void SetUp() override { LoadCardLibrary(); }
};

TEST_F(CardTextCellsTest, NoTextShowsAZeroAmountAnEmptyNameOrAnUnknownType) {
    const struct {
        const char* fault;
        std::regex pattern;
    } faults[] = {
        {"a 0 amount",
         std::regex(
             R"((^|[^0-9,.])0 (cards?|Life Points|damage|times?|Monsters?|turns?|counters?))",
             std::regex::icase)},
        {"a 0 amount",
         std::regex(R"((by|of|pay|draw|gain|inflict|discard) 0\b)", std::regex::icase)},
        {"an empty name", std::regex(R"(\[\s*\])")},
        {"an unknown type", std::regex(R"(<Unknown [^>]*>)")},
        {"a count with nothing counted", std::regex(R"(\bReturn [0-9]+ from\b)")},
        // an empty class, kind or ordinal leaves two blanks inside a sentence
        {"a word left out", std::regex(R"(\s{2,}cards?\b)")},
        {"a word left out", std::regex(R"(\b(a|an|the|your|each|of|on|by|to|or)\s{2,}\S)")},
        // a count stored where the effect reads an amount of Life Points
        {"a count where an amount belongs",
         std::regex(R"((^|[^0-9,.])[1-9] (Life Points|damage)\b)")},
    };
    for (int card = 1; card <= kCardCount; ++card) {
        if (!content::IsDefinedCard(card)) continue;
        GetCardDescription(card);
        // A bound of 0 ("an attack strength of 0 or less", "exactly 0 cards in your hand") is
        // a condition, not an amount.
        const std::string text =
            std::regex_replace(game().effects.DescriptionText,
                               std::regex(R"(of 0 or (more|less)|exactly 0 card)"), "a bound");
        bool reads_badly = false;
        for (const auto& f : faults) {
            const bool bad = std::regex_search(text, f.pattern);
            reads_badly = reads_badly || bad;
            if (!kAwaitingTheirValues.count(card)) {
                EXPECT_FALSE(bad) << "card " << card << " shows " << f.fault << ": " << text;
            }
        }
        if (kAwaitingTheirValues.count(card)) {
            EXPECT_TRUE(reads_badly) << "card " << card << " reads well now: take it off the list";
        }
    }
}

}  // namespace
}  // namespace vantor
