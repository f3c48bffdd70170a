// The player's attack from its declaration to its result: the damage step by the defender's
// position, the reveal of a face-down defender, and the battle state the road leaves behind.
#include <gtest/gtest.h>

#include <functional>

#include "board/board_access.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_fixture.h"
#include "effects/monster/monster_tables.h"

namespace vantor {
namespace {

// Plays single attacks of the player through PlayerMonsterAttack and then checks the message
// boxes, the Life Points, the monsters left in their zones and the flags of the duel state d.
// Attacker has to run first, because it starts a new board with Fresh; Defender and direct changes
// to the phase, the Life Points or a slot are laid on top of that board. In these boards Position
// 0 is attack and 1 is defence, and a zone whose CardNumber is 0 is empty.
class PlayerAttackTest : public testing::FieldTest {
public:
    // The player's Battle Phase with a 1500-ATK attacker in zone 1.
    MonsterSlot& Attacker(int code = 0) {
        Fresh(4);
        MonsterSlot& m = PutNewMonster(1, 1, 900, code);
        // Base and current ATK are set together so that the two agree; the Life Points expected in
        // the tests below are worked out from this 1500.
        m.BaseAttack = m.CurrentAttack = 1500;
        return m;
    }
    // Needs a board that Attacker has already made. Side 2 gets card 901 in the given zone, and a
    // nonzero code gives that monster an effect.
    MonsterSlot& Defender(int slot, int attack, int defence, int position, int faceDown = 0,
                          int code = 0) {
        MonsterSlot& m = PutNewMonster(2, slot, 901, code, {}, faceDown);
        m.BaseAttack = m.CurrentAttack = attack;
        m.BaseDefense = m.CurrentDefense = defence;
        m.Position = position;
        return m;
    }
};

// Expected boxes are written as text, a bar and the title, in the order they appear. This one
// holds the card number 900 that Attacker gives its monster.
constexpr const char* kOnMonster = "Your Card 900 attacks your opponent's Monster! | Attack";
constexpr const char* kShown = "This is your opponent's Monster. | Reverse";

// Both sides start at 8000, and the loss is the gap between the two values that meet. ATK 1500
// against ATK 1000 costs the opponent 500, leaving 7500; against ATK 1800 it costs the player 300,
// leaving 7700. Against DEF 2000 the player loses 500 and nobody is destroyed, or 1000 when the
// defender carries the doubling code.
TEST_F(PlayerAttackTest, TheDamageStepByTheDefendersPosition) {
    const struct {
        const char* name;
        std::function<void(PlayerAttackTest&)> arrange;
        int target;
        Lines boxes;
        int playerLP, oppLP;
        bool attackerStays, defenderStays;
    } cases[] = {
        {"a target zone against an empty field is a direct attack",
         [](PlayerAttackTest&) {},
         3,
         {"Your Card 900 attacks! | Attack",
          "Your Card 900 attacks your opponent directly! | Attack"},
         8000,
         6500,
         true,
         false},
        {"the attacker wins at attack position",
         [](PlayerAttackTest& t) { t.Defender(3, 1000, 2000, 0); },
         3,
         {kOnMonster, kShown, "Your opponent's Monster is destroyed! | Battle"},
         8000,
         7500,
         true,
         false},
        {"equal ATK destroys both",
         [](PlayerAttackTest& t) { t.Defender(3, 1500, 0, 0); },
         3,
         {kOnMonster, kShown, "Both monsters are destroyed! | Battle"},
         8000,
         8000,
         false,
         false},
        {"the defender wins at attack position",
         [](PlayerAttackTest& t) { t.Defender(3, 1800, 0, 0); },
         3,
         {kOnMonster, kShown, "Your Monster is destroyed! | Battle"},
         7700,
         8000,
         false,
         true},
        {"DEF equal to ATK defends without damage",
         [](PlayerAttackTest& t) { t.Defender(3, 0, 1500, 1); },
         3,
         {kOnMonster, kShown, "The Defending monster defends!  Nothing happens! | Battle"},
         8000,
         8000,
         true,
         true},
        {"DEF above ATK damages the attacker's side",
         [](PlayerAttackTest& t) { t.Defender(3, 0, 2000, 1); },
         3,
         {kOnMonster, kShown, "Your opponent's Monster defends! | Battle"},
         7500,
         8000,
         true,
         true},
        {"no damage through defence without piercing",
         [](PlayerAttackTest& t) { t.Defender(3, 0, 1000, 1); },
         3,
         {kOnMonster, kShown, "Your opponent's Monster is destroyed! | Battle"},
         8000,
         8000,
         true,
         false},
        {"piercing damage through defence",
         [](PlayerAttackTest& t) {
             // This works on the monster already in zone 1, so it relies on Attacker having run
             // before arrange. With it the 500 by which ATK 1500 exceeds DEF 1000 reaches the
             // opponent; the case above, without it, leaves 8000.
             MonsterAt(1, 1).Piercing = 1;
             t.Defender(3, 0, 1000, 1);
         },
         3,
         {kOnMonster, kShown, "Your opponent's Monster is destroyed! | Battle"},
         8000,
         7500,
         true,
         false},
        {"a doubling defender doubles the damage back",
         [](PlayerAttackTest& t) { t.Defender(3, 0, 2000, 1, 0, 653_fx); },
         3,
         {kOnMonster, kShown, "Your opponent's Monster defends! | Battle"},
         7000,
         8000,
         true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new board for each case keeps Life Points and destroyed monsters from carrying over
        // into the next one.
        Attacker();
        c.arrange(*this);
        // Only the slot is given, never the direct flag, so the first case shows that an empty
        // opposing field alone turns the attack into a direct one.
        PlayerMonsterAttack(1, {.slot = c.target});
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(d.PlayerLP, c.playerLP);
        EXPECT_EQ(d.OppLP, c.oppLP);
        EXPECT_EQ(MonsterAt(1, 1).CardNumber != 0, c.attackerStays);
        // Zone 3 can be fixed here because each case that has a defender puts it there; the direct
        // attack expects false since the zone was empty from the start.
        EXPECT_EQ(MonsterAt(2, 3).CardNumber != 0, c.defenderStays);
        EXPECT_EQ(d.AttackResolving, 0);
        EXPECT_EQ(d.AttackDeclared, 0);
        EXPECT_EQ(d.Battle.AttackNotCounted, 0);
    }
}

TEST_F(PlayerAttackTest, AFaceDownDefenderIsTurnedUpBeforeTheBattle) {
    Attacker();
    // The final 1 lays the monster face-down; its DEF 2000 lets it survive the battle, so its slot
    // can still be examined afterwards.
    Defender(3, 0, 2000, 1, 1);
    PlayerMonsterAttack(1, {.slot = 3});
    EXPECT_EQ(MonsterAt(2, 3).FaceDown, 0);
    EXPECT_EQ(TakeBoxes(),
              (Lines{kOnMonster, kShown, "Your opponent's Monster defends! | Battle"}));
    EXPECT_EQ(d.Battle.DirectAttack, 0);
    EXPECT_EQ(d.Battle.OppFighter.card, 901);
    EXPECT_EQ(MonsterAt(2, 3).AttackedThisTurn, 1);
    // AttackedTarget is indexed by the defender's zone, here 3.
    EXPECT_EQ(MonsterAt(1, 1).AttackedTarget[3], 1);
}

TEST_F(PlayerAttackTest, OutsideTheBattlePhaseNothingIsFought) {
    Attacker();
    // Must follow Attacker, whose board is already in the Battle Phase.
    d.Phase = Phase::Main1;
    // With 0 ATK in attack position this monster would fall to 1500 ATK, so finding it still in
    // place shows that no battle took place.
    Defender(3, 0, 0, 0);
    PlayerMonsterAttack(1, {.slot = 3});
    EXPECT_EQ(TakeBoxes(), Lines{});
    EXPECT_EQ(d.Battle.AttackInProgress, 0);
    EXPECT_EQ(MonsterAt(2, 3).CardNumber, 901);
    EXPECT_EQ(d.AttackResolving, 0);
}

TEST_F(PlayerAttackTest, AMonsterThatDrawsTheAttackTakesIt) {
    Attacker();
    Defender(2, 0, 500, 0);
    MonsterSlot& guard = PutNewMonster(2, 4, 904, 1068_fx);
    guard.Position = 1;
    guard.BaseDefense = guard.CurrentDefense = 1000;
    // The attack names zone 2, but the guard in zone 4 takes it: 1500 beats its DEF 1000, so zone
    // 4 is emptied while the 0-ATK monster in zone 2 stays.
    PlayerMonsterAttack(1, {.slot = 2});
    EXPECT_EQ(TakeBoxes(),
              (Lines{kOnMonster, "Your opponent activates this card's effect! | Effect Activation",
                     kShown, "Your opponent's Monster is destroyed! | Battle"}));
    EXPECT_EQ(MonsterAt(2, 4).CardNumber, 0);
    EXPECT_EQ(MonsterAt(2, 2).CardNumber, 901);
    EXPECT_EQ(d.Battle.OppFighter.slot, 4);
}

// The target's own effect moves it to zone 4 before the damage step, so the opponent keeps its
// monster count and the replay rule lets the battle go on: the emptied zone is no way through to
// the opponent's Life Points.
void StepsAside(monster_effects::ResolveCall& c) {
    // The copy has to come before the source slot is cleared, or the monster would be lost.
    MonsterAt(kOpponent, 4) = MonsterAt(kOpponent, c.sourceSlot);
    MonsterAt(kOpponent, c.sourceSlot) = MonsterSlot{};
}

TEST_F(PlayerAttackTest, AnEmptiedTargetZoneIsNoDirectAttack) {
    // StepsAside fills both handler places of the entry, so the monster moves whichever of the two
    // is called.
    static const FxTable<monster_effects::ResolveHandler> moves{
        {"moves", 1_fx, 1568_fx, {{1476_fx, &StepsAside, &StepsAside}}}};
    monster_effects::gResolveTableOverride = &moves;
    Attacker();
    Defender(3, 1000, 1000, 0, 0, 1476_fx);
    PlayerMonsterAttack(1, {.slot = 3});
    // The override is a global pointer; left set, it would also apply to tests that run later in
    // the same process.
    monster_effects::gResolveTableOverride = nullptr;
    EXPECT_EQ(TakeBoxes(),
              (Lines{kOnMonster, kShown,
                     "Your opponent's Monster's effect is triggered! | Triggered Effect"}));
    // A direct hit would have left 6500.
    EXPECT_EQ(d.OppLP, 8000);
    EXPECT_EQ(MonsterAt(2, 4).CardNumber, 901);
    EXPECT_EQ(MonsterAt(1, 1).CardNumber, 900);
    EXPECT_EQ(d.AttackResolving, 0);
}

// A duel that the battle decides ends once: the result is booked and announced one time.
TEST_F(PlayerAttackTest, ABattleThatEndsTheDuelEndsItOnce) {
    Attacker();
    // 1000 less the direct 1500 falls below zero, which is why the check further down accepts 0 or
    // less.
    d.OppLP = 1000;
    ui.RunCommand([] { PlayerMonsterAttack(1, {.direct = 1}); });
    EXPECT_TRUE(DuelIsOver());
    EXPECT_LE(d.OppLP, 0);
    EXPECT_EQ(CountBoxes("You have won the duel!"), 1);
    EXPECT_EQ(d.AttackResolving, 0);
}

}  // namespace
}  // namespace vantor
