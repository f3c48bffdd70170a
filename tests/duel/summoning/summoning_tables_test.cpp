// The summoning dispatch tables. The codes each table handles are pinned here, so a row added
// to a range file is a deliberate change of its pin as well.
#include "duel/summoning/summoning_tables.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantor::summoning {
namespace {

struct Pin {
    const char* procedure;
    std::vector<int> (*codes)();  // builds the table: a code standing twice throws
    std::vector<int> expected;
};

TEST(SummoningTables, EachTableBuildsAndHandlesExactlyItsPinnedCodes) {
    const Pin pins[] = {
        {"OnSummonEffects", [] { return OnSummonTable().Codes(); }, {}},
        {"SummonMonster", [] { return SummonRuleTable().Codes(); }, {}},
    };
    for (const Pin& pin : pins) {
        std::vector<int> codes;
        ASSERT_NO_THROW(codes = pin.codes()) << pin.procedure;
        EXPECT_EQ(codes, pin.expected) << pin.procedure;
    }
}

TEST(SummoningTables, TheComputerHasNoSummonRules) {
    for (const auto& row : SummonRuleTable().Rows()) EXPECT_EQ(row.computer, nullptr) << row.code;
}

}  // namespace
}  // namespace vantor::summoning
