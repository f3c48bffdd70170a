// The defender's Set card answering an attack is destroyed by an answer in its own window and a
// copy of it comes into its zone: the answer still resolves, but the card has already gone, so
// nothing is used up or bound in its place, and the copy stays as it came in.
#include <gtest/gtest.h>

#include <string>

#include "board/board_access.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_fixture.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

constexpr int kAttacker = 900;
constexpr int kDefender = 901;
constexpr int kAnswer = 990;

class DefenseTrapHeldTest : public testing::FieldTest {
public:
    void Fighter(int side, int slot, int number, int attack) {
        MonsterSlot& m = PutNewMonster(side, slot, number, 0);
        m.BaseAttack = m.CurrentAttack = attack;
        m.BaseDefense = m.CurrentDefense = 1000;
    }
    // The attacking side's 2000-ATK monster in zone 1 goes for the defender's one in zone 3.
    void Board(int attackingSide) {
        Fresh(4);
        if (attackingSide == kOpponent) {
            d.Phase = Phase::None;
            d.TurnSide = kOpponent;
            d.OppPhase = Phase::Battle;
        }
        Fighter(attackingSide, 1, kAttacker, 2000);
        Fighter(OtherSide(attackingSide), 3, kDefender, 1000);
        d.Battle.AttackInProgress = 1;
        d.Battle.DirectAttack = 0;
    }
};

TEST_F(DefenseTrapHeldTest, ACopyThatCameIntoTheAnswersZoneIsNeitherUsedUpNorBound) {
    for (const int side : {kPlayer, kOpponent})
        for (const int code : {39_fx, 130_fx}) {
            SCOPED_TRACE(std::string(side == kPlayer ? "the player's " : "the computer's ") +
                         std::to_string(code));
            Board(OtherSide(side));
            PutNewMagicTrap(side, 2, kAnswer, code, {}, kClassTrap, 8, 1);
            testing::CopySetCardInWindows(*this, side, 2, 1);
            Yes(1);
            int target = 3;
            if (side == kPlayer) {
                PlayerDefenseTraps(kOpponent, 1, target);
            } else {
                OppDefenseTraps(kPlayer, 1, target);
            }
            const testing::CopiesMade made = testing::StopCopying();
            TakeBoxes();
            ASSERT_NE(made.copyId, 0) << "the answer was not offered";
            const MagicTrapSlot& z = MagicTrapAt(side, 2);
            EXPECT_EQ(z.CardNumber, kAnswer);
            EXPECT_EQ(z.Id, made.copyId);
            EXPECT_EQ(z.FaceDown, made.faceDown);
            EXPECT_EQ(z.Target, 0);
            EXPECT_EQ(Cards(CemeteryPile(side)).size(), 1u);
        }
}

}  // namespace
}  // namespace vantor
