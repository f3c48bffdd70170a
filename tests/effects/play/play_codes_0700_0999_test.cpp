// Pins the player's arms of play_codes_0700_0999.cpp: an arm added there adds its code here,
// one per line, so a row lost or filed in another range shows.
#include <gtest/gtest.h>

#include "cards/effect_codes.h"
#include "effects/play/play_tables.h"
#include "support/fx_pins.h"

namespace vantor::play_effects {
namespace {

TEST(PlayCodes0700To0999Test, HoldsItsPinnedArms) {
    testing::ExpectPinnedCodes({
        {"play effects 700-999",
         [] { return testing::HandledInRange(PlayTable(), 1, 700_fx); },
         {
             717_fx, 718_fx, 719_fx, 720_fx, 727_fx, 741_fx, 761_fx, 764_fx, 771_fx, 855_fx,
             856_fx, 858_fx, 861_fx, 870_fx, 875_fx, 901_fx, 902_fx, 903_fx, 904_fx, 908_fx,
             934_fx, 935_fx, 936_fx, 937_fx, 939_fx, 941_fx, 973_fx, 975_fx, 978_fx, 980_fx,
             981_fx, 982_fx, 983_fx, 984_fx, 990_fx, 992_fx, 997_fx,
         }},
    });
}

}  // namespace
}  // namespace vantor::play_effects
