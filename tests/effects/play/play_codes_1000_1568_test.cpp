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
         {}},
    });
}

}  // namespace
}  // namespace vantor::play_effects
