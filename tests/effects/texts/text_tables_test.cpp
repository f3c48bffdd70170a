// Pins the codes each card-text and card-value table holds. A change that adds a row adds its code
// here, so a row lost or filed in the wrong table shows.
#include "effects/texts/text_tables.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantor::card_texts {
namespace {

struct Case {
    const char* procedure;
    const FxTable<TextRow>* (*table)();
    int first, last;  // the codes the procedure serves
    std::vector<int> expected;
};

TEST(TextTablesTest, EachTextTableBuildsWithItsPinnedCodesInItsOwnRange) {
    const Case cases[] = {
        {"GetCardDescription", [] { return &DescriptionTable(); }, 1, 800, {}},
        {"GetCardDescription2", [] { return &Description2Table(); }, 801, 1568, {}},
    };
    for (const Case& c : cases) {
        const FxTable<TextRow>& table = *c.table();
        EXPECT_EQ(table.Codes(), c.expected) << c.procedure;
        for (const FxRow<TextRow>& row : table.Rows()) {
            EXPECT_TRUE(row.code >= c.first && row.code <= c.last)
                << c.procedure << ": " << row.code;
            EXPECT_NE(row.player, nullptr) << c.procedure << ": " << row.code;
        }
    }
}

TEST(TextTablesTest, TheValueTableBuildsWithItsPinnedCodes) {
    EXPECT_EQ(ValueTable().Codes(), std::vector<int>{});
    for (const FxRow<ValueRow>& row : ValueTable().Rows())
        EXPECT_NE(row.player, nullptr) << row.code;
}

}  // namespace
}  // namespace vantor::card_texts
