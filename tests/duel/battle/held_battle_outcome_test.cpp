// The battle's outcome acts on the two monsters of the battle by identity, on both roads: a
// monster that came into the attacker's or the target's zone once the blow was struck is not
// sent back for the attacker, weakened for the target, or marked for the attacker's win.
#include <gtest/gtest.h>

#include <string>

#include "board/board_access.h"
#include "board/piles.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

constexpr int kAttacker = 900;
constexpr int kTarget = 901;

class HeldBattleOutcomeTest : public testing::FieldTest {
public:
    // The player's Battle Phase.
    void PlayersTurn() {
        Fresh(Phase::Battle);
        d.BattleFlag = 1;
    }
    // The computer's Battle Phase.
    void ComputersTurn() {
        Fresh(Phase::None);
        d.TurnSide = kOpponent;
        d.OppPhase = Phase::Battle;
        d.BattleFlag = 2;
    }
    // The side's attack from zone 1 on the other side's zone 3.
    void Attack(int side) {
        if (side == kPlayer) {
            OwnMonsterClick(1);
            OppMonsterClick(3);
        } else {
            OpponentMonsterAttack(1, 3, 0);
        }
        ui.SetBoxWatch(nullptr);
    }
    void Turn(int side) {
        if (side == kPlayer)
            PlayersTurn();
        else
            ComputersTurn();
    }
};

// The defender's 165 sends the attacking monster back to its owner's hand once the battle is
// fought. The attacker lost and left; another copy of its card came into its zone (the 961
// calling it from the deck on the player's side, at the outcome's word on the computer's). The
// copy never attacked, and stays.
TEST_F(HeldBattleOutcomeTest, TheDefendersReturnLeavesANewcomerInTheAttackersZoneAlone) {
    for (int side : {kPlayer, kOpponent}) {
        SCOPED_TRACE(side == kPlayer ? "the player's attack" : "the computer's attack");
        Turn(side);
        const int other = OtherSide(side);
        Define(kAttacker, {.effect = 961_fx, .atk = 1000, .def = 1000, .p1 = kAttacker});
        Define(kTarget, {.effect = 165_fx, .atk = 1500, .def = 1000});
        PutMonster(side, 1, kAttacker);
        PutMonster(other, 3, kTarget);
        const int heldId = MonsterAt(side, 1).Id;
        if (side == kPlayer) {
            SetDeck(kPlayer, {kAttacker});
            Yes();  // the copy in attack position
        } else {
            testing::CopyAtBox(*this, kOpponent, 1, "Monster is destroyed!");
        }
        Attack(side);
        const MonsterSlot& newcomer = MonsterAt(side, 1);
        EXPECT_EQ(newcomer.CardNumber, kAttacker);
        EXPECT_NE(newcomer.Id, heldId);
        EXPECT_EQ(HandCount(side), 0);
        EXPECT_EQ(MonsterAt(other, 3).CardNumber, kTarget);
    }
}

// The attacker's 197 weakens a defender that held at equal values. The defender gave way to
// another copy of its card as the hold was told: the copy was never fought, and keeps its ATK.
TEST_F(HeldBattleOutcomeTest, TheAttackersWeakeningLeavesANewcomerInTheTargetsZoneAlone) {
    for (int side : {kPlayer, kOpponent}) {
        SCOPED_TRACE(side == kPlayer ? "the player's attack" : "the computer's attack");
        Turn(side);
        const int other = OtherSide(side);
        Define(kAttacker, {.effect = 197_fx, .atk = 1000, .def = 1000, .p1 = 300});
        Define(kTarget, {.atk = 500, .def = 1000});
        PutMonster(side, 1, kAttacker);
        PutMonster(other, 3, kTarget, {.position = 1});
        const int heldId = MonsterAt(other, 3).Id;
        testing::CopyAtBox(*this, other, 3, "defends!  Nothing happens!");
        Attack(side);
        const MonsterSlot& newcomer = MonsterAt(other, 3);
        EXPECT_EQ(newcomer.CardNumber, kTarget);
        EXPECT_NE(newcomer.Id, heldId);
        EXPECT_EQ(newcomer.TurnAttackBonus, 0);
        EXPECT_EQ(MonsterAt(other, 0).TurnAttackBonus, 0) << "the zone-0 record";
    }
}

// The winner's own codes once it beat a monster at attack position: 1360 is marked against a
// monster carrying A counters, 345 pays ATK for the win, 399 counts it. The attacker gave way to
// another copy of its card as the outcome was told: the copy won nothing, and is left as it came.
TEST_F(HeldBattleOutcomeTest, TheWinnersOwnCodesLeaveANewcomerInTheAttackersZoneAlone) {
    const struct {
        const char* name;
        int code;
        testing::Params p;
    } codes[] = {
        {"1360 is marked", 1360_fx, {}},
        {"345 pays for the win", 345_fx, {.p1 = 300}},
        {"399 counts the win", 399_fx, {}},
    };
    for (const auto& row : codes) {
        for (int side : {kPlayer, kOpponent}) {
            SCOPED_TRACE(std::string(row.name) +
                         (side == kPlayer ? ", the player's attack" : ", the computer's attack"));
            Turn(side);
            const int other = OtherSide(side);
            Define(kAttacker, {.effect = row.code, .atk = 2000, .def = 1000, .p1 = row.p.p1});
            Define(kTarget, {.atk = 1000, .def = 1000});
            PutMonster(side, 1, kAttacker);
            PutMonster(other, 3, kTarget).ACounters = 1;
            const int heldId = MonsterAt(side, 1).Id;
            testing::CopyAtBox(*this, side, 1, "Monster is destroyed!");
            Attack(side);
            const MonsterSlot& newcomer = MonsterAt(side, 1);
            EXPECT_EQ(newcomer.CardNumber, kAttacker);
            EXPECT_NE(newcomer.Id, heldId);
            EXPECT_EQ(newcomer.EffectUsed, 0);
            EXPECT_EQ(newcomer.BaseAttack, 2000);
            EXPECT_EQ(newcomer.Param2, 0);
            EXPECT_EQ(newcomer.Param3, 0);
            EXPECT_EQ(MonsterAt(other, 3).CardNumber, 0);
        }
    }
}

}  // namespace
}  // namespace vantor
