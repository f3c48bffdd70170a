// Pins the player's arms of play_codes_1000_1568.cpp: an arm added there adds its code here,
// one per line, so a row lost or filed in another range shows.
#include <gtest/gtest.h>

#include "cards/effect_codes.h"
#include "effects/play/play_tables.h"
#include "support/fx_pins.h"

namespace vantor::play_effects {
namespace {

TEST(PlayCodes1000To1568Test, HoldsItsPinnedArms) {
    testing::ExpectPinnedCodes({
        {"play effects 1000-1568",
         [] { return testing::HandledInRange(PlayTable(), 1, 1000_fx); },
         {
             // clang-format off
             1012_fx,
             1017_fx,
             1022_fx,
             1043_fx,
             1044_fx,
             1045_fx,
             1046_fx,
             1047_fx,
             1048_fx,
             1049_fx,
             1050_fx,
             1051_fx,
             1052_fx,
             1053_fx,
             1054_fx,
             1070_fx,
             1074_fx,
             1090_fx,
             1107_fx,
             1108_fx,
             1113_fx,
             1134_fx,
             1146_fx,
             1181_fx,
             1185_fx,
             1187_fx,
             1202_fx,
             1250_fx,
             1252_fx,
             1253_fx,
             1254_fx,
             1263_fx,
             1277_fx,
             1312_fx,
             1313_fx,
             1315_fx,
             1316_fx,
             1317_fx,
             1331_fx,
             1459_fx,
             1546_fx,
             1547_fx,
             1549_fx,
             1558_fx,
             1566_fx,
             1568_fx,
             // clang-format on
         }},
    });
}

}  // namespace
}  // namespace vantor::play_effects
