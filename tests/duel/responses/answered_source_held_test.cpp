// A monster whose effect the other side may answer is held across that window: when the window
// takes it away and brings a copy of it into its zone, the copy was not the monster whose effect
// was negated (it is not destroyed for it) nor the one that used its effect (it is not marked).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/piles.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/summoning/on_summon_shapes.h"
#include "duel/turn_effects/turn_effects.h"
#include "support/board_fixture.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

using platform::vbYes;
using testing::CopyInWindows;
using testing::StopCopying;

constexpr int kSourceZone = 2;

class AnsweredSourceTest : public testing::BoardTest {};

// The 1215 monster answers a Reverse Summon of its Main-Type with damage; the 1129 monster burns
// in its Standby Phase; the 1279 monster answers a monster of its keyword destroyed in battle. The
// other side's Set 1089 negates each in the window where the source gives way to a copy; without
// the 1089 the use stands.
TEST_F(AnsweredSourceTest, ACopyInTheSourcesZoneIsNeitherDestroyedNorMarkedForItsUse) {
    const std::string playerAsked = "Would you like to activate this card's effect? | Confirmation";
    const std::string playerAnswers = "Would you like to activate this card? | Confirmation";
    const std::string computerAnswers = "Your opponent activates this card! | Card Activation";
    const struct {
        const char* name;
        int side;
        int code;
        bool negated;
        std::vector<std::string> boxes;
    } cases[] = {
        {"the player's 1215 negated",
         kPlayer,
         1215_fx,
         true,
         {"Your Monster's effect is triggered! | Triggered Effect", computerAnswers}},
        {"the computer's 1215 negated",
         kOpponent,
         1215_fx,
         true,
         {"Your opponent's Monster's effect is triggered! | Triggered Effect", playerAnswers}},
        {"the player's 1279 negated", kPlayer, 1279_fx, true, {playerAsked, computerAnswers}},
        {"the computer's 1279 negated",
         kOpponent,
         1279_fx,
         true,
         {"Your opponent activates this card's effect! | Effect", playerAnswers}},
        {"the player's 1129 negated",
         kPlayer,
         1129_fx,
         true,
         {"Your card's effect is triggered! | Gain Life", computerAnswers}},
        {"the computer's 1129 negated",
         kOpponent,
         1129_fx,
         true,
         {"Your opponent's card's effect is triggered! | Gain Life", playerAnswers}},
        {"the player's 1279 used", kPlayer, 1279_fx, false, {playerAsked}},
        {"the computer's 1279 used",
         kOpponent,
         1279_fx,
         false,
         {"Your opponent activates this card's effect! | Effect"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        d.TurnSide = c.side;
        d.Phase = Phase::Main1;
        d.AttackResolving = -1;
        const int other = OtherSide(c.side);
        constexpr int kMainType = 3;
        const int source =
            Define(601, {.effect = c.code, .p1 = kMainType, .p2 = 300, .text1 = "wolf"});
        PutMonster(c.side, kSourceZone, source);
        if (c.negated)
            PutMagicTrap(other, 1, Define(602, {.cls = kClassTrap, .effect = 1089_fx}),
                         {.faceDown = 1});
        IdentifyCards();
        if (c.side == kPlayer && c.code == 1279_fx) ui.QueueAnswer(vbYes);  // the 1279's use
        if (c.negated && other == kPlayer) ui.QueueAnswer(vbYes);           // the player's 1089
        CopyInWindows(*this, c.side, kSourceZone, 1);
        if (c.code == 1215_fx) {
            const int summoned = Define(603, {.mainType = kMainType});
            summoning::ReverseSummonTriggers(c.side, summoned);
        } else if (c.code == 1129_fx) {
            StandbyEffects(c.side);
        } else {
            const int wolf = Define(600, {.atk = 1000, .name = "Grey Wolf"});
            PutMonster(c.side, 1, wolf);
            IdentifyCards();
            DestroyMonster(c.side, 1, Destroyed::ByBattle);
        }
        const testing::CopiesMade made = StopCopying();
        ASSERT_NE(made.copyId, 0);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        const MonsterSlot& copy = MonsterAt(c.side, kSourceZone);
        EXPECT_EQ(copy.CardNumber, source);
        EXPECT_EQ(copy.Id, made.copyId);
        EXPECT_EQ(copy.EffectUsed, 0);
        if (c.negated) {
            EXPECT_EQ(MagicTrapAt(other, 1).CardNumber, 0);
        }
        if (c.code == 1215_fx || c.code == 1129_fx) {
            EXPECT_EQ(LifePoints(other), 8000);
        }
        if (c.code == 1279_fx) {
            const auto& flags = c.side == kPlayer ? d.PlayerSlotFlags : d.OppSlotFlags;
            EXPECT_EQ(flags[1], c.negated ? 0 : 600);
        }
    }
}

}  // namespace
}  // namespace vantor
