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
#include "platform/resources.h"
#include "state/game.h"
#include "support/game_test.h"
#include "world/dialogue_commands.h"
#include "world/duelists.h"
#include "world/new_game.h"

namespace vantor {
namespace {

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

// The lines of a resource, each ended by CR LF; nullopt when a line end is bare or missing.
std::optional<std::vector<std::string>> CrLfLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = text.find("\r\n");
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view line = text.substr(0, end);
        if (line.find('\n') != std::string_view::npos || line.find('\r') != std::string_view::npos)
            return std::nullopt;
        lines.emplace_back(line);
        text.remove_prefix(end + 2);
    }
    return lines;
}

std::vector<std::string> ResourceLines(int number) {
    const auto text = platform::CustomResource(number);
    if (!text) {
        ADD_FAILURE() << "resource " << number << " is missing";
        return {};
    }
    auto lines = CrLfLines(*text);
    if (!lines) {
        ADD_FAILURE() << "resource " << number << " has a line without CR LF";
        return {};
    }
    return *lines;
}

// A whole line read as a number; nullopt for anything else.
std::optional<int> Number(const std::string& line) {
    int value = 0;
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (ec != std::errc() || end != line.data() + line.size()) return std::nullopt;
    return value;
}

bool IsDefinedCard(int card) {
    return card >= 1 && card <= kCardCount && !Card(card).Name.empty();
}

bool IsFusionMonster(int card) {
    return Card(card).Class == kClassMonster &&
           (Card(card).SubKind == 2 || Card(card).SubKind == 12);
}

// The Magic and Trap effect codes the computer plays: its card-play handlers' blocks, and the
// fusion cards of its fusion summons. A Field Magic card is played whatever its code.
const std::set<int>& PlayedMagicTrapCodes() {
    static const std::set<int> codes = {
        // removal
        685, 279, 626, 790, 4, 627, 975, 195, 546, 659, 542, 71, 1049, 43, 696, 815, 35, 368, 19,
        325, 20,
        // Life Points and deck search
        1, 700, 561, 48, 115, 770, 433, 145, 144,
        // equips
        9, 10, 118, 858, 362, 608, 148, 110, 88, 586, 587, 588, 589, 590, 89, 585, 96, 625, 299,
        200, 684, 699, 692, 935, 1047, 183, 573, 13, 17, 545, 1312,
        // set cards and burn
        861, 1134, 2, 794, 1022, 695, 856, 644, 690, 689, 686, 443, 205, 38, 152, 37, 1045, 1052,
        727, 640,
        // forced discard
        124, 244, 90, 95, 174, 694, 1050,
        // continuous
        28, 976, 260, 442, 560, 646, 658, 812, 1055, 977, 974, 1254,
        // control and choice
        93, 300, 606, 429, 717, 718, 719, 720, 1313,
        // other cards and the swap summon
        479, 1074, 329, 481, 728, 942, 70, 77, 1070, 6, 548, 541, 697, 1547, 761,
        // revive and equip
        266, 980, 981, 1315,
        // draw and deck
        457, 936, 3, 46, 1043, 80, 7, 691, 1546, 123, 647, 1046, 984, 628,
        // fusion
        5, 1017};
    return codes;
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

struct Deck {
    std::string title;
    std::vector<int> main;
    std::vector<int> fusion;
};

std::optional<Deck> ReadDeck(int number) {
    const auto lines = ResourceLines(number);
    if (lines.size() < 42 || lines.size() > 62) return std::nullopt;
    Deck d;
    d.title = lines[0];
    if (d.title.rfind("// ", 0) != 0 || lines[1] != "//") return std::nullopt;
    for (size_t i = 2; i < lines.size(); ++i) {
        const auto n = Number(lines[i]);
        if (!n) return std::nullopt;
        (i < 42 ? d.main : d.fusion).push_back(*n);
    }
    return d;
}

// A deck's strength: the mean printed ATK of the monsters of its 40, rounded down. Simple, and
// what the opponent's attacks and summons mostly live on.
int Strength(const Deck& d) {
    int sum = 0, count = 0;
    for (int c : d.main) {
        if (Card(c).Class != kClassMonster) continue;
        sum += Card(c).Attack;
        ++count;
    }
    return count ? sum / count : 0;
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

TEST_F(ContentTest, TheResourcesAreExactlyTheDialoguesAndDecksOfEveryCharacter) {
    std::set<int> expected;
    for (int c : Characters()) {
        expected.insert(100 + c);
        for (int k = 1; k <= 3; ++k) expected.insert(1000 + 10 * c + k);
    }
    // Every resource numbered in the two ranges, whatever else stands beside them.
    std::set<int> found;
    for (std::string_view path : platform::ResourcesIn("custom")) {
        const std::string_view file = path.substr(path.rfind('/') + 1);
        int n = 0;
        std::from_chars(file.data(), file.data() + file.size(), n);
        if ((n >= 101 && n <= 199) || (n >= 1011 && n <= 1999)) found.insert(n);
    }
    EXPECT_EQ(found, expected);
    EXPECT_EQ(std::count_if(found.begin(), found.end(), [](int n) { return n < 1000; }), 94);
    EXPECT_EQ(std::count_if(found.begin(), found.end(), [](int n) { return n > 1000; }), 282);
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

TEST_F(ContentTest, EveryReferenceWordIsToldBySomeDuelist) {
    std::string all;
    for (int c : Characters())
        for (const std::string& l : ResourceLines(100 + c)) all += l + "\n";
    for (const ReferenceWord& w : ReferenceWords())
        EXPECT_NE(all.find(w.word), std::string::npos) << w.word;
}

TEST_F(ContentTest, EveryDeckKeepsTheDeckRules) {
    const auto restricted = ReadRestrictedList();
    for (int c : Characters()) {
        for (int k = 1; k <= 3; ++k) {
            const int number = 1000 + 10 * c + k;
            SCOPED_TRACE("deck " + std::to_string(number));
            const auto deck = ReadDeck(number);
            ASSERT_TRUE(deck) << "not the deck layout";
            ASSERT_EQ(deck->main.size(), 40u);
            ASSERT_LE(deck->fusion.size(), 20u);
            std::map<int, int> copies;
            for (int card : deck->main) {
                ASSERT_TRUE(IsDefinedCard(card)) << card;
                EXPECT_FALSE(IsTokenCard(card)) << card;
                EXPECT_FALSE(IsFusionMonster(card)) << card << " belongs in the Fusion Deck";
                const CardRecord& r = Card(card);
                if (r.Class != kClassMonster && r.SubKind != 11) {
                    EXPECT_TRUE(PlayedMagicTrapCodes().count(r.EffectCode))
                        << card << " is never played by the computer";
                }
                ++copies[card];
            }
            for (int card : deck->fusion) {
                ASSERT_TRUE(IsDefinedCard(card)) << card;
                ASSERT_TRUE(IsFusionMonster(card)) << card;
                ++copies[card];
                const CardRecord& r = Card(card);
                for (int m = 1; m <= r.MaterialCount; ++m) {
                    const int need = r.Material[m];
                    const bool found =
                        std::any_of(deck->main.begin(), deck->main.end(), [&](int x) {
                            const CardRecord& x_ = Card(x);
                            if (x_.Class != kClassMonster) return false;
                            return need > 0 ? x == need : need == -9999 || x_.SubType == -need;
                        });
                    EXPECT_TRUE(found) << "material " << need << " of " << card;
                }
            }
            for (const auto& [card, n] : copies) {
                EXPECT_LE(n, 3) << card;
                for (const RestrictedEntry& e : restricted) {
                    if (e.CardNumber != card) continue;
                    EXPECT_LE(n, e.CopyLimit) << card;
                }
            }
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
