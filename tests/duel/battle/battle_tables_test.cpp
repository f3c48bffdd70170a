// The battle dispatch tables. The codes each table handles are pinned here, so a row added to a
// range file is a deliberate change of its pin as well.
#include "duel/battle/battle_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/fx_pins.h"

namespace vantor::battle {
namespace {

using testing::ExpectPinnedCodes;

TEST(BattleTables, EachTableBuildsAndHandlesExactlyItsPinnedCodes) {
    ExpectPinnedCodes({
        {"PlayerDefenseTraps/OppDefenseTraps", [] { return DefenseTrapTable().Codes(); }, {}},
        {"PlayerBattleTraps/OppBattleTraps", [] { return BattleTrapTable().Codes(); }, {}},
        {"ResolveBattleDestruction (monster)", [] { return DestructionTable().Codes(); }, {}},
        {"ResolveBattleDestruction (equipment)",
         [] { return DestructionEquipTable().Codes(); },
         {}},
        {"BattleDamageTriggers", [] { return AfterDamageTable().Codes(); }, {}},
    });
}

// An answer is only ever offered through its side's test order (or the first and hand passes):
// a handler for a code missing there would never run, and a code tested twice would be offered
// twice.
TEST(BattleTables, EveryDefenseAnswerIsReachedOnceThroughItsSidesOrder) {
    struct Side {
        const char* name;
        const std::vector<DefenseTrapTest>& order;
        DefenseTrapHandler FxRow<DefenseTrapHandler>::*column;
    };
    const Side sides[] = {
        {"player", PlayerDefenseTrapOrder(), &FxRow<DefenseTrapHandler>::player},
        {"computer", OppDefenseTrapOrder(), &FxRow<DefenseTrapHandler>::computer},
    };
    for (const Side& side : sides) {
        std::set<int> reached{kLastingAnswerCode, kHandAnswerCode};
        for (const DefenseTrapTest& test : side.order)
            EXPECT_TRUE(reached.insert(test.code).second) << side.name << " " << test.code;
        for (const auto& row : DefenseTrapTable().Rows()) {
            if (row.*side.column) {
                EXPECT_TRUE(reached.count(row.code)) << side.name << " " << row.code;
            }
        }
    }
}

}  // namespace
}  // namespace vantor::battle
