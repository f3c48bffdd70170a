// The shipped duelists: their dialogue files and opponent decks keep the layouts, the command
// rules and the deck rules, and the decks grow stronger stage by stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/predicates.h"
#include "cards/card_library.h"
#include "collection/restricted_list.h"
#include "content_checks.h"
#include "platform/resources.h"
#include "state/game.h"
#include "support/game_test.h"
#include "world/dialogue_commands.h"
#include "world/duelists.h"
#include "world/new_game.h"

namespace vantor {
namespace {

using content::Deck;
using content::IsDefinedCard;
using content::Number;
using content::ReadDeck;
using content::ResourceLines;
using content::Strength;

// Character numbers: the duelists 1-91 and the second keywords of duelists 26-28.
std::vector<int> Characters() {
    std::vector<int> all(91);
    std::iota(all.begin(), all.end(), 1);
    all.insert(all.end(), {97, 98, 99});
    return all;
}

int OpponentOf(int character) {
    return character <= 91 ? character : character - 71;
}

// Which stage a duelist belongs to for the strength order: 1-5, 6 the Final Stage, 7 the
// Secret Stage, 8 the Side Battle's second keywords, 9 the Memorial Stage, 10 Stage A, 11
// Stage B.
int StageOf(int character) {
    static const std::map<int, std::vector<int>> stages = {
        {1, {1, 2, 5, 24}},
        {2, {8, 11, 7, 23}},
        {3, {6, 15, 21, 4, 22}},
        {4, {16, 9, 10, 14, 12, 13}},
        {5, {17, 3, 18, 19, 20}},
        {6, {27, 26, 28}},
        {7, {29, 30, 25, 31, 32, 33, 34, 35, 36, 37, 38, 39, 45, 46, 62, 63, 64, 65, 68}},
        {8, {97, 98, 99}},
        {9, {41, 42, 43, 40, 44, 69, 70, 71, 72, 73}},
        {10, {47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 75, 76, 77, 78, 79, 80, 81}},
        {11, {59, 60, 61, 66, 67, 74, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91}}};
    for (const auto& [stage, list] : stages)
        if (std::find(list.begin(), list.end(), character) != list.end()) return stage;
    return 0;
}

// The theme a deck's title names: a Sub-Type or Main-Type name, and how many monsters of the
// 40 have it (the best of the names the title holds).
int ThemeMonsters(const Deck& d) {
    int best = 0;
    for (int which : {1, 2}) {
        for (int value = 1; value <= (which == 1 ? 6 : 21); ++value) {
            const std::string name = MainOrSubTypeName(which, value);
            const size_t at = d.title.find(" " + name + " ");
            if (at == std::string::npos) continue;
            int count = 0;
            for (int c : d.main) {
                const CardRecord& r = Card(c);
                if (r.Class == kClassMonster && (which == 1 ? r.MainType : r.SubType) == value)
                    ++count;
            }
            best = std::max(best, count);
        }
    }
    return best;
}

class ContentTest : public testing::GameTest {
protected:
    void SetUp() override { LoadCardLibrary(); }
};

// The dialogues and decks of every character, and the two storylines: chapters 3001-3010 with
// decks 4001-4010, chapters 5001-5018 with decks 6001-6024.
TEST_F(ContentTest, TheResourcesAreExactlyTheDuelistsAndTheStorylines) {
    std::set<int> expected;
    for (int c : Characters()) {
        expected.insert(100 + c);
        for (int k = 1; k <= 3; ++k) expected.insert(1000 + 10 * c + k);
    }
    const struct { int first, count; } story[] = {{3001, 10}, {4001, 10}, {5001, 18}, {6001, 24}};
    for (const auto& range : story)
        for (int n = range.first; n < range.first + range.count; ++n) expected.insert(n);
    // Every resource numbered in these ranges, whatever else stands beside them.
    std::set<int> found;
    for (std::string_view path : platform::ResourcesIn("custom")) {
        const std::string_view file = path.substr(path.rfind('/') + 1);
        int n = 0;
        std::from_chars(file.data(), file.data() + file.size(), n);
        if ((n >= 101 && n <= 199) || (n >= 1011 && n <= 1999) || (n >= 3000 && n <= 6999))
            found.insert(n);
    }
    EXPECT_EQ(found, expected);
    const auto within = [&](int low, int high) {
        return std::count_if(found.begin(), found.end(),
                             [&](int n) { return n >= low && n <= high; });
    };
    EXPECT_EQ(within(101, 199), 94);
    EXPECT_EQ(within(1011, 1999), 282);
    EXPECT_EQ(within(3000, 3999), 10);
    EXPECT_EQ(within(4000, 4999), 10);
    EXPECT_EQ(within(5000, 5999), 18);
    EXPECT_EQ(within(6000, 6999), 24);
}

TEST_F(ContentTest, EveryDialogueFileKeepsTheLayout) {
    const std::set<int> comments = {1, 2, 9, 15, 21, 27, 33, 39, 45, 51, 57, 63, 69};
    for (int c : Characters()) {
        SCOPED_TRACE("dialogue " + std::to_string(100 + c));
        const auto lines = ResourceLines(100 + c);
        ASSERT_EQ(lines.size(), 72u);
        const auto line = [&](int n) { return lines[n - 1]; };
        for (int n : comments) EXPECT_EQ(line(n).rfind("//", 0), 0u) << "line " << n;
        EXPECT_EQ(Number(line(3)), OpponentOf(c));
        for (int n = 58; n <= 68; ++n) {
            if (n == 63) continue;
            const auto card = Number(line(n));
            ASSERT_TRUE(card) << "line " << n;
            EXPECT_TRUE(*card == 0 || IsDefinedCard(*card)) << "line " << n;
            // A trade neither asks for nor hands over a card whose effect does nothing.
            if (*card != 0 && IsDefinedCard(*card)) {
                EXPECT_TRUE(content::HasProgrammedText(*card)) << "line " << n << ": " << *card;
                EXPECT_FALSE(PlayFromHandHasNoEffect(*card)) << "line " << n << ": " << *card;
            }
        }
        // The three deck names: the character's own keyword and .DC1-.DC3.
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(line(69 + k), DuelistKeyword(c) + ".DC" + std::to_string(k));
        // The text is Windows-1252: no control characters and none of its five unused bytes.
        for (const std::string& l : lines)
            for (unsigned char ch : l)
                EXPECT_FALSE(ch < 0x20 || ch == 0x7F || ch == 0x81 || ch == 0x8D || ch == 0x8F ||
                             ch == 0x90 || ch == 0x9D)
                    << l;
    }
}

TEST_F(ContentTest, CommandsStandOnlyInTheSetsWhereTheyAct) {
    using namespace dialogue;
    const std::vector<std::string> commands = {kEnableReferenceBox,
                                               kDisableReferenceBox,
                                               kYesCaptionOK,
                                               kYesCaptionYes,
                                               kDisableYesButton,
                                               kNoCaptionNo,
                                               kDisableNoButton,
                                               kMakeNewDeck,
                                               kGoToMap,
                                               kAskForDuel,
                                               kAutomaticDuel,
                                               kTrade,
                                               kNoTrade,
                                               kGiveCard};
    struct Set {
        const char* name;
        int first;
        std::set<std::string> acting;
    };
    const Set sets[] = {
        {"greeting A", 4, {kAskForDuel, kAutomaticDuel, kNoTrade}},
        {"greeting B", 10, {kAskForDuel, kAutomaticDuel, kNoTrade}},
        {"greeting C", 16, {kAskForDuel, kAutomaticDuel, kNoTrade}},
        {"lose lines", 22, {}},
        {"victory A", 28, {kGiveCard}},
        {"victory B", 34, {kGiveCard}},
        {"victory C", 40, {kGiveCard}},
        {"decline lines", 46, {}},
        {"trade lines", 52, {kTrade, kNoTrade}},
    };
    int traders = 0, emptyTraders = 0, gifts = 0, giftsOf2096 = 0;
    for (int c : Characters()) {
        const auto lines = ResourceLines(100 + c);
        ASSERT_EQ(lines.size(), 72u);
        for (const Set& set : sets) {
            SCOPED_TRACE("dialogue " + std::to_string(100 + c) + ", " + set.name);
            int duelCommands = 0;
            for (int i = 0; i < 5; ++i) {
                const std::string& l = lines[set.first - 1 + i];
                const bool isCommand =
                    std::find(commands.begin(), commands.end(), l) != commands.end();
                if (isCommand) {
                    EXPECT_TRUE(set.acting.count(l)) << l << " does not act here";
                }
                if (l == kAskForDuel || l == kAutomaticDuel) ++duelCommands;
                if (l == kGiveCard) {
                    ASSERT_LT(i, 4) << "a gift needs its number line";
                    const auto card = Number(lines[set.first + i]);
                    ASSERT_TRUE(card);
                    EXPECT_TRUE(*card == -1 || IsDefinedCard(*card)) << *card;
                    ++gifts;
                    if (*card == -1) ++giftsOf2096;
                    ++i;  // the number line is consumed
                }
            }
            if (set.first < 22) {
                EXPECT_EQ(duelCommands, 1);
            }
        }
        const bool trades =
            std::count(lines.begin() + 51, lines.begin() + 56, std::string(kTrade)) > 0;
        std::vector<int> lists;
        for (int n = 58; n <= 68; ++n)
            if (n != 63) lists.push_back(Number(lines[n - 1]).value_or(-1));
        const bool allZero = std::all_of(lists.begin(), lists.end(), [](int n) { return n == 0; });
        const bool allCards = std::all_of(lists.begin(), lists.end(), IsDefinedCard);
        SCOPED_TRACE("dialogue " + std::to_string(100 + c));
        EXPECT_TRUE(allZero || (trades && allCards));
        if (trades && allCards) ++traders;
        if (trades && allZero) ++emptyTraders;
    }
    EXPECT_EQ(traders, 11);
    EXPECT_EQ(emptyTraders, 1);
    EXPECT_GT(gifts, 0);
    EXPECT_GT(giftsOf2096, 0);
}

// The window shows a decline set and what follows a trade as one run of text, its lines joined
// with nothing between them: where two pieces meet, one of them must bring the blank.
TEST_F(ContentTest, JoinedSetsReadAsOneRunOfText) {
    using dialogue::kNoTrade;
    using dialogue::kTrade;
    // The two things a trade can come to, as the trade puts them in the box.
    const std::vector<std::string> outcomes = {
        "I see you have a Card. Would you like to trade it for a Card?",
        "Sorry.  You don't seem to have what I'm looking for.(Your partner leaves.)"};
    const auto blank = [](char ch) { return ch == ' '; };
    const auto joinFaults = [&](const std::vector<std::string>& pieces) {
        std::vector<std::string> faults;
        std::string shown;
        for (const std::string& piece : pieces) {
            if (piece.empty()) continue;
            if (!shown.empty() && !blank(shown.back()) && !blank(piece.front()))
                faults.push_back("\"" + shown + "\" runs into \"" + piece + "\"");
            shown += piece;
        }
        return faults;
    };
    // A fixture of the fault: the old decline line of the eager duelist.
    EXPECT_EQ(joinFaults({"Maybe later, then?", "I'll be right here!"}).size(), 1u);
    EXPECT_TRUE(joinFaults({"Maybe later, then?", " I'll be right here!"}).empty());
    for (int c : Characters()) {
        SCOPED_TRACE("dialogue " + std::to_string(100 + c));
        const auto lines = ResourceLines(100 + c);
        ASSERT_EQ(lines.size(), 72u);
        const std::vector<std::string> decline(lines.begin() + 45, lines.begin() + 50);
        for (const std::string& f : joinFaults(decline)) ADD_FAILURE() << f;
        const std::vector<std::string> trade(lines.begin() + 51, lines.begin() + 56);
        const auto command = std::find(trade.begin(), trade.end(), std::string(kTrade));
        if (command == trade.end()) {
            std::vector<std::string> said;
            for (const std::string& l : trade)
                if (l != kNoTrade) said.push_back(l);
            for (const std::string& f : joinFaults(said)) ADD_FAILURE() << f;
            continue;
        }
        // The trade replaces what stood before it; what follows is added to either outcome.
        for (const std::string& outcome : outcomes) {
            std::vector<std::string> shown = {outcome};
            for (auto it = command + 1; it != trade.end(); ++it)
                if (*it != kTrade && *it != kNoTrade) shown.push_back(*it);
            for (const std::string& f : joinFaults(shown)) ADD_FAILURE() << f;
        }
    }
}

// A duelist speaks in a voice of their own: a line of text is said by two duelists at most,
// except the short stock words anyone might say. The second keywords of duelists 26-28 are
// the same people and may repeat themselves.
TEST_F(ContentTest, NoDuelistBorrowsAnotherOnesWords) {
    // The first lines of the nine sets: greetings, lose lines, victories, decline and trade.
    const std::set<int> firstLines = {4, 10, 16, 22, 28, 34, 40, 46, 52};
    const auto stock = [](const std::string& l) { return l.size() <= 12; };
    std::map<std::string, std::set<int>> speakers;
    for (int c : Characters()) {
        const auto lines = ResourceLines(100 + c);
        ASSERT_EQ(lines.size(), 72u);
        for (int first : firstLines) {
            for (int i = 0; i < 5; ++i) {
                const std::string& l = lines[first - 1 + i];
                if (!l.empty() && l.front() != '(' && !stock(l)) speakers[l].insert(OpponentOf(c));
            }
        }
    }
    for (const auto& [line, who] : speakers)
        EXPECT_LE(who.size(), 2u) << "\"" << line << "\" is said by " << who.size() << " duelists";
}

TEST_F(ContentTest, EveryReferenceWordIsToldBySomeDuelist) {
    std::string all;
    for (int c : Characters())
        for (const std::string& l : ResourceLines(100 + c)) all += l + "\n";
    for (const ReferenceWord& w : ReferenceWords())
        EXPECT_NE(all.find(w.word), std::string::npos) << w.word;
}

TEST_F(ContentTest, EveryDeckKeepsTheDeckRules) {
    for (int c : Characters()) {
        for (int k = 1; k <= 3; ++k) {
            const int number = 1000 + 10 * c + k;
            SCOPED_TRACE("deck " + std::to_string(number));
            const auto deck = ReadDeck(number);
            ASSERT_TRUE(deck) << "not the deck layout";
            ASSERT_EQ(deck->main.size(), 40u);
            ASSERT_LE(deck->fusion.size(), 20u);
            for (const std::string& b : content::DeckRuleBreaks(*deck)) ADD_FAILURE() << b;
            std::set<int> common, rare;
            for (int card : deck->main) {
                if (Card(card).Rarity == 1) common.insert(card);
                if (Card(card).Rarity == 2) rare.insert(card);
            }
            EXPECT_GE(common.size(), 5u);
            EXPECT_GE(rare.size(), 5u);
            EXPECT_GE(ThemeMonsters(*deck), 10) << deck->title;
        }
    }
}

// The rich duelist's rewards are all rare: its 40 hold rare cards enough for five rewards and
// more.
TEST_F(ContentTest, OpponentTwentyFivesDecksAreRichInRareCards) {
    for (int k = 1; k <= 3; ++k) {
        const auto deck = ReadDeck(1250 + k);
        ASSERT_TRUE(deck);
        std::set<int> rare;
        for (int card : deck->main)
            if (Card(card).Rarity == 2) rare.insert(card);
        EXPECT_GE(rare.size(), 10u) << "deck " << 1250 + k;
    }
}

// Strength (the mean ATK of a deck's monsters) never falls from tier 1 to tier 3 of one
// duelist; by tier, the mean over a stage's duelists rises from Stage 1 to 5 and the Final
// Stage, and the Secret, Side Battle, Memorial and post-game stages are at least Stage 5's.
TEST_F(ContentTest, DecksGrowStrongerByTierAndStage) {
    std::map<std::pair<int, int>, std::vector<int>> byStage;
    for (int c : Characters()) {
        int previous = 0;
        for (int k = 1; k <= 3; ++k) {
            const auto deck = ReadDeck(1000 + 10 * c + k);
            ASSERT_TRUE(deck);
            const int s = Strength(*deck);
            EXPECT_GE(s, previous) << "character " << c << " tier " << k;
            previous = s;
            byStage[{StageOf(c), k}].push_back(s);
        }
    }
    const auto mean = [&](int stage, int tier) {
        const auto& v = byStage[{stage, tier}];
        EXPECT_FALSE(v.empty()) << "stage " << stage;
        return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0) / static_cast<int>(v.size());
    };
    for (int tier = 1; tier <= 3; ++tier) {
        SCOPED_TRACE("tier " + std::to_string(tier));
        for (int stage = 2; stage <= 6; ++stage)
            EXPECT_GT(mean(stage, tier), mean(stage - 1, tier)) << "stage " << stage;
        for (int stage = 7; stage <= 11; ++stage)
            EXPECT_GE(mean(stage, tier), mean(5, tier)) << "stage " << stage;
    }
}

}  // namespace
}  // namespace vantor
