// Pins the codes each monster-effect procedure handles. A change that adds a row adds its code
// here, so a row lost, filed in the wrong table or given to the wrong side shows.
#include "effects/monster/monster_tables.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/fx_pins.h"

namespace vantor::monster_effects {
namespace {

using testing::ExpectPinnedCodes;
using testing::HandledBy;

// MonsterEffect hands 1-1000 to the first procedure of a side and 1001-1999 to the second.
bool FirstRange(int code) {
    return code >= 1 && code <= 1000;
}
bool SecondRange(int code) {
    return code >= 1001 && code <= 1999;
}

TEST(MonsterTablesTest, EachTableBuildsAndEachProcedureHandlesItsPinnedCodes) {
    ExpectPinnedCodes({
        {"PlayerMonsterEffect1", [] { return HandledBy(MonsterTable(), 1, FirstRange); }, {}},
        {"PlayerMonsterEffect2", [] { return HandledBy(MonsterTable(), 1, SecondRange); }, {}},
        {"OpponentMonsterEffect1", [] { return HandledBy(MonsterTable(), 2, FirstRange); }, {}},
        {"OpponentMonsterEffect2", [] { return HandledBy(MonsterTable(), 2, SecondRange); }, {}},
        {"ResolvePlayerMonsterEffect", [] { return HandledBy(ResolveTable(), 1); }, {}},
        {"ResolveOpponentMonsterEffect", [] { return HandledBy(ResolveTable(), 2); }, {}},
    });
}

// No code outside both ranges is activated: a row for 9999 would never run.
TEST(MonsterTablesTest, EveryActivationRowLiesInARange) {
    for (int code : MonsterTable().Codes())
        EXPECT_TRUE(FirstRange(code) || SecondRange(code)) << code;
}

}  // namespace
}  // namespace vantor::monster_effects
