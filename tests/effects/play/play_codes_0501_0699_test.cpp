// Pins the player's arms of play_codes_0501_0699.cpp: an arm added there adds its code here,
// one per line, so a row lost or filed in another range shows.
#include <gtest/gtest.h>

#include "cards/effect_codes.h"
#include "effects/play/play_tables.h"
#include "support/fx_pins.h"

namespace vantor::play_effects {
namespace {

TEST(PlayCodes0501To0699Test, HoldsItsPinnedArms) {
    testing::ExpectPinnedCodes({
        {"play effects 501-699",
         [] { return testing::HandledInRange(PlayTable(), 1, 501_fx); },
         {
             519_fx,
             520_fx,
             540_fx,
             545_fx,
             546_fx,
             562_fx,
             573_fx,
             606_fx,
             608_fx,
             656_fx,
             659_fx,
             684_fx,
             685_fx,
             692_fx,
             699_fx,
         }},
    });
}

}  // namespace
}  // namespace vantor::play_effects
