// The contract of the effect-code tables, on small tables of the test's own. A code is added the
// way these are: a row in its range function, the range in the table's list.
#include "cards/effect_codes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vantor {
namespace {

using Handler = const char* (*)();

// Each stub returns its own text, so a test can call the pointer a table hands back and tell from
// the text which row and column it came from.
const char* Gain() {
    return "gain";
}
const char* OppGain() {
    return "opponent gains";
}
const char* Draw() {
    return "draw";
}
const char* NotProgrammed() {
    return "not programmed";
}

// The rows stand out of code order, 700 before 1, because the last test needs that to tell Rows()
// from Codes(). In each row the first handler answers side 1 and the second side 2; code 1 has
// different ones so that swapped columns would show.
FxRange<Handler> LowCodes() {
    return {"codes 1-800",
            1_fx,
            800_fx,
            {
                {700_fx, &Draw, &Draw},
                {1_fx, &Gain, &OppGain},
            }};
}

// Starts at 801, right after the low range's 800, so the two join into one table. Row 1568 has no
// second handler, which gives the tests a code that has a row yet no answer for side 2.
FxRange<Handler> HighCodes() {
    return {"codes 801-9999",
            801_fx,
            9999_fx,
            {
                {1568_fx, &Gain, nullptr},
                {9999_fx, &NotProgrammed, &NotProgrammed},
            }};
}

// Repeats both the interval and code 700 of the low range under another name, so an error can be
// checked for naming each of the two ranges.
FxRange<Handler> StrayCodes() {
    return {"stray codes", 1_fx, 800_fx, {{700_fx, &Gain, &Gain}}};
}

// The message of the error building the table throws, or "" when it builds.
std::string BuildError(std::initializer_list<FxRange<Handler>> ranges) {
    // The table is built only for what its constructor throws. Only std::logic_error is turned
    // into text; an exception of another kind leaves this function and fails the calling test.
    try {
        FxTable<Handler> table(ranges);
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "";
}

TEST(EffectCodesTest, ATableThatNamesACodeTwiceFailsToBuildNamingTheCodeAndBothRanges) {
    EXPECT_EQ(BuildError({LowCodes(), HighCodes()}), "");
    // The stray range overlaps the low one as well as repeating its code. Neither the names nor
    // the bounds of the ranges contain 700, so finding it in the message shows that the repeated
    // code itself was reported, not just the overlap.
    const std::string across = BuildError({LowCodes(), HighCodes(), StrayCodes()});
    EXPECT_NE(across.find("700"), std::string::npos) << across;
    EXPECT_NE(across.find("stray codes"), std::string::npos) << across;
    EXPECT_NE(across.find("codes 1-800"), std::string::npos) << across;
    EXPECT_NE(BuildError({LowCodes(), LowCodes()}), "");
}

TEST(EffectCodesTest, ARowWithoutAnEffectCodeFailsToBuild) {
    // 0 and -1 lie below the interval and 10000 above it, but 1569 and 9998 lie inside 1 to 9999.
    // Those two must fail because they are no effect codes, which a check against the interval
    // alone would not notice.
    for (int code : {0, -1, 1569, 9998, 10000}) {
        const std::string error =
            BuildError({{"bad codes", 1_fx, 9999_fx, {{code, &Gain, &Gain}}}});
        EXPECT_NE(error.find("bad codes"), std::string::npos) << code << ": " << error;
    }
}

// A range states the interval its file holds; a row outside it, or ranges that overlap or leave
// a hole, would put a code where nobody looks for it.
TEST(EffectCodesTest, RangesAreCheckedIntervalsThatJoinWithoutOverlapOrHole) {
    using Rows = std::vector<FxRow<Handler>>;
    struct Case {
        const char* name;
        std::vector<FxRange<Handler>> ranges;
        const char* error;  // a word the error names, or nullptr: the table builds
    };
    // Bounds are inclusive: 50 then 51 joins, 50 then 50 shares a code, and 50 then 52 leaves 51
    // without a range. Going from 1568 to 9999 is no hole, since no effect code lies between them.
    const Case cases[] = {
        {"adjoining", {{"a", 1_fx, 50_fx, Rows{}}, {"b", 51_fx, 90_fx, Rows{}}}, nullptr},
        {"listed out of order", {{"b", 51_fx, 90_fx, Rows{}}, {"a", 1_fx, 50_fx, Rows{}}}, nullptr},
        {"9999 after the last code",
         {{"a", 1_fx, 1568_fx, Rows{}}, {"b", 9999_fx, 9999_fx, Rows{{9999_fx, &Gain, nullptr}}}},
         nullptr},
        {"row below", {{"a", 10_fx, 50_fx, Rows{{9_fx, &Gain, nullptr}}}}, "outside"},
        {"row above", {{"a", 10_fx, 50_fx, Rows{{51_fx, &Gain, nullptr}}}}, "outside"},
        {"row at the edges",
         {{"a", 10_fx, 50_fx, Rows{{10_fx, &Gain, nullptr}, {50_fx, &Draw, nullptr}}}},
         nullptr},
        {"overlap", {{"a", 1_fx, 50_fx, Rows{}}, {"b", 50_fx, 90_fx, Rows{}}}, "overlap"},
        {"inside another", {{"a", 1_fx, 90_fx, Rows{}}, {"b", 20_fx, 30_fx, Rows{}}}, "overlap"},
        {"hole", {{"a", 1_fx, 50_fx, Rows{}}, {"b", 52_fx, 90_fx, Rows{}}}, "hole"},
        {"reversed interval", {{"a", 50_fx, 1_fx, Rows{}}}, "interval"},
        {"interval of no codes", {{"a", 0, 50, Rows{}}}, "interval"},
    };
    for (const Case& c : cases) {
        std::string error;
        try {
            // The table takes its ranges as a braced list, which a vector cannot turn into at run
            // time, so each length needs its own branch. A case must hold one or two ranges; a
            // third would be ignored, and an empty vector would be read out of bounds.
            if (c.ranges.size() == 1)
                FxTable<Handler> table{c.ranges[0]};
            else
                FxTable<Handler> table{c.ranges[0], c.ranges[1]};
        } catch (const std::logic_error& e) {
            error = e.what();
        }
        if (!c.error) {
            EXPECT_EQ(error, "") << c.name;
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        }
    }
}

TEST(EffectCodesTest, ATableNamesTheRangeAndFileWhereACodeStandsOrWouldStand) {
    const FxTable<Handler> table{LowCodes(), HighCodes()};
    ASSERT_EQ(table.Ranges().size(), 2u);
    const FxRangeInfo* low = table.RangeOf(2_fx);  // no row, but its place is the low range
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(low->name, "codes 1-800");
    // The range carries the place where LowCodes builds it. Only the file name is searched for,
    // because the directories before it depend on how the build spells the path.
    EXPECT_NE(low->file.find("effect_codes_test.cpp"), std::string::npos) << low->file;
    EXPECT_GT(low->line, 0);
    ASSERT_NE(table.RangeOf(9999_fx), nullptr);
    EXPECT_EQ(table.RangeOf(9999_fx)->name, "codes 801-9999");
    EXPECT_EQ(table.RangeOf(0), nullptr);
}

TEST(EffectCodesTest, FindAndForAnswerTheRowAndSideOfTheCode) {
    const FxTable<Handler> table{LowCodes(), HighCodes()};
    struct Case {
        int side;
        int code;
        const char* expected;  // nullptr: no handler
    };
    const Case cases[] = {
        {1, 1_fx, "gain"},
        {2, 1_fx, "opponent gains"},
        {1, 700_fx, "draw"},
        {2, 1568_fx, nullptr},
        {1, 1568_fx, "gain"},
        {1, 9999_fx, "not programmed"},
        {2, 9999_fx, "not programmed"},
        {1, 2_fx, nullptr},  // a code no range names
        {0, 1_fx, nullptr},
        {3, 1_fx, nullptr},
        {1, 0, nullptr},
        {1, -5, nullptr},
        {1, 1569, nullptr},
        {1, 10000, nullptr},
    };
    for (const Case& c : cases) {
        // A null answer covers several cases: a side other than 1 or 2, a code without a row, and
        // a row whose column is empty, such as side 2 of 1568.
        const Handler handler = table.For(c.side, c.code);
        if (c.expected == nullptr) {
            EXPECT_EQ(handler, nullptr) << "side " << c.side << ", code " << c.code;
        } else {
            // Must be an ASSERT, because the next line calls through the pointer.
            ASSERT_NE(handler, nullptr) << "side " << c.side << ", code " << c.code;
            EXPECT_STREQ(handler(), c.expected) << "side " << c.side << ", code " << c.code;
        }
    }
    ASSERT_NE(table.Find(9999_fx), nullptr);
    EXPECT_EQ(table.Find(9999_fx)->code, 9999_fx);
    EXPECT_EQ(table.Find(2_fx), nullptr);
    EXPECT_EQ(table.Find(0), nullptr);
}

TEST(EffectCodesTest, RowsKeepTheOrderOfTheListAndCodesAscend) {
    const FxTable<Handler> table{LowCodes(), HighCodes()};
    std::vector<int> inOrder;
    for (const FxRow<Handler>& row : table.Rows()) inOrder.push_back(row.code);
    // Rows come range by range as the table lists them, and within a range as written, so 700
    // stays before 1. Codes() gives the same four codes sorted.
    EXPECT_EQ(inOrder, (std::vector<int>{700_fx, 1_fx, 1568_fx, 9999_fx}));
    EXPECT_EQ(table.Codes(), (std::vector<int>{1_fx, 700_fx, 1568_fx, 9999_fx}));
}

}  // namespace
}  // namespace vantor
