// The restricted-card list as built in, the check of a saved deck against it, its window, and
// the Veshka Format check of saved deck 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "collection/deck_form.h"
#include "collection/restricted_list.h"
#include "collection/veshka_format.h"
#include "platform/resources.h"
#include "platform/ui.h"
#include "support/game_test.h"

namespace vantor {
namespace {

using Boxes = std::vector<std::pair<std::string, std::string>>;  // text, title

const std::vector<int> kListed = {
    940,  835,  913,  912,  279,  471,  470,  984,  448,  271, 1010, 893,  1442, 11,  7,
    8,    9,    10,   1090, 936,  419,  914,  334,  328,  197, 474,  472,  697,  38,  331,
    789,  40,   42,   539,  300,  1027, 43,   177,  610,  147, 39,   538,  1471, 515, 452,
    762,  552,  1086, 186,  469,  299,  496,  611,  394,  396, 402,  409,  411,  499, 562,
    595,  602,  831,  1097, 1112, 1114, 1129, 1134, 1138, 253, 283,  218,  1653, 717, 1903,
    1697, 1757, 533,  968,  534,  440,  739,  450,  1480, 350, 873,  1481, 1196, 880, 292,
    505,  1126, 903,  254,  255,  256,  1153, 1154, 1155, 1156};

TEST(RestrictedList, TheBuiltInResourceHoldsTheHundredEntriesByteForByte) {
    const auto text = platform::CustomResource(kRestrictedListResource);
    ASSERT_TRUE(text);
    std::string expected = "//  Limit data file.  DO NOT EDIT!\r\n";
    for (size_t i = 0; i < kListed.size(); ++i) {
        const int copies = i + 1 >= 84 && i + 1 <= 92 ? 2 : 1;
        expected += std::to_string(kListed[i]) + ", " + std::to_string(copies) + "\r\n";
    }
    expected += '\0';
    EXPECT_EQ(std::string(*text), expected);

    // The closing NUL reads as one more entry that matches no card.
    const auto list = ReadRestrictedList();
    ASSERT_EQ(list.size(), 101u);
    for (size_t i = 0; i < kListed.size(); ++i) {
        EXPECT_EQ(list[i].CardNumber, kListed[i]) << i;
        EXPECT_EQ(list[i].CopyLimit, i + 1 >= 84 && i + 1 <= 92 ? 2 : 1) << i;
    }
    EXPECT_EQ(list[100], (RestrictedEntry{0, 0}));
}

TEST(RestrictedList, OtherTextsReadAsFarAsTheyGoAndNoFurtherThanTwoHundredEntries) {
    std::string many = "header\r\n";
    for (int i = 1; i <= 230; ++i) many += std::to_string(i) + ",2\r\n";
    const struct {
        const char* name;
        std::string text;
        std::vector<RestrictedEntry> expected;
    } cases[] = {
        {"no text", "", {}},
        {"header only", "//  header\r\n", {}},
        {"blank optional, blanks skipped", "h\r\n5,1\r\n  6 ,  2\n", {{5, 1}, {6, 2}}},
        {"unreadable parts give 0", "h\r\nabc, 1\r\n7\r\n8, x\r\n", {{0, 1}, {7, 0}, {8, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseRestrictedList(c.text), c.expected);
    }
    const auto list = ParseRestrictedList(many);
    ASSERT_EQ(list.size(), static_cast<size_t>(kRestrictedListRoom));
    EXPECT_EQ(list.back(), (RestrictedEntry{200, 2}));
}

class DeckCheckTest : public testing::GameTest {
protected:
    DeckCheckTest() {
        for (int c = 1; c <= kCardCount; ++c) {
            g.cards[c].Name = "Card " + std::to_string(c);
            g.cards[c].Class = kClassMagic;
        }
        g.cards[kNormal].Class = g.cards[kNormal2].Class = kClassMonster;
        g.cards[kEffect].Class = kClassMonster;
        g.cards[kEffect].SubKind = 1;
    }
    static constexpr int kNormal = 200, kNormal2 = 201, kEffect = 202;

    // Deck `slot` of 40 distinct unlisted cards (100-139), then the given positions replaced.
    void SetDeck(int slot, const std::vector<std::pair<int, int>>& at, int size = 40) {
        for (int p = 1; p <= kDeckSize; ++p) g.profile.SavedDecks(slot, p) = p <= size ? 99 + p : 0;
        for (auto [pos, card] : at) g.profile.SavedDecks(slot, pos) = card;
        g.profile.DeckSlotUsed[slot] = 1;
    }
    Boxes Shown() const {
        Boxes b;
        for (const auto& box : ui.Boxes) b.emplace_back(box.Text, box.Title);
        return b;
    }
};

std::pair<std::string, std::string> Restricted(int card, int limit) {
    return {"Card " + std::to_string(card) + " is restricted to " + std::to_string(limit) +
                " card(s) per deck.",
            "Restricted"};
}

std::pair<std::string, std::string> Illegal(int deck) {
    return {
        "Deck " + std::to_string(deck) + " contains one or more illegal cards.  Please edit it.",
        "Illegal Cards"};
}

TEST_F(DeckCheckTest, ASavedDeckOverItsLimitsIsReportedAndOpensTheEditor) {
    const struct {
        const char* name;
        int deck;
        std::vector<std::pair<int, int>> at;
        std::vector<int> fusion;
        Boxes boxes;
    } cases[] = {
        {"clean", 1, {{1, 940}}, {}, {}},
        {"two neighbouring copies of a limit-1 card",
         2,
         {{4, 940}, {5, 940}},
         {},
         {Restricted(940, 1), Illegal(2)}},
        {"split copies are reported again",
         1,
         {{1, 940}, {2, 913}, {3, 940}, {4, 913}},
         {},
         {Restricted(940, 1), Restricted(913, 1), Restricted(940, 1), Restricted(913, 1),
          Illegal(1)}},
        {"a limit-2 card at two copies", 3, {{1, 1480}, {2, 1480}}, {}, {}},
        {"a limit-2 card at three copies",
         3,
         {{1, 1480}, {2, 1480}, {9, 1480}},
         {},
         {Restricted(1480, 2), Illegal(3)}},
        {"Fusion Deck cards are never reported", 1, {}, {940, 940, 940}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.ClearRecords();
        g.collection.RestrictedDeckFlag = true;
        if (FormOf<DeckForm>().Loaded()) FormOf<DeckForm>().Unload();
        SetDeck(c.deck, c.at);
        for (size_t i = 0; i < c.fusion.size(); ++i)
            g.profile.SavedFusionDecks(c.deck, static_cast<int>(i) + 1) = c.fusion[i];
        CheckRestrictedList(c.deck);
        EXPECT_EQ(Shown(), c.boxes);
        EXPECT_EQ(g.collection.RestrictedDeckFlag, !c.boxes.empty());
        EXPECT_EQ(FormOf<DeckForm>().Visible(), !c.boxes.empty());
        g.profile.SavedFusionDecks[c.deck] = {};
    }
}

TEST_F(DeckCheckTest, TheListWindowShowsTheHundredEntriesAndWritesNoFile) {
    auto& f = FormOf<frmRestricted>();
    f.Show();
    EXPECT_EQ(f.Caption, "Restricted Cards");
    ASSERT_EQ(f.ListView1.ColumnHeaders.size(), 2u);
    EXPECT_EQ(f.ListView1.ColumnHeaders[0].Text, "Card Name");
    EXPECT_EQ(f.ListView1.ColumnHeaders[1].Text, "Number Per Deck");
    ASSERT_EQ(f.ListView1.ListItems.size(), kListed.size());
    for (size_t i = 0; i < kListed.size(); ++i) {
        EXPECT_EQ(f.ListView1.ListItems[i].Text, "Card " + std::to_string(kListed[i]));
        EXPECT_EQ(f.ListView1.ListItems[i].SubItems,
                  std::vector<std::string>{i + 1 >= 84 && i + 1 <= 92 ? "2" : "1"});
    }
    CheckRestrictedList(1);
    CheckVeshkaFormat();
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    ui.Click(f.cmdClose);
    EXPECT_FALSE(f.Loaded());
}

const std::pair<std::string, std::string> kTooSmall = {
    "This deck is not Veshka Format Legal.  It has less than 40 cards.", "Can't"};
const std::pair<std::string, std::string> kRepeats = {
    "This deck is not Veshka Format Legal.  You have exceeded the limit on multiple cards.",
    "Can't"};
const std::pair<std::string, std::string> kTooManyListed = {
    "This deck is not Veshka Format Legal.  You have too many restricted cards in the deck.",
    "Can't"};

TEST_F(DeckCheckTest, TheVeshkaFormatTestsSizeRepeatsAndListedCardsInThatOrder) {
    constexpr int N = kNormal, N2 = kNormal2, E = kEffect;
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> at;
        int size;
        Boxes boxes;
    } cases[] = {
        {"forty distinct cards", {}, 40, {}},
        {"one normal monster at 1-2-3", {{1, N}, {2, N}, {3, N}}, 40, {}},
        {"one normal monster at 1-2-5", {{1, N}, {2, N}, {5, N}}, 40, {}},
        {"one normal monster at 1-3-5", {{1, N}, {3, N}, {5, N}}, 40, {kRepeats}},
        {"two Effect Monsters", {{1, E}, {2, E}}, 40, {kRepeats}},
        {"two normal monsters each twice", {{1, N}, {2, N}, {3, N2}, {4, N2}}, 40, {kRepeats}},
        {"three listed cards", {{1, 940}, {2, 835}, {3, 913}}, 40, {}},
        {"four listed cards", {{1, 940}, {2, 835}, {3, 913}, {4, 912}}, 40, {kTooManyListed}},
        {"two copies of two listed cards",
         {{1, 940}, {2, 940}, {3, 835}, {4, 835}},
         40,
         {kRepeats, kTooManyListed}},
        {"exempt cards never count",
         {{1, 7},
          {2, 8},
          {3, 9},
          {4, 10},
          {5, 11},
          {6, 38},
          {7, 789},
          {8, 940},
          {9, 835},
          {10, 913}},
         40,
         {}},
        {"all three rules",
         {{1, E}, {2, E}, {3, 940}, {4, 835}, {5, 913}, {6, 912}},
         39,
         {kTooSmall, kRepeats, kTooManyListed}},
        {"thirty-nine cards only", {}, 39, {kTooSmall}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.ClearRecords();
        SetDeck(1, c.at, c.size);
        EXPECT_EQ(CheckVeshkaFormat(), c.boxes.empty());
        EXPECT_EQ(Shown(), c.boxes);
        for (const auto& box : ui.Boxes) EXPECT_EQ(box.Style, platform::vbCritical);
    }
}

}  // namespace
}  // namespace vantor
