// Pins the codes the name-keyword effects and the pick windows handle. A change that adds a row
// adds its code here, so a row lost or filed in the wrong table shows; the play effects are
// pinned per range file (play_codes_*_test.cpp). The sides a table may fill are checked with
// every other table in tests/cards/fx_tables_test.cpp.
#include "effects/play/play_tables.h"

#include <gtest/gtest.h>

#include <vector>

#include "cards/effect_codes.h"
#include "support/fx_pins.h"

namespace vantor::play_effects {
namespace {

using testing::ExpectPinnedCodes;
using testing::HandledBy;

// Compares the codes that the effect tables report with lists written out by hand, one list for
// each table and side. Each row joins a label, a lambda that asks HandledBy for one table's codes
// on one side, and the expected codes, and ExpectPinnedCodes takes the rows of a test together.
// The keyword table is read twice, once for each side, while the pick tables are read for side 1
// only. The two tests share no state, so they can run in any order.
TEST(PlayTablesTest, KeywordTableHandlesItsPinnedCodesOnBothSides) {
    // Side 1 goes with the player's label and side 2 with the opponent's, so a code handled on
    // both sides must be listed twice. The two lists differ on purpose: 1316 stands under side 1
    // only, while 946, 1184, 1187, 1327 and 1328 stand under both. Copying one list over the other
    // would therefore pin the wrong codes.
    ExpectPinnedCodes({
        {"resolveMTEffectPlayer",
         [] { return HandledBy(KeywordTable(), 1); },
         {
             946_fx,
             1184_fx,
             1187_fx,
             1316_fx,
             1327_fx,
             1328_fx,
         }},
        {"resolveMTEffectOpponent",
         [] { return HandledBy(KeywordTable(), 2); },
         {
             946_fx,
             1184_fx,
             1187_fx,
             1327_fx,
             1328_fx,
         }},
    });
}

// A code is pinned once for each table that handles it, not once overall, because an effect can
// use more than one window. For example, 209 stands in the deck, hand and fusion deck lists, and
// 946 in the deck and hand lists as well as in both keyword lists. When a code leaves one table,
// take it out of that table's list only.
TEST(PlayTablesTest, EachPickWindowHandlesItsPinnedCodes) {
    ExpectPinnedCodes({
        {"DiscardForm.Command3D3_Click",
         [] { return HandledBy(DiscardPickTable(), 1); },
         {
             // clang-format off
             5_fx,
             29_fx,
             257_fx,
             593_fx,
             783_fx,
             876_fx,
             934_fx,
             964_fx,
             994_fx,
             1017_fx,
             1037_fx,
             1045_fx,
             1046_fx,
             1050_fx,
             1053_fx,
             1130_fx,
             1148_fx,
             1149_fx,
             1277_fx,
             1546_fx,
             // clang-format on
         }},
        {"ShowDiscardForm.CloseButton_Click revive",
         [] { return HandledBy(CemeteryReviveTable(), 1); },
         {
             265_fx,
             266_fx,
             267_fx,
             521_fx,
             541_fx,
             548_fx,
             980_fx,
             981_fx,
         }},
        {"ShowDiscardForm.CloseButton_Click",
         [] { return HandledBy(CemeteryPickTable(), 1); },
         {
             // clang-format off
             136_fx,
             180_fx,
             184_fx,
             262_fx,
             338_fx,
             339_fx,
             340_fx,
             341_fx,
             342_fx,
             449_fx,
             452_fx,
             459_fx,
             470_fx,
             482_fx,
             483_fx,
             521_fx,
             620_fx,
             622_fx,
             683_fx,
             684_fx,
             713_fx,
             714_fx,
             715_fx,
             716_fx,
             853_fx,
             880_fx,
             898_fx,
             903_fx,
             960_fx,
             973_fx,
             994_fx,
             1018_fx,
             1031_fx,
             1036_fx,
             1037_fx,
             1044_fx,
             1061_fx,
             1072_fx,
             1074_fx,
             1077_fx,
             1097_fx,
             1110_fx,
             1113_fx,
             1146_fx,
             1181_fx,
             1205_fx,
             1281_fx,
             1310_fx,
             1315_fx,
             1406_fx,
             1407_fx,
             1408_fx,
             1430_fx,
             1474_fx,
             1495_fx,
             1547_fx,
             // clang-format on
         }},
        {"ShowDeckForm.DeckFormChoose",
         [] { return HandledBy(DeckPickTable(), 1); },
         {
             // clang-format off
             16_fx,
             135_fx,
             173_fx,
             176_fx,
             209_fx,
             550_fx,
             736_fx,
             919_fx,
             946_fx,
             969_fx,
             1021_fx,
             1024_fx,
             1048_fx,
             1052_fx,
             1053_fx,
             1054_fx,
             1145_fx,
             1149_fx,
             1154_fx,
             1157_fx,
             1263_fx,
             1313_fx,
             1316_fx,
             1327_fx,
             1405_fx,
             1459_fx,
             1547_fx,
             // clang-format on
         }},
        {"frmHand.cmdChoose_Click",
         [] { return HandledBy(HandPickTable(), 1); },
         {
             16_fx,
             209_fx,
             946_fx,
             972_fx,
             984_fx,
             1025_fx,
             1026_fx,
             1029_fx,
             1174_fx,
             1300_fx,
         }},
        {"OppHandForm.Command3D3_Click",
         [] { return HandledBy(OppHandPickTable(), 1); },
         {
             90_fx,
             174_fx,
             695_fx,
         }},
        {"frmFusionDeck.cmdClose_Click",
         [] { return HandledBy(FusionDeckPickTable(), 1); },
         {
             5_fx,
             209_fx,
             540_fx,
             1017_fx,
         }},
        {"frmRemoved.CloseButton_Click",
         [] { return HandledBy(RemovedPickTable(), 1); },
         {
             870_fx,
             1130_fx,
             1297_fx,
         }},
        {"frmSelect.cmdChoose_Click",
         [] { return HandledBy(SelectPickTable(), 1); },
         {
             404_fx,
             777_fx,
             1147_fx,
             1287_fx,
         }},
    });
}

}  // namespace
}  // namespace vantor::play_effects
