// Pins the codes each monster-effect procedure handles. A change that adds a row adds its code
// here, so a row lost, filed in the wrong table or given to the wrong side shows.
#include "effects/monster/monster_tables.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantor::monster_effects {
namespace {

// The codes whose row in the table has a handler for the side and that the procedure serves.
template <class Handler>
std::vector<int> Handled(const FxTable<Handler>& table, int side, bool (*serves)(int)) {
    std::vector<int> codes;
    for (int code : table.Codes())
        if (serves(code) && table.For(side, code)) codes.push_back(code);
    return codes;
}

bool Any(int) {
    return true;
}
// MonsterEffect hands 1-1000 to the first procedure of a side and 1001-1999 to the second.
bool FirstRange(int code) {
    return code >= 1 && code <= 1000;
}
bool SecondRange(int code) {
    return code >= 1001 && code <= 1999;
}

struct Case {
    const char* procedure;
    std::vector<int> (*handled)();
    std::vector<int> expected;
};

TEST(MonsterTablesTest, EachTableBuildsAndEachProcedureHandlesItsPinnedCodes) {
    const Case cases[] = {
        {"PlayerMonsterEffect1", [] { return Handled(MonsterTable(), 1, FirstRange); }, {}},
        {"PlayerMonsterEffect2", [] { return Handled(MonsterTable(), 1, SecondRange); }, {}},
        {"OpponentMonsterEffect1", [] { return Handled(MonsterTable(), 2, FirstRange); }, {}},
        {"OpponentMonsterEffect2", [] { return Handled(MonsterTable(), 2, SecondRange); }, {}},
        {"ResolvePlayerMonsterEffect", [] { return Handled(ResolveTable(), 1, Any); }, {}},
        {"ResolveOpponentMonsterEffect", [] { return Handled(ResolveTable(), 2, Any); }, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.handled(), c.expected) << c.procedure;
}

// No code outside both ranges is activated: a row for 9999 would never run.
TEST(MonsterTablesTest, EveryActivationRowLiesInARange) {
    for (int code : MonsterTable().Codes())
        EXPECT_TRUE(FirstRange(code) || SecondRange(code)) << code;
}

}  // namespace
}  // namespace vantor::monster_effects
