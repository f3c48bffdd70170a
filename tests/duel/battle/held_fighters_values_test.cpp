// The two monsters of a battle are held with the values they last stood with: once one has left
// its zone, what the battle still reads of it comes from the hold, never from the zone, where
// another monster may stand by now. A monster that came into a fighter's zone neither deals the
// fighter's battle damage nor lends it its values, on both sides' attacks.
#include <gtest/gtest.h>

#include <stdexcept>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/battle/opponent_attack_steps.h"
#include "duel/battle/player_attack_helpers.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

constexpr int kWinner = 900;  // 778: damage of its Param1 for each Level of the monster it beat
constexpr int kLoser = 901;   // 961: destroyed in battle, calls kCalled from its owner's deck
constexpr int kCalled = 902;
constexpr int kAttacker = 903;
constexpr int kTarget = 904;

class HeldFighterValuesTest : public testing::FieldTest {
public:
    void Battle(bool players) {
        if (players) {
            Fresh(Phase::Battle);
            d.BattleFlag = 1;
        } else {
            Fresh(Phase::None);
            d.TurnSide = kOpponent;
            d.OppPhase = Phase::Battle;
            d.BattleFlag = 2;
        }
    }
    void Attack(bool players, int attackerSlot, int targetSlot) {
        if (players) {
            OwnMonsterClick(attackerSlot);
            OppMonsterClick(targetSlot);
        } else {
            OpponentMonsterAttack(attackerSlot, targetSlot, 0);
        }
    }
};

const struct Road {
    const char* name;
    bool players;
} kRoads[] = {{"the player's attack", true}, {"the computer's attack", false}};

// The winner's 778 counts the Levels of the monster it beat. The beaten monster's own effect
// calls a monster of another Level from the deck into the zone it left: the count is the beaten
// monster's Level (3), not the newcomer's (8).
TEST_F(HeldFighterValuesTest, The778WinnerCountsTheLevelOfTheMonsterItBeat) {
    for (const Road& r : kRoads) {
        SCOPED_TRACE(r.name);
        Battle(r.players);
        const int attacking = r.players ? kPlayer : kOpponent;
        const int defending = OtherSide(attacking);
        Define(kWinner, {.effect = 778_fx, .atk = 2000, .def = 1000, .p1 = 100});
        Define(kLoser, {.effect = 961_fx, .atk = 1000, .def = 1000, .p1 = kCalled, .level = 3});
        Define(kCalled, {.atk = 100, .def = 100, .level = 8});
        PutMonster(attacking, 1, kWinner);
        PutMonster(defending, 1, kLoser);
        SetDeck(defending, {kCalled});
        const int loserId = MonsterAt(defending, 1).Id;
        Yes();  // the player places the called monster in attack position
        Attack(r.players, 1, 1);
        const MonsterSlot& newcomer = MonsterAt(defending, 1);
        ASSERT_EQ(newcomer.CardNumber, kCalled) << "the called monster takes the loser's zone";
        EXPECT_NE(newcomer.Id, loserId);
        EXPECT_EQ(LifePoints(defending), 8000 - 1000 - 3 * 100);
        EXPECT_EQ(LifePoints(attacking), 8000);
    }
}

// The attacker gives way to another copy of its card as the battle's result is announced, before
// its battle damage is dealt. The attacker has left: the damage is not dealt, and the copy, which
// never attacked, deals none in its place.
TEST_F(HeldFighterValuesTest, ANewcomerInTheAttackersZoneDealsNoBattleDamage) {
    for (const Road& r : kRoads) {
        SCOPED_TRACE(r.name);
        Battle(r.players);
        const int attacking = r.players ? kPlayer : kOpponent;
        const int defending = OtherSide(attacking);
        Define(kAttacker, {.atk = 1500, .def = 1000});
        Define(kTarget, {.atk = 1000, .def = 1000});
        PutMonster(attacking, 1, kAttacker);
        PutMonster(defending, 1, kTarget);
        const int heldId = MonsterAt(attacking, 1).Id;
        testing::CopyAtBox(
            *this, attacking, 1,
            r.players ? "Your opponent's Monster is destroyed!" : "Your Monster is destroyed!");
        Attack(r.players, 1, 1);
        ui.SetBoxWatch(nullptr);
        const MonsterSlot& copy = MonsterAt(attacking, 1);
        ASSERT_EQ(copy.CardNumber, kAttacker);
        EXPECT_NE(copy.Id, heldId);
        EXPECT_EQ(LifePoints(defending), 8000);
        EXPECT_EQ(LifePoints(attacking), 8000);
    }
}

// The counter-keeping monster of code 896 pays a counter for each battle against a defence-position
// monster, or is destroyed without one. Its own battle ends it: another copy of its card takes its
// zone as the result is announced. The copy never fought: it pays nothing and stays.
TEST_F(HeldFighterValuesTest, ACopyInACounterKeepersZoneIsNotWornDown) {
    constexpr int kKeeper = 905;
    for (const Road& r : kRoads) {
        SCOPED_TRACE(r.name);
        Battle(r.players);
        const int attacking = r.players ? kPlayer : kOpponent;
        const int defending = OtherSide(attacking);
        Define(kAttacker, {.atk = 2000, .def = 1000});
        Define(kKeeper, {.effect = 896_fx, .atk = 500, .def = 1000});
        PutMonster(attacking, 1, kAttacker);
        PutMonster(defending, 1, kKeeper, {.position = 1});
        const int keeperId = MonsterAt(defending, 1).Id;
        testing::CopyAtBox(
            *this, defending, 1,
            r.players ? "Your opponent's Monster is destroyed!" : "Your Monster is destroyed!");
        Attack(r.players, 1, 1);
        ui.SetBoxWatch(nullptr);
        const MonsterSlot& copy = MonsterAt(defending, 1);
        ASSERT_EQ(copy.CardNumber, kKeeper) << "the copy stands";
        EXPECT_NE(copy.Id, keeperId);
    }
}

// A fighter's zone is read only while the monster held there stands. Once it has left and another
// monster came into its zone, the zone reads as empty and takes no writes; test builds throw on
// the read instead, so that no road reads it unseen.
TEST_F(HeldFighterValuesTest, AFightersZoneIsNotReadOnceItHasLeft) {
    Battle(true);
    Define(kAttacker, {.atk = 1500, .def = 1000});
    Define(kTarget, {.atk = 1000, .def = 1000});
    PutMonster(kPlayer, 2, kAttacker);
    PutMonster(kOpponent, 3, kTarget);
    battle::PlayerAttackCall mine;
    mine.attackerSlot = 2;
    mine.attacker = HoldMonster(kPlayer, 2);
    mine.target = HoldMonster(kOpponent, 3);
    battle::OppAttackCall theirs;
    theirs.attackerSlot = 3;
    theirs.attacker = HoldMonster(kOpponent, 3);
    theirs.target = HoldMonster(kPlayer, 2);
    EXPECT_EQ(battle::Attacker(mine).CardNumber, kAttacker);
    EXPECT_EQ(battle::opp_attack::Target(theirs).CardNumber, kAttacker);
    battle::KnownFighter(mine, kPlayer);  // as the attack does when it is declared
    battle::opp_attack::KnownFighter(theirs, kOpponent);
    // Both leave; copies of their cards come into their zones.
    ClearMonsterSlot(kPlayer, 2);
    ClearMonsterSlot(kOpponent, 3);
    PutMonster(kPlayer, 2, kAttacker);
    PutMonster(kOpponent, 3, kTarget);
#ifdef VANTOR_CHECK_SOURCES
    EXPECT_THROW(battle::Attacker(mine), std::logic_error);
    EXPECT_THROW(battle::Target(mine), std::logic_error);
    EXPECT_THROW(battle::opp_attack::Attacker(theirs), std::logic_error);
    EXPECT_THROW(battle::opp_attack::Target(theirs), std::logic_error);
#else
    EXPECT_EQ(battle::Attacker(mine).CardNumber, 0);
    EXPECT_EQ(battle::opp_attack::Target(theirs).CardNumber, 0);
#endif
    // Their values are those they last stood with.
    EXPECT_EQ(battle::KnownFighter(mine, kPlayer).card, kAttacker);
    EXPECT_EQ(battle::KnownFighter(mine, kPlayer).baseAttack, 1500);
    EXPECT_EQ(battle::opp_attack::KnownFighter(theirs, kOpponent).card, kTarget);
    EXPECT_EQ(battle::opp_attack::KnownFighter(theirs, kOpponent).baseAttack, 1000);
}

}  // namespace
}  // namespace vantor
