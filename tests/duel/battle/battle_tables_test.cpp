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
        {"PlayerBattleTraps/OppBattleTraps",
         [] { return BattleTrapTable().Codes(); },
         {54_fx, 73_fx, 84_fx, 132_fx, 133_fx, 169_fx, 309_fx, 360_fx, 656_fx, 771_fx, 906_fx,
          910_fx, 1154_fx, 1263_fx, 1276_fx, 1566_fx}},
        {"ResolveBattleDestruction (monster)",
         [] { return DestructionTable().Codes(); },
         {51_fx,   151_fx,  197_fx,  281_fx,  378_fx,  409_fx,  450_fx, 477_fx,  501_fx,
          536_fx,  538_fx,  657_fx,  677_fx,  896_fx,  923_fx,  987_fx, 1002_fx, 1014_fx,
          1030_fx, 1063_fx, 1069_fx, 1168_fx, 1230_fx, 1306_fx, 1307_fx}},
        {"ResolveBattleDestruction (equipment)",
         [] { return DestructionEquipTable().Codes(); },
         {412_fx, 413_fx, 435_fx, 436_fx, 555_fx, 557_fx, 572_fx, 885_fx, 1012_fx, 1328_fx, 1406_fx,
          1407_fx, 1408_fx, 1430_fx}},
        {"BattleDamageTriggers",
         [] { return AfterDamageTable().Codes(); },
         {102_fx,  225_fx,  263_fx,  398_fx,  404_fx,  418_fx,  419_fx, 466_fx,  478_fx,  484_fx,
          485_fx,  486_fx,  488_fx,  511_fx,  536_fx,  538_fx,  554_fx, 571_fx,  584_fx,  618_fx,
          670_fx,  714_fx,  715_fx,  777_fx,  898_fx,  954_fx,  991_fx, 1035_fx, 1039_fx, 1040_fx,
          1073_fx, 1240_fx, 1290_fx, 1494_fx, 1552_fx, 1553_fx, 1563_fx}},
    });
}

// The substitutes of the last four equipment codes serve the player's monsters alone.
TEST(BattleTables, SomeSubstituteEquipmentServesThePlayerOnly) {
    using testing::HandledBy;
    EXPECT_EQ(HandledBy(DestructionEquipTable(), 2),
              (std::vector<int>{412_fx, 413_fx, 435_fx, 436_fx, 555_fx, 557_fx, 572_fx, 885_fx,
                                1012_fx, 1328_fx}));
    EXPECT_EQ(HandledBy(DestructionEquipTable(), 1), DestructionEquipTable().Codes());
    EXPECT_EQ(HandledBy(DestructionTable(), 2), DestructionTable().Codes());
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
