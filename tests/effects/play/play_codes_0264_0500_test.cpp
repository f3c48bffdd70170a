// Pins the player's arms of play_codes_0264_0500.cpp: an arm added there adds its code here,
// one per line, so a row lost or filed in another range shows.
#include <gtest/gtest.h>

#include "cards/effect_codes.h"
#include "effects/play/play_tables.h"
#include "support/fx_pins.h"

namespace vantor::play_effects {
namespace {

TEST(PlayCodes0264To0500Test, HoldsItsPinnedArms) {
    testing::ExpectPinnedCodes({
        {"play effects 264-500",
         [] { return testing::HandledInRange(PlayTable(), 1, 264_fx); },
         {
             269_fx,
             276_fx,
             288_fx,
             299_fx,
             300_fx,
             306_fx,
             315_fx,
             317_fx,
             323_fx,
             325_fx,
             359_fx,
             362_fx,
             368_fx,
             475_fx,
         }},
    });
}

}  // namespace
}  // namespace vantor::play_effects
