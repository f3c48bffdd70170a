// The summoning dispatch tables. The codes each table handles are pinned here, so a row added
// to a range file is a deliberate change of its pin as well.
#include "duel/summoning/summoning_tables.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/fx_pins.h"

namespace vantor::summoning {
namespace {

using testing::ExpectPinnedCodes;

// Compares the codes that three summoning dispatch tables report with lists written out by hand.
// Each entry pairs a label and a lambda that reads a table with the codes expected from it, and
// the shared pin helper takes all the entries in one call. The lambdas capture nothing and ask for
// their table only when called, so no table is touched while the entries are being written out. No
// duel state is set up, so what a handler does when it runs is left to other tests.
TEST(SummoningTables, EachTableBuildsAndHandlesExactlyItsPinnedCodes) {
    // The on-summon table is read twice, once for all its codes and once for the codes handled in
    // the player's column. The two lists are equal at present, so a new on-summon code with a
    // player's handler has to go into both. The lists are kept in ascending order with no repeats,
    // which makes a gap easy to spot. A code may belong to more than one table: 530, 801, 1341 and
    // 1403 stand under both OnSummonEffects and SummonMonster, so finding one there is no reason
    // to drop it from the other. The PlayCardClick codes appear in neither.
    ExpectPinnedCodes({
        {"OnSummonEffects",
         [] { return OnSummonTable().Codes(); },
         {
             218_fx,  264_fx,  291_fx,  316_fx,  319_fx,  369_fx,  378_fx,  381_fx,  392_fx,
             403_fx,  411_fx,  428_fx,  448_fx,  459_fx,  462_fx,  467_fx,  474_fx,  507_fx,
             518_fx,  522_fx,  524_fx,  530_fx,  534_fx,  551_fx,  554_fx,  556_fx,  576_fx,
             581_fx,  624_fx,  645_fx,  663_fx,  664_fx,  675_fx,  682_fx,  707_fx,  733_fx,
             735_fx,  737_fx,  743_fx,  745_fx,  746_fx,  757_fx,  780_fx,  801_fx,  849_fx,
             864_fx,  879_fx,  893_fx,  896_fx,  897_fx,  925_fx,  932_fx,  951_fx,  955_fx,
             960_fx,  967_fx,  989_fx,  1009_fx, 1014_fx, 1029_fx, 1061_fx, 1072_fx, 1077_fx,
             1124_fx, 1147_fx, 1149_fx, 1168_fx, 1205_fx, 1222_fx, 1230_fx, 1265_fx, 1281_fx,
             1284_fx, 1290_fx, 1291_fx, 1292_fx, 1299_fx, 1310_fx, 1341_fx, 1403_fx, 1406_fx,
             1407_fx, 1408_fx, 1430_fx,
         }},
        {"OnSummonEffects, the player's column",
         [] { return testing::HandledBy(OnSummonTable(), 1); },
         {
             218_fx,  264_fx,  291_fx,  316_fx,  319_fx,  369_fx,  378_fx,  381_fx,  392_fx,
             403_fx,  411_fx,  428_fx,  448_fx,  459_fx,  462_fx,  467_fx,  474_fx,  507_fx,
             518_fx,  522_fx,  524_fx,  530_fx,  534_fx,  551_fx,  554_fx,  556_fx,  576_fx,
             581_fx,  624_fx,  645_fx,  663_fx,  664_fx,  675_fx,  682_fx,  707_fx,  733_fx,
             735_fx,  737_fx,  743_fx,  745_fx,  746_fx,  757_fx,  780_fx,  801_fx,  849_fx,
             864_fx,  879_fx,  893_fx,  896_fx,  897_fx,  925_fx,  932_fx,  951_fx,  955_fx,
             960_fx,  967_fx,  989_fx,  1009_fx, 1014_fx, 1029_fx, 1061_fx, 1072_fx, 1077_fx,
             1124_fx, 1147_fx, 1149_fx, 1168_fx, 1205_fx, 1222_fx, 1230_fx, 1265_fx, 1281_fx,
             1284_fx, 1290_fx, 1291_fx, 1292_fx, 1299_fx, 1310_fx, 1341_fx, 1403_fx, 1406_fx,
             1407_fx, 1408_fx, 1430_fx,
         }},
        {"SummonMonster",
         [] { return SummonRuleTable().Codes(); },
         {
             25_fx,   31_fx,   32_fx,   53_fx,   113_fx,  128_fx,  141_fx,  184_fx,  280_fx,
             303_fx,  331_fx,  338_fx,  339_fx,  340_fx,  341_fx,  342_fx,  379_fx,  380_fx,
             482_fx,  483_fx,  526_fx,  530_fx,  547_fx,  566_fx,  578_fx,  602_fx,  622_fx,
             713_fx,  714_fx,  715_fx,  716_fx,  726_fx,  786_fx,  801_fx,  809_fx,  841_fx,
             865_fx,  866_fx,  871_fx,  872_fx,  882_fx,  927_fx,  929_fx,  930_fx,  931_fx,
             993_fx,  994_fx,  1020_fx, 1026_fx, 1031_fx, 1032_fx, 1033_fx, 1034_fx, 1035_fx,
             1036_fx, 1037_fx, 1038_fx, 1039_fx, 1040_fx, 1041_fx, 1076_fx, 1097_fx, 1176_fx,
             1211_fx, 1215_fx, 1218_fx, 1219_fx, 1220_fx, 1225_fx, 1337_fx, 1341_fx, 1359_fx,
             1403_fx, 1490_fx,
         }},
        {"PlayCardClick",
         [] { return PlayCardTable().Codes(); },
         {
             28_fx,  88_fx,  89_fx,  96_fx,  127_fx, 249_fx, 250_fx, 258_fx, 260_fx, 328_fx,
             585_fx, 586_fx, 587_fx, 588_fx, 589_fx, 590_fx, 625_fx, 812_fx, 976_fx, 1021_fx,
         }},
    });
}

}  // namespace
}  // namespace vantor::summoning
