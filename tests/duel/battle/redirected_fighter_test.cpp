// An answer that draws an attack onto another monster moves the battle's fighter itself: every
// effect that reads the monster it fought after the battle reads the monster that fought, never
// the one first attacked. Played with the real cards, on both sides' attacks, with each
// redirection: the Set 234 (217), the player's Set 473 (137) and the face-up 1529 (1068).
#include <gtest/gtest.h>

#include <string>

#include "board/board_access.h"
#include "board/zones.h"
#include "cards/card_library.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_fixture.h"
#include "state/game.h"

namespace vantor {
namespace {

constexpr int kJackal = 73;    // 350 ATK, MainType 3: the first target
constexpr int kElder = 371;    // 2200 ATK, MainType 6: the monster the 234 names
constexpr int kMirror = 234;   // 217: the attack goes to the face-up 371
constexpr int kEdict = 473;    // 137: the player sends the attack to another own monster
constexpr int kWyvern = 1529;  // 1068: face up in defence position, draws the attack
constexpr int kDjinn = 1887;   // 1361: beaten in battle, A counters on the monster it fought
constexpr int kOmen = 1415;    // 942: beaten in battle, the other fighter's ATK as damage
constexpr int kGolem = 1681;   // 1166: beaten by a MainType 3 monster, 800 to both sides
constexpr int kGolemBurnSize = 800;

enum class Redirect { Mirror, Edict, Wyvern };

struct RedirectCase {
    const char* name;
    bool players;  // the player attacks
    Redirect by;
};
const RedirectCase kRedirects[] = {
    {"the computer's Set 234 against the player's attack", true, Redirect::Mirror},
    {"the player's Set 234 against the computer's attack", false, Redirect::Mirror},
    {"the player's Set 473 against the computer's attack", false, Redirect::Edict},
    {"the computer's face-up 1529 against the player's attack", true, Redirect::Wyvern},
    {"the player's face-up 1529 against the computer's attack", false, Redirect::Wyvern},
};

class RedirectedFighterTest : public testing::FieldTest {
public:
    int attacking = kPlayer, defending = kOpponent;
    int fought = 0;  // the zone of the monster the attack was drawn onto

    void SetUp() override {
        FieldTest::SetUp();
        LoadCardLibrary();
    }

    // The attacker in zone 1; the 73 in zone 3; the monster the attack is drawn onto in zone 4.
    void Board(const RedirectCase& c, int attacker) {
        ClearBoard();
        attacking = c.players ? kPlayer : kOpponent;
        defending = OtherSide(attacking);
        d.PlayerTurnCount = 3;
        d.OppTurnCount = 3;
        g.screen.FirstMover = kOpponent;
        d.CurrentIndex = 1;
        if (c.players) {
            d.TurnSide = kPlayer;
            d.Phase = Phase::Battle;
            d.BattleFlag = 1;
        } else {
            d.TurnSide = kOpponent;
            d.Phase = Phase::None;
            d.OppPhase = Phase::Battle;
            d.BattleFlag = 2;
        }
        PutMonster(attacking, 1, attacker);
        PutMonster(defending, 3, kJackal);
        fought = 4;
        switch (c.by) {
            case Redirect::Mirror:
                PutMonster(defending, 4, kElder);
                PutMagicTrap(defending, 2, kMirror, {.faceDown = 1});
                // The player is asked to activate it, then whether the 371 takes the attack.
                if (defending == kPlayer) Yes(2);
                break;
            case Redirect::Edict:
                PutMonster(defending, 4, kElder);
                PutMagicTrap(defending, 2, kEdict, {.faceDown = 1});
                Yes(2);
                break;
            case Redirect::Wyvern:
                PutMonster(defending, 4, kWyvern, {.position = 1});
                if (defending == kPlayer) Yes();
                break;
        }
    }
    void Attack(const RedirectCase& c) {
        if (c.players) {
            PlayerMonsterAttack(1, {.slot = 3});
        } else {
            OpponentMonsterAttack(1, 3, 0);
        }
    }
    // The defender's side: the monster first attacked stands untouched, and the one that fought
    // took the attack (it is the battle's fighter).
    void ExpectFirstTargetUntouched() {
        const MonsterSlot& first = MonsterAt(defending, 3);
        ASSERT_EQ(first.CardNumber, kJackal);
        EXPECT_EQ(first.ACounters, 0);
        EXPECT_EQ(BattleFighter(defending).slot, fought);
    }
};

// 1361: the beaten 1887 puts its A counters on the monster it fought, not on the 73 first
// attacked (which never fought).
TEST_F(RedirectedFighterTest, The1361CountersGoOnTheMonsterThatFought) {
    for (const RedirectCase& c : kRedirects) {
        // The 1529 does not beat the 1887: that needs the 371's 2200 ATK.
        if (c.by == Redirect::Wyvern) continue;
        SCOPED_TRACE(c.name);
        Board(c, kDjinn);
        Attack(c);
        ASSERT_EQ(MonsterAt(attacking, 1).CardNumber, 0) << "the 1887 is beaten";
        ExpectFirstTargetUntouched();
        EXPECT_EQ(MonsterAt(defending, fought).ACounters, Card(kDjinn).Param1);
    }
}

// 942: the beaten 1415 deals the ATK of the monster it fought (the 371's 2200), not the 73's.
TEST_F(RedirectedFighterTest, The942ReturnsTheBlowOfTheMonsterThatFought) {
    for (const RedirectCase& c : kRedirects) {
        if (c.by == Redirect::Wyvern) continue;
        SCOPED_TRACE(c.name);
        Board(c, kOmen);
        const int before = LifePoints(defending);
        Attack(c);
        ASSERT_EQ(MonsterAt(attacking, 1).CardNumber, 0) << "the 1415 is beaten";
        ExpectFirstTargetUntouched();
        EXPECT_EQ(before - LifePoints(defending), Card(kElder).Attack);
    }
}

// 1166: the beaten 1681 acts against a MainType 3 monster only: the 73 is one, the 371 that beat
// it is not, so nothing is burnt.
TEST_F(RedirectedFighterTest, The1166JudgesTheTypeOfTheMonsterThatFought) {
    ASSERT_EQ(Card(kJackal).MainType, Card(kGolem).Param1);
    ASSERT_NE(Card(kElder).MainType, Card(kGolem).Param1);
    ASSERT_EQ(Card(kGolem).Param2, kGolemBurnSize);
    for (const RedirectCase& c : kRedirects) {
        if (c.by == Redirect::Wyvern) continue;
        SCOPED_TRACE(c.name);
        Board(c, kGolem);
        Attack(c);
        ASSERT_EQ(MonsterAt(attacking, 1).CardNumber, 0) << "the 1681 is beaten";
        ExpectFirstTargetUntouched();
        const int lost = Card(kElder).Attack - Card(kGolem).Attack;
        EXPECT_EQ(LifePoints(attacking), 8000 - lost);
        EXPECT_EQ(LifePoints(defending), 8000);
    }
}

// The 1068 redirection: the 1529 takes the attack and is the battle's fighter on both sides.
TEST_F(RedirectedFighterTest, TheAttackDrawnBy1068IsFoughtByTheDrawingMonster) {
    for (const RedirectCase& c : kRedirects) {
        if (c.by != Redirect::Wyvern) continue;
        SCOPED_TRACE(c.name);
        Board(c, kDjinn);
        Attack(c);
        ExpectFirstTargetUntouched();
        EXPECT_EQ(MonsterAt(defending, fought).CardNumber, 0) << "the 1529 is beaten";
    }
}

}  // namespace
}  // namespace vantor
