// The 170's Reverse effect (33) keeps the monster it chose from attacking: that monster, not its
// zone. A monster that comes into the zone later attacks freely, on both sides; and once the
// computer has taken the 170 over with its record, the lock never falls on the player's monster
// that stands in the locked zone's number.
#include <gtest/gtest.h>

#include "board/board_access.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/card_library.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"

namespace vantor {
namespace {

constexpr int kTrickster = 170;  // 33: locks the monster that turned it up, or one it chooses
constexpr int kJackal = 73;      // 350 ATK: too weak to beat the 170's 550 DEF
constexpr int kElder = 371;      // 2200 ATK: the monster that comes into the locked zone later
constexpr int kWarden = 1466;  // 970: turned up, takes the first face-up monster of the other side

class ReverseLockTest : public testing::FieldTest {
public:
    void SetUp() override {
        FieldTest::SetUp();
        LoadCardLibrary();
    }
    void Turn(int side) {
        ClearBoard();
        d.PlayerTurnCount = 3;
        d.OppTurnCount = 3;
        g.screen.FirstMover = kOpponent;
        d.CurrentIndex = 1;
        ToBattle(side);
    }
    void ToBattle(int side) {
        d.TurnSide = side;
        if (side == kPlayer) {
            d.Phase = Phase::Battle;
            d.OppPhase = Phase::None;
            d.BattleFlag = 1;
        } else {
            d.Phase = Phase::None;
            d.OppPhase = Phase::Battle;
            d.BattleFlag = 2;
        }
    }
    // The side's 73 attacks the other side's face-down 170, turns it up and is locked by it.
    void LockedByTheTurnedUp170(int attacking, int zone = 1) {
        Turn(attacking);
        const int other = OtherSide(attacking);
        PutMonster(attacking, zone, kJackal, {.turnsInPlay = 1});
        PutMonster(other, 3, kTrickster, {.position = 1, .faceDown = 1, .turnsInPlay = 1});
        if (attacking == kPlayer) {
            PlayerMonsterAttack(zone, {.slot = 3});
        } else {
            OpponentMonsterAttack(zone, 3, 0);
        }
        ASSERT_EQ(MonsterAt(other, 3).CardNumber, kTrickster);
        ASSERT_EQ(MonsterAt(other, 3).FaceDown, 0);
    }
    // Whether the side's monster in the zone is let attack in a later Battle Phase of its side.
    bool Attacks(int side, int zone = 1) {
        MonsterAt(side, zone).AttackedThisTurn = 0;
        ToBattle(side);
        TakeBoxes();
        if (side == kPlayer) {
            OwnMonsterClick(zone);
            return d.AttackDeclared == 1;
        }
        d.OppPhase = Phase::Main1;
        OppBattlePhase();
        return MonsterAt(kOpponent, zone).AttackedThisTurn != 0;
    }
};

// The 73 that turned the 170 up is locked; destroyed, the 371 that comes into its zone attacks.
TEST_F(ReverseLockTest, AMonsterThatComesIntoTheLockedZoneLaterMayAttack) {
    for (const int attacking : {kPlayer, kOpponent}) {
        SCOPED_TRACE(attacking == kPlayer ? "the computer's 170 locks the player's 73"
                                          : "the player's 170 locks the computer's 73");
        LockedByTheTurnedUp170(attacking);
        EXPECT_FALSE(Attacks(attacking)) << "the 73 is locked";
        DestroyMonster(attacking, 1);
        PutMonster(attacking, 1, kElder, {.turnsInPlay = 1});
        EXPECT_TRUE(Attacks(attacking)) << "the 371 was never chosen";
    }
}

// The computer's 1466 (970), turned up by the player's attack, takes the player's 170 over with
// its record: the lock it carries named the computer's own 73, never the player's monster that
// stands in the locked zone's number.
TEST_F(ReverseLockTest, A170TakenOverNeverLocksThePlayersMonsterInTheLockedZone) {
    ASSERT_EQ(Card(kWarden).EffectCode, 970_fx);
    LockedByTheTurnedUp170(kOpponent, 4);
    PutMonster(kPlayer, 4, kElder, {.turnsInPlay = 1});
    PutMonster(kPlayer, 5, kJackal, {.turnsInPlay = 1});
    PutMonster(kOpponent, 2, kWarden, {.position = 1, .faceDown = 1, .turnsInPlay = 1});
    ToBattle(kPlayer);
    PlayerMonsterAttack(5, {.slot = 2});
    const int zone = SlotOf(kOpponent, kTrickster);
    ASSERT_NE(zone, 0) << "the 1466 took the 170";
    ASSERT_EQ(MonsterAt(kPlayer, 4).CardNumber, kElder);
    EXPECT_TRUE(Attacks(kPlayer, 4)) << "the player's 371 was never chosen";
}

}  // namespace
}  // namespace vantor
