// Pins the player's arms of play_codes_0106_0263.cpp: an arm added there adds its code here,
// one per line, so a row lost or filed in another range shows.
#include <gtest/gtest.h>

#include "cards/effect_codes.h"
#include "effects/play/play_tables.h"
#include "support/fx_pins.h"

namespace vantor::play_effects {
namespace {

TEST(PlayCodes0106To0263Test, HoldsItsPinnedArms) {
    testing::ExpectPinnedCodes({
        {"play effects 106-263",
         [] { return testing::HandledInRange(PlayTable(), 1, 106_fx); },
         {
             110_fx,
             118_fx,
             148_fx,
             160_fx,
             161_fx,
             170_fx,
             183_fx,
             193_fx,
             195_fx,
             200_fx,
             231_fx,
             232_fx,
             233_fx,
             236_fx,
             256_fx,
         }},
    });
}

}  // namespace
}  // namespace vantor::play_effects
