// Battle damage: the cards that cancel or reduce it before it is dealt, the dealing monster's
// own rules, and the blocks that zero it while the damage is still dealt.
#include <gtest/gtest.h>

#include <functional>

#include "board/board_access.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_fixture.h"

namespace vantor {
namespace {

class BattleDamageTest : public testing::FieldTest {
public:
    // A field card that keeps battle damage off monsters of one Sub-Type.
    void FieldCard792(int subType) {
        d.FieldCard.CardNo = 995;
        d.FieldCard.EffectCode = 792_fx;
        d.FieldCard.Param1 = subType;
    }
};

TEST_F(BattleDamageTest, HalvingRoundsToTheEvenNeighbour) {
    for (const auto& [amount, dealt] : {std::pair{1, 0}, {3, 2}, {5, 2}, {1500, 750}}) {
        SCOPED_TRACE(amount);
        Fresh(4);
        PutNewMonster(1, 1, 900, 491_fx);
        BattleDamageTriggers(1, 1, amount, 1, 0);
        EXPECT_EQ(d.OppLP, 8000 - dealt);
    }
}

TEST_F(BattleDamageTest, CancellingAndReducingCards) {
    const struct {
        const char* name;
        std::function<void(BattleDamageTest&)> arrange;
        int target;
        Lines boxes;
        int oppLP;
    } cases[] = {
        {"a face-up cancelling card",
         [](BattleDamageTest& t) { t.PutNewMagicTrap(2, 2, 990, 292_fx); },
         3,
         {"Your opponent's card is triggered! | Effect"},
         8000},
        {"a reducing card",
         [](BattleDamageTest& t) { t.PutNewMagicTrap(2, 2, 990, 703_fx, {.p1 = 400}); },
         3,
         {"Your opponent's card is triggered! | Effect"},
         7400},
        {"a reducing card below nothing",
         [](BattleDamageTest& t) { t.PutNewMagicTrap(2, 2, 990, 703_fx, {.p1 = 1500}); },
         3,
         {"Your opponent's card is triggered! | Effect"},
         8000},
        {"the field card guarding the defender's type",
         [](BattleDamageTest& t) {
             t.FieldCard792(4);
             MonsterAt(2, 3).SubType = 4;
         },
         3,
         {"The Field card is activated! | Effect"},
         8000},
        {"a direct attack meets a field card of type 0 only",
         [](BattleDamageTest& t) { t.FieldCard792(4); },
         0,
         {},
         7000},
        {"a direct attack is not turned back",
         [](BattleDamageTest& t) { MonsterAt(2, 3).EffectCode = 473_fx; },
         0,
         {},
         7000},
        {"the defender in the battle turns the damage back",
         [](BattleDamageTest& t) { MonsterAt(2, 3).EffectCode = 473_fx; },
         3,
         {},
         8000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(4);
        PutNewMonster(1, 1, 900, 0);
        PutNewMonster(2, 3, 901, 0);
        c.arrange(*this);
        BattleDamageTriggers(1, 1, 1000, 1, c.target);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(d.OppLP, c.oppLP);
        if (c.target == 3 && MonsterAt(2, 3).EffectCode == 473_fx) {
            EXPECT_EQ(d.PlayerLP, 7000);
        }
    }
}

// A block in the dealer's own rules zeroes the damage, yet the damage is still dealt (as 0);
// the computer's doubling on a direct attack stays within a Life Point amount.
TEST_F(BattleDamageTest, BlocksZeroTheDamageAndDoublingIsClamped) {
    Fresh(4);
    PutNewMonster(1, 1, 900, 1039_fx);
    BattleDamageTriggers(1, 1, 1000, 1, 0);
    EXPECT_EQ(d.OppLP, 8000);
    Fresh(4);
    PutNewMonster(1, 1, 900, 0);
    d.OppBattleDamageBlock = -1;
    BattleDamageTriggers(1, 1, 1000, 1, 0);
    EXPECT_EQ(d.OppLP, 8000);
    Fresh(0);
    d.TurnSide = 2;
    PutNewMonster(2, 1, 900, 782_fx);
    d.Battle.DirectAttack = -1;
    d.PlayerLP = 40000;
    BattleDamageTriggers(2, 1, 30000, 2, 0);
    EXPECT_EQ(d.PlayerLP, 40000 - 32767);
}

}  // namespace
}  // namespace vantor
