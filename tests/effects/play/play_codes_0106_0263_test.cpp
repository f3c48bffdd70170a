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
         {}},
    });
}

}  // namespace
}  // namespace vantor::play_effects
