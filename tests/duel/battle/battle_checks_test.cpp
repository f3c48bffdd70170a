// What a monster's abilities allow in battle: a direct attack, the forced attack, its battle
// code, the negation of its victims and piercing damage.
#include <gtest/gtest.h>

#include <functional>

#include "board/board_access.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_fixture.h"
#include "duel/summoning/summoning.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

// Sets up monsters and bound cards, then checks the battle queries: CanAttackDirectly,
// MustAttackRemaining, GetSlotBattleCode, NegatesBattleVictimEffects and HasPiercing. Some of them
// do more than answer: CanAttackDirectly may open a Yes/No box, lower the turn's attack bonus or
// cancel the attack in progress, and GetSlotBattleCode moves CurrentMTSlot. Answers therefore have
// to be queued before the call, and the tests check these side effects along with the results. The
// same code can act differently for the player and the computer, so sides are not interchangeable
// in the rows.
class BattleChecksTest : public testing::FieldTest {};

// A recorded box reads as its message, then " | ", then its title.
constexpr const char* kAsk = "Would you like to attack directly with this Monster? | Confirmation";

// The attacker stands in zone 1 of the row's side. A No to the 892 question does not forbid a
// direct attack when the opposing field is empty, since no code is needed there.
TEST_F(BattleChecksTest, CanAttackDirectlyRows) {
    const struct {
        const char* name;
        int side;
        std::function<void(BattleChecksTest&)> arrange;
        std::vector<int> answers;
        Lines boxes;
        bool direct;
    } cases[] = {
        {"no code against an empty field",
         1,
         [](BattleChecksTest& t) { t.PutNewMonster(1, 1, 900, 0); },
         {},
         {},
         true},
        {"no code against a monster",
         1,
         [](BattleChecksTest& t) {
             t.PutNewMonster(1, 1, 900, 0);
             t.PutNewMonster(2, 2, 901, 0);
         },
         {},
         {},
         false},
        {"the only opposing monsters cannot be attacked",
         1,
         [](BattleChecksTest& t) {
             t.PutNewMonster(1, 1, 900, 0);
             // A 580 monster does not stand in the way: the field counts as open, and no question
             // is asked.
             t.PutNewMonster(2, 2, 901, 580_fx);
         },
         {},
         {},
         true},
        {"892 answered No against an empty field",
         1,
         [](BattleChecksTest& t) { t.PutNewMonster(1, 1, 900, 892_fx); },
         {vbNo},
         {kAsk},
         true},
        {"892 answered Yes against a monster",
         1,
         [](BattleChecksTest& t) {
             t.PutNewMonster(1, 1, 900, 892_fx);
             t.PutNewMonster(2, 2, 901, 0);
         },
         {vbYes},
         {kAsk},
         true},
        {"a 586 card asks again after a No",
         1,
         [](BattleChecksTest& t) {
             t.PutNewMonster(1, 1, 900, 892_fx);
             // The last argument binds the card to the monster in zone 1. It offers a second
             // chance of its own, so the No to 892 is followed by the same question again, and the
             // Yes then allows the attack.
             t.PutNewMagicTrap(1, 3, 990, 586_fx, {}, kClassMagic, 6, 0, 1);
             t.PutNewMonster(2, 2, 901, 0);
         },
         {vbNo, vbYes},
         {kAsk, kAsk},
         true},
        {"1282 against one face-down monster",
         1,
         [](BattleChecksTest& t) {
             t.PutNewMonster(1, 1, 900, 1282_fx);
             // The final 1 puts the monster face-down; 1282 then gives neither a question nor a
             // direct attack.
             t.PutNewMonster(2, 2, 901, 0, {}, 1);
         },
         {},
         {},
         false},
        {"the computer's 1062 never",
         2,
         [](BattleChecksTest& t) {
             // For the player the same code asks and can succeed, as the next test shows; for the
             // computer it is refused without a box.
             t.PutNewMonster(2, 1, 900, 1062_fx);
             t.PutNewMonster(1, 2, 901, 0);
         },
         {},
         {},
         false},
        {"the computer's 892 always, unasked",
         2,
         [](BattleChecksTest& t) {
             t.PutNewMonster(2, 1, 900, 892_fx);
             t.PutNewMonster(1, 2, 901, 0);
         },
         {},
         {},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(4);
        c.arrange(*this);
        for (int a : c.answers) ui.QueueAnswer(a);
        EXPECT_EQ(CanAttackDirectly(c.side, 1), c.direct);
        // The boxes are compared exactly, so a question too many fails the row even if the result
        // is right.
        EXPECT_EQ(TakeBoxes(), c.boxes);
    }
}

// The player's 1062 monster in defence pays for the direct attack through TurnAttackBonus, a
// negative amount of half its attack.
TEST_F(BattleChecksTest, TheDefenceModeDirectAttackHalvesTheAttackForTheTurn) {
    for (int attack : {2500, 1, 3}) {
        SCOPED_TRACE(attack);
        Fresh(4);
        MonsterSlot& m = PutNewMonster(1, 1, 900, 1062_fx);
        m.Position = 1;
        m.CurrentAttack = attack;
        PutNewMonster(2, 2, 901, 0);
        ui.QueueAnswer(vbYes);
        EXPECT_TRUE(CanAttackDirectly(1, 1));
        // Halves round to the even neighbour: 2500 gives 1250, 1 gives 0.5 and so 0, 3 gives 1.5
        // and so 2.
        EXPECT_EQ(m.TurnAttackBonus, attack == 2500 ? -1250 : attack == 1 ? 0 : -2);
    }
    Fresh(4);
    MonsterSlot& m = PutNewMonster(1, 1, 900, 1062_fx);
    m.Position = 1;
    PutNewMonster(2, 2, 901, 0);
    // Set beforehand to show that a No both refuses the direct attack and clears the attack
    // already under way.
    d.Battle.AttackInProgress = 1;
    ui.QueueAnswer(vbNo);
    EXPECT_FALSE(CanAttackDirectly(1, 1));
    EXPECT_EQ(d.Battle.AttackInProgress, 0);
}

// Zones 1 and 2 have already attacked, so the answer depends on the third monster alone. The last
// two rows leave that monster fit to attack and silence the duty with a card instead: 260 on the
// player's own side or 28 on the opponent's.
TEST_F(BattleChecksTest, MustAttackRemainingCountsOnlyMonstersThatCanStillAttack) {
    const struct {
        const char* name;
        std::function<void(BattleChecksTest&)> third;
        bool remaining;
    } cases[] = {
        {"the third has not attacked", [](BattleChecksTest&) {}, true},
        {"the third attacked", [](BattleChecksTest& t) { MonsterAt(1, 3).AttackedThisTurn = 1; },
         false},
        {"the third is in defence", [](BattleChecksTest& t) { MonsterAt(1, 3).Position = 1; },
         false},
        {"the third is face-down", [](BattleChecksTest& t) { MonsterAt(1, 3).FaceDown = 1; },
         false},
        {"the third is barred", [](BattleChecksTest& t) { MonsterAt(1, 3).LockedBySlot = 2; },
         false},
        {"the player's 260 card",
         [](BattleChecksTest& t) { t.PutNewMagicTrap(1, 1, 990, 260_fx, {}, kClassMagic, 6); },
         false},
        {"the opponent's 28 card",
         [](BattleChecksTest& t) { t.PutNewMagicTrap(2, 1, 990, 28_fx, {}, kClassMagic, 6); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(4);
        for (int z = 1; z <= 3; ++z) PutNewMonster(1, z, 900 + z, 0);
        MonsterAt(1, 1).AttackedThisTurn = 1;
        MonsterAt(1, 2).AttackedThisTurn = 1;
        c.third(*this);
        // The result is a Visual Basic truth value, -1 or 0, so it is compared as a number.
        EXPECT_EQ(MustAttackRemaining(1), c.remaining ? -1 : 0);
    }
}

// A 555 card bound to the monster replaces its own code 59 with 650.
TEST_F(BattleChecksTest, TheBattleCodeOfAnEquippedCardCountsFromAnyZone) {
    for (int zone : {2, 5}) {
        SCOPED_TRACE(zone);
        Fresh(4);
        PutNewMonster(1, 1, 900, 59_fx);
        PutNewMagicTrap(1, zone, 990, 555_fx, {}, kClassMagic, 2, 0, 1);
        EXPECT_EQ(GetSlotBattleCode(1, 1), 650);
        // The call leaves CurrentMTSlot at the zone of the card it found, 2 or 5.
        EXPECT_EQ(d.CurrentMTSlot, zone);
    }
    Fresh(4);
    PutNewMonster(2, 3, 900, 1287_fx);
    PutNewMagicTrap(2, 1, 990, 557_fx, {}, kClassMagic, 2, 0, 2);  // bound to another monster
    EXPECT_EQ(GetSlotBattleCode(2, 3), 1287);
    // There is no side 3; the call answers 0 for it.
    EXPECT_EQ(GetSlotBattleCode(3, 3), 0);
}

// Both monsters carry 888 with p3 = 7, but only the player's is given MainType 7, and only it
// negates.
TEST_F(BattleChecksTest, VictimNegationAndPiercing) {
    Fresh(4);
    PutNewMonster(2, 1, 900, 888_fx, {.p3 = 7});
    PutNewMonster(1, 1, 901, 888_fx, {.p3 = 7});
    MonsterAt(1, 1).MainType = 7;
    EXPECT_FALSE(NegatesBattleVictimEffects(2, 1));
    EXPECT_TRUE(NegatesBattleVictimEffects(1, 1));
    Fresh(4);
    PutNewMonster(1, 1, 900, 0);
    // Asked before the card is placed, so the later true can come only from the bound 1292 card.
    EXPECT_FALSE(HasPiercing(1, 1));
    PutNewMagicTrap(1, 4, 990, 1292_fx, {}, kClassMagic, 2, 0, 1);
    EXPECT_TRUE(HasPiercing(1, 1));
    Fresh(4);
    PutNewMonster(2, 1, 900, 0);
    PutNewMagicTrap(2, 4, 990, 1292_fx, {}, kClassMagic, 2, 0, 1);
    EXPECT_FALSE(HasPiercing(2, 1));  // only the player's monster counts 1292
    Fresh(4);
    PutNewMonster(2, 2, 902, 1071_fx).EffectCode = 0;  // the card's own code, not the zone's
    EXPECT_TRUE(HasPiercing(2, 2));
}

}  // namespace
}  // namespace vantor
