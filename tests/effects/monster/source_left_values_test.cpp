// A monster effect whose source an answer replaced in the activation window: the effects that act
// without their monster go on with the values it last stood with, never with the empty zone's
// (0) nor with those of the monster brought into its zone.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "board/card_ids.h"
#include "board/piles.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "effects/monster/monster_arm_fixture.h"
#include "effects/monster/monster_effects.h"
#include "state/game.h"
#include "state/summon_kinds.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

using testing::CopyInWindows;
using testing::MonsterArmTest;
using testing::StopCopying;

constexpr int kSourceZone = 3;
// The monster an answer brings into the source's zone: another card, its first value 9.
constexpr int kNewcomer = 950;

class SourceLeftTest : public MonsterArmTest {
protected:
    // The source's zone holds the newcomer from the first window on.
    void ReplaceSourceInFirstWindow(int side) {
        Define(kNewcomer, testing::CardDef{.atk = 500, .def = 500, .p1 = 9, .subType = 7});
        CopyInWindows(*this, side, kSourceZone, 1, kNewcomer);
    }
};

// The computer's 1278 removes the player's strongest monster for its source's first value of the
// player's Standby Phases: the mark counts the value the source stood with.
TEST_F(SourceLeftTest, TheComputers1278MarksItsSourcesValue) {
    ClearBoard();
    Monster(kOpponent, kSourceZone, 900, 1278_fx, {.p1 = 2}, 500, 500);
    Monster(kPlayer, 1, 701, 0, {}, 1800, 1000);
    IdentifyCards();
    ReplaceSourceInFirstWindow(kOpponent);
    MonsterEffect(kOpponent, 1278_fx, kSourceZone, 0, 900);
    StopCopying();
    EXPECT_EQ(d.OppSlotMarks(1, 1), 701);
    EXPECT_EQ(d.OppSlotMarks(1, 2), 2);
    EXPECT_EQ(Cards(RemovedPile(kPlayer)), std::vector<int>{701});
    EXPECT_EQ(MonsterAt(kOpponent, kSourceZone).CardNumber, kNewcomer);
    EXPECT_EQ(MonsterAt(kOpponent, kSourceZone).EffectUsed, 0);
}

// The player's 1278 waits for the click on an opposing monster: the click counts the source's
// value, not that of the monster standing in its zone, and marks nothing used.
TEST_F(SourceLeftTest, ThePlayers1278ClickCountsItsSourcesValue) {
    ClearBoard();
    Monster(kPlayer, kSourceZone, 900, 1278_fx, {.p1 = 2}, 500, 500);
    Monster(kOpponent, 1, 701, 0, {}, 1800, 1000);
    IdentifyCards();
    ReplaceSourceInFirstWindow(kPlayer);
    MonsterEffect(kPlayer, 1278_fx, kSourceZone, kSourceZone, 900);
    StopCopying();
    ASSERT_EQ(d.PendingEffect.ArmedCode, 1278_fx);
    OppMonsterClick(1);
    EXPECT_EQ(d.PlayerSlotMarks(1, 1), 701);
    EXPECT_EQ(d.PlayerSlotMarks(1, 2), 2);
    EXPECT_EQ(Cards(RemovedPile(kOpponent)), std::vector<int>{701});
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    EXPECT_EQ(MonsterAt(kPlayer, kSourceZone).CardNumber, kNewcomer);
    EXPECT_EQ(MonsterAt(kPlayer, kSourceZone).EffectUsed, 0);
}

// The computer's 570 discards its source's first value of cards, then destroys every face-up
// monster of the player's Sub-Type: the discards are paid in full.
TEST_F(SourceLeftTest, TheComputers570PaysItsSourcesDiscards) {
    ClearBoard();
    Define(900, testing::CardDef{
                    .effect = 570_fx, .atk = 500, .def = 500, .p1 = 2, .subType = 3, .subKind = 1});
    PutMonster(kOpponent, kSourceZone, 900);
    Define(701, testing::CardDef{.atk = 1800, .def = 1000, .subType = 5});
    PutMonster(kPlayer, 1, 701);
    SetHand(kOpponent, {Plain(801), Plain(802)});
    IdentifyCards();
    ReplaceSourceInFirstWindow(kOpponent);
    MonsterEffect(kOpponent, 570_fx, kSourceZone, 0, 900);
    StopCopying();
    EXPECT_EQ(d.OppHandCount, 0);
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
}

// 528 turns a monster over as its source attacks, only with its Field card (its first value) on
// the field: with none there the effect does nothing on either side, and the player is not asked.
TEST_F(SourceLeftTest, The528WithoutItsFieldCardDoesNothing) {
    ui.SetBoxPolicy(
        [](const platform::MessageBoxRecord&) -> std::optional<int> { return platform::vbYes; });
    for (int side : {kPlayer, kOpponent}) {
        SCOPED_TRACE(side == kPlayer ? "the player's 528" : "the computer's 528");
        ClearBoard();
        const int other = OtherSide(side);
        Monster(side, kSourceZone, 900, 528_fx, {.p1 = 958}, 500, 500);
        Monster(other, 1, 701, 0, {}, 1800, 1000);
        IdentifyCards();
        ReplaceSourceInFirstWindow(side);
        MonsterEffect(side, 528_fx, kSourceZone, 0, 900);
        StopCopying();
        EXPECT_EQ(MonsterAt(other, 1).Position, kAttackPosition);
        EXPECT_EQ(CountBoxes("Would you like to activate this Monster's effect?"), 0);
    }
    ui.SetBoxPolicy(nullptr);
}

}  // namespace
}  // namespace vantor
