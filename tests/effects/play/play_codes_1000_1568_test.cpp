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
             1012_fx,
             1047_fx,
             1049_fx,
             1146_fx,
             1185_fx,
             1202_fx,
             1250_fx,
             1312_fx,
             1317_fx,
             1558_fx,
             1566_fx,
             1568_fx,
         }},
    });
}

}  // namespace
}  // namespace vantor::play_effects
