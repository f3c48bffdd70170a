// Pins the codes each card-text and card-value table holds. A change that adds a row adds its code
// here, so a row lost or filed in the wrong table shows.
#include "effects/texts/text_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vantor::card_texts {
namespace {

// Reads the built text and value tables, then feeds short term texts straight to ParseValueTerms.
// The table tests compare the pointers held in the rows, because codes that share a row must point
// at the same template or term and not at equal copies. The parser tests need no table: one
// expects an exception for each bad line, the other walks through the parsed steps and chains.
struct Case {
    const char* procedure;
    // A plain function pointer, which the lambdas in the cases convert to because they capture
    // nothing.
    const FxTable<TextRow>* (*table)();
    // Both ends are inclusive.
    int first, last;  // the codes the procedure serves
    // When this is empty the list of codes is not compared, and only the range and the presence of
    // a template are checked for each row.
    std::vector<int> expected;
};

TEST(TextTablesTest, EachTextTableBuildsWithItsPinnedCodesInItsOwnRange) {
    const Case cases[] = {
        // The codes of each range are pinned by its validator (effect_texts_0001_0800_test.cpp,
        // effect_texts_0801_1568_test.cpp).
        {"GetCardDescription", [] { return &DescriptionTable(); }, 1, 800, {}},
        {"GetCardDescription2", [] { return &Description2Table(); }, 801, 1568, {}},
    };
    for (const Case& c : cases) {
        const FxTable<TextRow>& table = *c.table();
        if (!c.expected.empty()) {
            EXPECT_EQ(table.Codes(), c.expected) << c.procedure;
        }
        for (const FxRow<TextRow>& row : table.Rows()) {
            EXPECT_TRUE(row.code >= c.first && row.code <= c.last)
                << c.procedure << ": " << row.code;
            EXPECT_NE(row.player, nullptr) << c.procedure << ": " << row.code;
        }
    }
}

TEST(TextTablesTest, TheWordlessCodesShareOneTemplateAndTheOthersHaveTheirOwn) {
    const FxTable<TextRow>& table = DescriptionTable();
    // Find gives null for a code without a row, so 23, 24 and 55 must be in the table before their
    // templates can be compared.
    EXPECT_EQ(table.Find(23)->player, table.Find(24)->player);
    EXPECT_EQ(table.Find(23)->player, table.Find(55)->player);
    EXPECT_TRUE(table.Find(23)->player->segments.empty());
    // 93 shares 92's template and 553 shares 552's, each pair once both are written.
    size_t shared = 2;
    for (auto [first, second] : {std::pair{92, 93}, std::pair{552, 553}}) {
        // A pair counts only when both codes have rows; with one absent there is nothing to share
        // and the total below must not be lowered.
        if (!table.Find(first) || !table.Find(second)) continue;
        EXPECT_EQ(table.Find(first)->player, table.Find(second)->player) << second;
        ++shared;
    }
    std::set<TextRow> templates;
    for (const FxRow<TextRow>& row : table.Rows()) templates.insert(row.player);
    // The set holds pointers, so it counts distinct templates. Codes 23, 24 and 55 use one
    // template for three rows, which is 2 fewer than the rows, and each complete pair takes off
    // one more: with both pairs present there are 4 fewer templates than rows. Any other sharing
    // breaks the equality.
    EXPECT_EQ(templates.size(), table.Rows().size() - shared);
}

// The term data: 213 rows of steps and 5 conditional rows, 997 codes of 1-1568 in all.
TEST(TextTablesTest, TheValueTableHoldsEveryTermRowOnce) {
    const FxTable<ValueRow>& table = ValueTable();
    const std::vector<int> codes = table.Codes();
    EXPECT_EQ(codes.size(), 997u);
    // A set drops duplicates, so equal sizes mean that no code is listed twice.
    EXPECT_EQ(std::set<int>(codes.begin(), codes.end()).size(), codes.size());
    // Checking just the first and last code covers the whole list only because Codes() is expected
    // in ascending order.
    EXPECT_GE(codes.front(), 1);
    EXPECT_LE(codes.back(), 1568);
    std::set<ValueRow> plain, conditional;
    std::vector<int> conditionalCodes;
    for (const FxRow<ValueRow>& row : table.Rows()) {
        ASSERT_NE(row.player, nullptr) << row.code;
        EXPECT_EQ(row.computer, nullptr) << row.code;
        // A term without chains consists of steps alone. Terms are collected by pointer, so one
        // that serves several codes is counted once, which is how 213 + 5 terms cover 997 codes.
        if (row.player->chains.empty()) {
            plain.insert(row.player);
        } else {
            conditional.insert(row.player);
            conditionalCodes.push_back(row.code);
        }
    }
    EXPECT_EQ(plain.size(), 213u);
    EXPECT_EQ(conditional.size(), 5u);
    // Five codes for five distinct conditional terms means that each of those terms serves a
    // single code. The comparison also depends on the order in which Rows() lists them.
    EXPECT_EQ(conditionalCodes, (std::vector<int>{
                                    4,
                                    7,
                                    35,
                                    366,
                                    609,
                                }));
    // Codes of one row share its term; a range of codes stands for each code in it.
    EXPECT_EQ(table.Find(929)->player, table.Find(932)->player);
    // The notation kept with a term is its part before the bar, without the codes.
    EXPECT_EQ(table.Find(929)->player->notation, "5");
    EXPECT_EQ(table.Find(687)->player->notation, "-P1/100, + P2*Atk(P3)/100, + 3*Atk(P4)/100");
    EXPECT_EQ(table.Find(34)->player, table.Find(73)->player);
    for (int none : {42, 49, 1564, 1565}) EXPECT_EQ(table.Find(none), nullptr) << none;
}

TEST(TextTablesTest, AMalformedTermLineIsRefusedWithItsLineNumber) {
    const struct {
        const char* text;
        const char* message;  // a part of the message
    } cases[] = {
        {"# comment\n\n5, + P1/100 | 1\n5 + | 2\n", "line 4"},
        {"5 | 1\n5 |\n", "line 2"},
        {"5 | 0\n", "codes within 1-1568"},
        {"5 | 1569\n", "codes within 1-1568"},
        {"P5 | 1\n", "P1-P4 expected"},
        {"P1/0 | 1\n", "a divisor of 0"},
        {"5, + Atk(P1 | 1\n", "line 1"},
        {"5; + 3 when P1 = 2 | 1\n", "line 1"},
        {"5 | 3 | 4\n", "line 1"},
        {"5 1\n", "line 1"},
    };
    for (const auto& c : cases) {
        try {
            ParseValueTerms(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.text << " gave " << e.what();
        }
    }
}

TEST(TextTablesTest, TheTermNotationReadsStepsConditionsAndRanges) {
    const std::vector<ValueTermLine> lines = ParseValueTerms(
        "-P1/100, + 5*(4 - P2), - Def(self)/3 | 10-12, 20\n"
        "5, - P1/1000; + 20 if 0 <= P1 <= 5 else + 2 if P1 >= 16; + 1 if P2 = 3 | 609\n");
    // Fatal, since both lines are indexed below.
    ASSERT_EQ(lines.size(), 2u);
    // The range 10-12 is expanded to 10, 11 and 12, and the single code 20 follows.
    EXPECT_EQ(lines[0].codes, (std::vector<int>{10, 11, 12, 20}));
    const ValueTerm& t = lines[0].term;
    ASSERT_EQ(t.steps.size(), 3u);
    // The sign is kept on the step, apart from the amount, so "-P1/100" is sign -1 with divisor
    // 100.
    EXPECT_EQ(t.steps[0].sign, -1);
    EXPECT_EQ(t.steps[0].divisor, 100);
    EXPECT_EQ(t.steps[1].amount.kind, ValueExpr::Kind::Product);
    // In 5*(4 - P2) the bracket is the second factor, a sum whose signs are 1 for the 4 and -1 for
    // P2.
    EXPECT_EQ(t.steps[1].amount.parts[1].kind, ValueExpr::Kind::Sum);
    EXPECT_EQ(t.steps[1].amount.parts[1].signs, (std::vector<int>{1, -1}));
    EXPECT_EQ(t.steps[2].amount.kind, ValueExpr::Kind::Defense);
    // Parameter 0 stands for self; P1-P4 use their own number, as the 2 for P2 at the end of this
    // test shows.
    EXPECT_EQ(t.steps[2].amount.param, 0);
    EXPECT_EQ(t.steps[2].divisor, 3);
    const ValueTerm& c = lines[1].term;
    // A semicolon starts a new chain and "else" adds a link to the current one, so the second line
    // has two chains, the first with two links: 0 to 5, then from 16 up.
    ASSERT_EQ(c.chains.size(), 2u);
    ASSERT_EQ(c.chains[0].size(), 2u);
    EXPECT_EQ(c.chains[0][0].low, 0);
    EXPECT_EQ(c.chains[0][0].high, 5);
    EXPECT_EQ(c.chains[0][1].low, 16);
    EXPECT_EQ(c.chains[1][0].param, 2);
}

}  // namespace
}  // namespace vantor::card_texts
