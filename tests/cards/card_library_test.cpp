// The build of the card table: reset, positional definitions, the block chain, rebuilds.
#include <gtest/gtest.h>

#include "cards/card_blocks.h"
#include "cards/card_data.h"
#include "support/game_test.h"

namespace vantor {
namespace {

using testing::GameTest;

// Does not load the table itself, so each test that reads cards has to build or load it first.
class CardLibraryTest : public GameTest {};

TEST_F(CardLibraryTest, CardZeroStaysEmpty) {
    LoadCardLibrary();
    // Card 0 is compared with a blank CardRecord, not with DefaultCardRecord, which is what
    // undefined cards from 1 upward hold.
    EXPECT_EQ(Card(0), CardRecord{});
    EXPECT_EQ(Card(0).Class, 0);
    EXPECT_EQ(Card(0).Rarity, 0);
    EXPECT_TRUE(Card(0).Name.empty());
}

TEST_F(CardLibraryTest, ChainDefinesEveryCardAndEndsAt2096) {
    // The chain returns the counter it ended on, which is the number of the last card.
    EXPECT_EQ(BuildCardLibrary(), 2096);
    for (int n = 1; n <= kCardCount; ++n) {
        EXPECT_EQ(Card(n).Material[0], 0) << n;
        EXPECT_GE(Card(n).Class, 0) << n;
    }
    EXPECT_FALSE(Card(1).Name.empty());
    EXPECT_FALSE(Card(199).Name.empty());
}

// Each block steps the counter once per card and hands it on; entered at the card before
// its range, the rest of the chain always ends at 2096.
TEST_F(CardLibraryTest, EveryBlockHandsTheCounterOn) {
    struct Link {
        void (*block)(int16_t&);
        int16_t entry;
    };
    const Link links[] = {
        {AddCards200To400, 199},    {AddCards401To500, 400},    {AddCards501To600, 500},
        {AddCards601To700, 600},    {AddCards701To800, 700},    {AddCards801To900, 800},
        {AddCards901To1000, 900},   {AddCards1001To1100, 1000}, {AddCards1101To1200, 1100},
        {AddCards1201To1300, 1200}, {AddCards1301To1400, 1300}, {AddCards1401To1500, 1400},
        {AddCards1501To1600, 1500}, {AddCards1601To1700, 1600}, {AddCards1701To1800, 1700},
        {AddCards1801To1900, 1800}, {AddCards1901To2000, 1900}, {AddCards2001To2096, 2000},
    };
    // The counter is passed by reference and the blocks call onward. AddCards200To400 entered at
    // 199 therefore runs through all later blocks, while AddCards2001To2096 entered at 2000 takes
    // just its own 96 steps.
    for (const Link& l : links) {
        int16_t counter = l.entry;
        l.block(counter);
        EXPECT_EQ(counter, 2096) << "entered at " << l.entry;
    }
}

TEST_F(CardLibraryTest, BlocksCoverTheTableWithoutGaps) {
    int next = 1;
    for (const CardBlockInfo& b : CardBlocks()) {
        // Each block must begin right after the one before it: a block ending at 400 makes next
        // 401. A gap, an overlap or a wrong order fails here.
        EXPECT_EQ(b.first, next) << b.procedure;
        EXPECT_GE(b.last, b.first) << b.procedure;
        next = b.last + 1;
    }
    EXPECT_EQ(next, kCardCount + 1);
}

// A counter that would run past the table is an internal fault, never a write out of bounds.
TEST_F(CardLibraryTest, CounterBeyondTheTableIsRefused) {
    int16_t counter = 2000;
    // A hundred cards counted from 2000 would end at 2100, beyond the last card 2096.
    EXPECT_THROW(AddCards1901To2000(counter), std::overflow_error);
}

TEST_F(CardLibraryTest, RebuildRestoresBlankedPicturesAndDropsEveryEarlierValue) {
    LoadCardLibrary();
    // Takes a full copy before the damage, as the reference for the comparison after the rebuild.
    const CardLibrary first = g.cards;
    // Spoils fields that a row often leaves blank, such as Param4 and the last material slot. A
    // rebuild that wrote only the filled cells, without a reset first, would leave these values
    // behind.
    for (int n = 1; n <= kCardCount; ++n) {
        CardRecord& r = g.cards[n];
        r.Picture.clear();
        r.SmallPicture.clear();
        r.Name += "x";
        r.Class = 7;
        r.Rarity = 5;
        r.Param4 = 123;
        r.TextParam2 = "left over";
        r.MaterialCount = 5;
        r.Material[5] = 42;
    }
    LoadCardLibrary();
    for (int n = 0; n <= kCardCount; ++n) ASSERT_EQ(g.cards[n], first[n]) << "card " << n;
    EXPECT_FALSE(Card(1).Picture.empty());
}

TEST_F(CardLibraryTest, UndefinedCardsKeepTheResetDefaults) {
    LoadCardLibrary();
    const CardRecord defaults = DefaultCardRecord();
    for (size_t b = 0; b < CardBlocks().size(); ++b) {
        const CardBlockInfo& info = CardBlocks()[b];
        const ParsedCardBlock& data = CardBlockData(b);
        for (int n = info.first; n <= info.last; ++n) {
            // The presence flags are counted from the block's first card, so card n sits at n -
            // first.
            if (!data.present[static_cast<size_t>(n - info.first)]) {
                EXPECT_EQ(Card(n), defaults) << n;
            }
        }
    }
}

TEST_F(CardLibraryTest, DataFilesParseCleanly) {
    const std::vector<std::string> problems = CardDataProblems();
    // Each problem becomes a failure of its own, so one run lists them all.
    for (const std::string& p : problems) ADD_FAILURE() << p;
}

// --- the row format ---

const CardBlockInfo kTestBlock{"AddCardsTest", 10, 14, "test.tsv"};

TEST(CardRowFormat, NameOnlyRowIsANormalMonsterOfRarityOneWithEveryNumberZero) {
    // The row ends after the name although the header has four columns, so the cells left out must
    // count as blank.
    const ParsedCardBlock p =
        ParseCardBlock(kTestBlock, "card\tName\tClass\tRarity\n11\tPlain One\n");
    ASSERT_TRUE(p.problems.empty());
    ASSERT_TRUE(p.present[1]);
    CardRecord expected;
    expected.Name = "Plain One";
    expected.Class = kClassMonster;
    expected.SubKind = 0;
    expected.Rarity = 1;
    EXPECT_EQ(p.rows[1], expected);
    EXPECT_FALSE(p.present[0]);
    EXPECT_EQ(p.rows[0], DefaultCardRecord());
}

TEST(CardRowFormat, CellsMapByHeaderAndKeepLeadingZeros) {
    const ParsedCardBlock p =
        ParseCardBlock(kTestBlock,
                       "card\tCode\tName\tMaterialCount\tMaterial1\tMaterial2\tParam3\tnote\r\n"
                       "10\t00012345\tZero Led\t2\t-9999\t-3\t-200\tany words\r\n");
    // The message is evaluated only on failure, so front() is never called on an empty list.
    ASSERT_TRUE(p.problems.empty()) << p.problems.front();
    const CardRecord& r = p.rows[0];
    EXPECT_EQ(r.Code, "00012345");
    EXPECT_EQ(r.MaterialCount, 2);
    EXPECT_EQ(r.Material[1], -9999);
    EXPECT_EQ(r.Material[2], -3);
    EXPECT_EQ(r.Material[0], 0);
    EXPECT_EQ(r.Param3, -200);
    // The note column is kept beside the rows and does not enter the record.
    EXPECT_EQ(p.notes[0], "any words");
}

TEST(CardRowFormat, FaultyRowsAreReportedAndLeaveTheirCardAtTheDefaults) {
    struct Case {
        const char* row;
        const char* problem;
    };
    // Each row has exactly one fault. For instance 40000 is a number but exceeds the 16-bit
    // maximum of 32767, and card 15 lies just past the block's last card 14.
    const Case cases[] = {
        {"12\tBad\t12x\n", "not a 16-bit number"},
        {"12\tBig\t40000\n", "not a 16-bit number"},
        {"15\tOutside\n", "outside 10-14"},
        {"abc\tNo Number\n", "outside 10-14"},
        {"12\tTab\t1\t2\t3\n", "more cells than columns"},
        {"12\t Blank edge\n", "edge blank"},
    };
    for (const Case& c : cases) {
        const ParsedCardBlock p =
            ParseCardBlock(kTestBlock, std::string("card\tName\tLevel\n") + c.row);
        ASSERT_EQ(p.problems.size(), 1u) << c.row;
        EXPECT_NE(p.problems[0].find(c.problem), std::string::npos) << p.problems[0];
        EXPECT_NE(p.problems[0].find("test.tsv line 2"), std::string::npos) << p.problems[0];
        for (const CardRecord& r : p.rows) EXPECT_EQ(r, DefaultCardRecord()) << c.row;
    }
}

TEST(CardRowFormat, RowsMustComeInCardOrderOnce) {
    const ParsedCardBlock p =
        ParseCardBlock(kTestBlock, "card\tName\n12\tFirst\n12\tAgain\n11\tBack\n13\tNext\n");
    // The second row for 12 and the step back to 11 are the two problems. The first row for 12
    // stays, and 13 is still accepted after the refused rows.
    EXPECT_EQ(p.problems.size(), 2u);
    EXPECT_EQ(p.rows[2].Name, "First");
    EXPECT_EQ(p.rows[3].Name, "Next");
    EXPECT_FALSE(p.present[1]);
}

TEST(CardRowFormat, HeaderFaultsAreReported) {
    // Three faults in turn: no header at all, a first column other than card, and a column name
    // that is not known.
    EXPECT_FALSE(ParseCardBlock(kTestBlock, "").problems.empty());
    EXPECT_FALSE(ParseCardBlock(kTestBlock, "Name\tcard\n").problems.empty());
    EXPECT_FALSE(ParseCardBlock(kTestBlock, "card\tNmae\n").problems.empty());
}

}  // namespace
}  // namespace vantor
