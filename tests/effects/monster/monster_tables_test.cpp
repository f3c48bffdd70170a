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
    // Both ends count: 1000 passes here and fails in SecondRange, which is why 1000_fx is pinned
    // in the two Effect1 lists and not in the Effect2 ones.
    return code >= 1 && code <= 1000;
}
bool SecondRange(int code) {
    // Starts one above the end of FirstRange, so no code can pass both and be pinned twice for a
    // side. Zero, negative codes and anything from 2000 up pass neither.
    return code >= 1001 && code <= 1999;
}

// MonsterTable is split four ways, by side (1 or 2) and by range, while ResolveTable is split by
// side alone, so its lists mix codes such as 218 and 1563. The two tables are pinned
// independently: 1408 stands in both, and a row added to one of them changes only that table's
// lists.
TEST(MonsterTablesTest, EachTableBuildsAndEachProcedureHandlesItsPinnedCodes) {
    // Each entry pairs a procedure's name with a lambda that reads the table and the codes
    // expected from it. The table is read only when the lambda is called, not while this list is
    // put together. The sides are not mirror images, so a code must not be copied across without a
    // row for that side: 55 and 220 are pinned for the player's first range only, 411 and 1310
    // only for the opponent's resolution, 1405 and 1428 only for the player's.
    ExpectPinnedCodes({
        {"PlayerMonsterEffect1",
         [] { return HandledBy(MonsterTable(), 1, FirstRange); },
         {
             11_fx,  44_fx,  55_fx,   59_fx,  102_fx, 146_fx, 173_fx, 216_fx, 219_fx, 220_fx,
             221_fx, 223_fx, 224_fx,  225_fx, 235_fx, 240_fx, 241_fx, 243_fx, 263_fx, 339_fx,
             340_fx, 358_fx, 382_fx,  391_fx, 398_fx, 399_fx, 400_fx, 404_fx, 412_fx, 413_fx,
             414_fx, 415_fx, 416_fx,  417_fx, 418_fx, 419_fx, 444_fx, 450_fx, 454_fx, 466_fx,
             478_fx, 484_fx, 485_fx,  486_fx, 488_fx, 503_fx, 505_fx, 511_fx, 528_fx, 536_fx,
             554_fx, 571_fx, 579_fx,  582_fx, 584_fx, 618_fx, 620_fx, 622_fx, 650_fx, 652_fx,
             654_fx, 668_fx, 669_fx,  670_fx, 672_fx, 678_fx, 680_fx, 683_fx, 706_fx, 713_fx,
             714_fx, 715_fx, 716_fx,  723_fx, 732_fx, 733_fx, 745_fx, 751_fx, 753_fx, 754_fx,
             756_fx, 773_fx, 775_fx,  778_fx, 779_fx, 783_fx, 786_fx, 843_fx, 844_fx, 846_fx,
             865_fx, 866_fx, 876_fx,  878_fx, 880_fx, 881_fx, 885_fx, 895_fx, 898_fx, 928_fx,
             945_fx, 952_fx, 963_fx,  964_fx, 965_fx, 967_fx, 969_fx, 971_fx, 972_fx, 991_fx,
             994_fx, 999_fx, 1000_fx,
         }},
        {"PlayerMonsterEffect2",
         [] { return HandledBy(MonsterTable(), 1, SecondRange); },
         {
             1035_fx,
             1039_fx,
             1040_fx,
             1041_fx,
             1073_fx,
             1093_fx,
             1165_fx,
             1219_fx,
             1240_fx,
             1287_fx,
             1290_fx,
             1293_fx,
             1408_fx,
             1451_fx,
             1473_fx,
         }},
        {"OpponentMonsterEffect1",
         [] { return HandledBy(MonsterTable(), 2, FirstRange); },
         {
             11_fx,  44_fx,  59_fx,  102_fx,  173_fx, 216_fx, 219_fx, 224_fx, 225_fx, 240_fx,
             241_fx, 243_fx, 263_fx, 358_fx,  382_fx, 391_fx, 398_fx, 404_fx, 414_fx, 415_fx,
             416_fx, 417_fx, 418_fx, 419_fx,  444_fx, 450_fx, 454_fx, 466_fx, 478_fx, 484_fx,
             485_fx, 486_fx, 488_fx, 503_fx,  505_fx, 511_fx, 528_fx, 536_fx, 554_fx, 571_fx,
             579_fx, 582_fx, 584_fx, 618_fx,  620_fx, 650_fx, 652_fx, 668_fx, 669_fx, 670_fx,
             672_fx, 678_fx, 680_fx, 683_fx,  706_fx, 713_fx, 714_fx, 715_fx, 716_fx, 723_fx,
             732_fx, 733_fx, 751_fx, 753_fx,  754_fx, 756_fx, 773_fx, 775_fx, 778_fx, 779_fx,
             783_fx, 786_fx, 843_fx, 844_fx,  846_fx, 865_fx, 866_fx, 876_fx, 878_fx, 880_fx,
             881_fx, 898_fx, 928_fx, 945_fx,  952_fx, 963_fx, 964_fx, 965_fx, 971_fx, 972_fx,
             991_fx, 994_fx, 999_fx, 1000_fx,
         }},
        {"OpponentMonsterEffect2",
         [] { return HandledBy(MonsterTable(), 2, SecondRange); },
         {
             1035_fx,
             1039_fx,
             1040_fx,
             1041_fx,
             1073_fx,
             1093_fx,
             1165_fx,
             1219_fx,
             1240_fx,
             1287_fx,
             1290_fx,
             1293_fx,
             1408_fx,
             1451_fx,
             1473_fx,
         }},
        {"ResolvePlayerMonsterEffect",
         [] { return HandledBy(ResolveTable(), 1); },
         {
             218_fx,  381_fx,  507_fx,  1166_fx, 1167_fx, 1339_fx, 1355_fx, 1358_fx,
             1361_fx, 1365_fx, 1390_fx, 1403_fx, 1405_fx, 1406_fx, 1407_fx, 1408_fx,
             1428_fx, 1430_fx, 1474_fx, 1475_fx, 1476_fx, 1477_fx, 1492_fx, 1494_fx,
             1495_fx, 1551_fx, 1552_fx, 1553_fx, 1555_fx, 1563_fx,
         }},
        {"ResolveOpponentMonsterEffect",
         [] { return HandledBy(ResolveTable(), 2); },
         {
             218_fx,  381_fx,  411_fx,  507_fx,  1166_fx, 1167_fx, 1310_fx, 1339_fx,
             1355_fx, 1358_fx, 1361_fx, 1365_fx, 1390_fx, 1403_fx, 1406_fx, 1407_fx,
             1408_fx, 1430_fx, 1474_fx, 1475_fx, 1476_fx, 1477_fx, 1492_fx, 1494_fx,
             1495_fx, 1545_fx, 1551_fx, 1552_fx, 1553_fx, 1555_fx, 1563_fx,
         }},
    });
}

// No code outside both ranges is activated: a row for 9999 would never run.
TEST(MonsterTablesTest, EveryActivationRowLiesInARange) {
    // The pinned lists above look at MonsterTable through one range or the other, so a row at 0 or
    // 2000 would be filtered out of all four and go unnoticed there. This loop takes the codes
    // unfiltered to catch it. EXPECT_TRUE lets the loop go on after a failure, so one run names
    // every stray code. An empty table would pass here; the pinned lists are what rule that out.
    for (int code : MonsterTable().Codes())
        EXPECT_TRUE(FirstRange(code) || SecondRange(code)) << code;
}

}  // namespace
}  // namespace vantor::monster_effects
