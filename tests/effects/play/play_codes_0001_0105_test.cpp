// Pins the player's arms of play_codes_0001_0105.cpp: an arm added there adds its code here,
// one per line, so a row lost or filed in another range shows.
#include <gtest/gtest.h>

#include "cards/effect_codes.h"
#include "duel/summoning/summoning.h"
#include "effects/play/play_tables.h"
#include "support/board_fixture.h"
#include "support/fx_pins.h"

namespace vantor::play_effects {
namespace {

TEST(PlayCodes0001To0105Test, HoldsItsPinnedArms) {
    testing::ExpectPinnedCodes({
        {"play effects 1-105",
         [] { return testing::HandledInRange(PlayTable(), 1, 1_fx); },
         {
             1_fx,
             9_fx,
             10_fx,
             12_fx,
             13_fx,
             14_fx,
             15_fx,
             17_fx,
             19_fx,
             20_fx,
             45_fx,
             73_fx,
             79_fx,
             81_fx,
             93_fx,
             97_fx,
         }},
    });
}

class PlayCodes0001To0105Arms : public testing::BoardTest {
public:
    PlayCodes0001To0105Arms() {
        d.Phase = 3;
        Define(301, {.cls = kClassMagic, .effect = 1_fx, .p1 = 1000, .name = "Mending Light"});
    }
};

TEST_F(PlayCodes0001To0105Arms, Code1GivesThePlayerParam1LifePointsAndSpendsTheCard) {
    SetHand(1, {301});
    d.CurrentIndex = 1;
    const int before = LifePoints(kPlayer);
    PlayCardClick();
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(LifePoints(kPlayer), before + 1000);
    EXPECT_TRUE(Cards(HandPile(1)).empty());
    EXPECT_EQ(Cards(CemeteryPile(1)), (std::vector<int>{301}));
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

}  // namespace
}  // namespace vantor::play_effects
