// The player's Set cards in any battle: each card reaches the monster of its side in this battle
// whichever side attacks, and is not offered when that side has none.
#include <gtest/gtest.h>

#include "board/board_access.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_fixture.h"

namespace vantor {
namespace {

class PlayerBattleTrapsTest : public testing::FieldTest {
public:
    // The player's monster in zone 1, the computer's in zone 3; current ATK follows the turn bonus.
    void Board(int playerAtk = 1500, int oppAtk = 1500) {
        Fresh(4);
        MonsterSlot& mine = PutNewMonster(1, 1, 900, 0);
        mine.BaseAttack = mine.CurrentAttack = playerAtk;
        mine.SubType = 15;
        MonsterSlot& theirs = PutNewMonster(2, 3, 901, 0);
        theirs.BaseAttack = theirs.CurrentAttack = oppAtk;
    }
    MagicTrapSlot& SetCard(int zone, int number, int code, testing::Params p = {}) {
        return PutNewMagicTrap(1, zone, number, code, p, kClassTrap, 8, 1);
    }
    // The player's attack from zone 1 on zone 3, or the computer's from zone 3 on zone 1.
    static void Battle(int attackingSide, bool direct = false) {
        if (attackingSide == 1)
            PlayerBattleTraps(1, 1, direct ? 0 : 3);
        else
            PlayerBattleTraps(2, 3, direct ? 0 : 1);
    }
};

TEST_F(PlayerBattleTrapsTest, EachCardReachesItsSidesMonsterInEitherDirection) {
    const struct {
        const char* name;
        int code;
        int p1;
        int side;  // whose monster the card changes
        int bonus;
    } cases[] = {
        {"169 weakens the computer's monster", 169_fx, 700, 2, -700},
        {"656 halves the computer's monster", 656_fx, 0, 2, -750},
        {"360 strengthens the player's monster", 360_fx, 100, 1, 200},
        {"309 doubles the player's monsters", 309_fx, 0, 1, 1500},
    };
    for (const auto& c : cases) {
        for (int attackingSide : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + " side " + std::to_string(attackingSide));
            Board();
            SetCemetery(1, {900, 900});
            SetCard(2, 990, c.code, {.p1 = c.p1});
            g.cards[990].Param1 = c.code == 309_fx ? 15 : c.p1;
            Yes();
            Battle(attackingSide);
            const std::string question =
                c.code == 656_fx
                    ? "Would you like to activate this card?"
                    : "You have a Card 990 placed.  Would you like to activate it now?";
            EXPECT_EQ(TakeBoxes(), Lines{question + " | Confirmation"});
            EXPECT_EQ(MonsterAt(c.side, c.side == 1 ? 1 : 3).TurnAttackBonus, c.bonus);
            EXPECT_EQ(MonsterAt(3 - c.side, c.side == 1 ? 3 : 1).TurnAttackBonus, 0);
            EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 0);
        }
    }
}

TEST_F(PlayerBattleTrapsTest, ACardWhoseSideHasNoMonsterInTheBattleIsNotOffered) {
    const struct {
        int code;
        int attackingSide;  // a direct attack of this side
    } cases[] = {{169_fx, 1}, {656_fx, 1}, {54_fx, 2}, {906_fx, 2}, {360_fx, 2}, {309_fx, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Board();
        SetCemetery(1, {900});
        SetCard(2, 990, c.code, {.p1 = 100});
        g.cards[990].Param1 = 15;
        Battle(c.attackingSide, true);
        EXPECT_EQ(TakeBoxes(), Lines{});
        EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 990);
    }
}

TEST_F(PlayerBattleTrapsTest, HalvingRoundsHalvesToTheEvenNeighbour) {
    for (const auto& [base, bonus] : {std::pair{1500, -750}, {1, 0}, {3, -2}, {5, -2}}) {
        SCOPED_TRACE(base);
        Board(1500, base);
        SetCard(2, 990, 656_fx);
        Yes();
        Battle(1);
        EXPECT_EQ(MonsterAt(2, 3).TurnAttackBonus, bonus);
    }
}

TEST_F(PlayerBattleTrapsTest, DoublingStopsAt35000AndMarksEachMonster) {
    for (const auto& [atk, before, after] :
         {std::tuple{1000, 100, 1200}, {17400, 100, 17600}, {19900, 100, 15000}}) {
        SCOPED_TRACE(atk);
        Board(atk);
        MonsterAt(1, 1).TurnAttackBonus = before;
        SetCard(2, 990, 309_fx);
        g.cards[990].Param1 = 15;
        Yes();
        Battle(2);
        EXPECT_EQ(MonsterAt(1, 1).TurnAttackBonus, after);
        EXPECT_EQ(MonsterAt(1, 1).EndTurnFate, 1);
    }
}

TEST_F(PlayerBattleTrapsTest, CardsInZones2And4BothFireZone2First) {
    Board();
    SetCard(4, 991, 169_fx, {.p1 = 300});
    SetCard(2, 990, 169_fx, {.p1 = 700});
    Yes(2);
    Battle(1);
    EXPECT_EQ(
        TakeBoxes(),
        (Lines{"You have a Card 990 placed.  Would you like to activate it now? | Confirmation",
               "You have a Card 991 placed.  Would you like to activate it now? | Confirmation"}));
    EXPECT_EQ(MonsterAt(2, 3).TurnAttackBonus, -1000);
    EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 0);
    EXPECT_EQ(MagicTrapAt(1, 4).CardNumber, 0);
}

TEST_F(PlayerBattleTrapsTest, EquipmentBecomesTheOwnBattleMonstersAndANegatedOneStaysSet) {
    for (int attackingSide : {1, 2}) {
        SCOPED_TRACE(attackingSide);
        Board();
        SetCard(2, 990, 54_fx, {.p1 = 300});
        Yes();
        Battle(attackingSide);
        EXPECT_EQ(MagicTrapAt(1, 2).FaceDown, 0);
        EXPECT_EQ(MagicTrapAt(1, 2).Target, 1);
    }
    Board();
    PutNewMonster(2, 5, 902, 872_fx);  // the computer's monster negating a Trap
    SetCard(2, 990, 54_fx, {.p1 = 300});
    Yes();
    Battle(1);
    EXPECT_EQ(d.EffectNegated, 1);
    EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 990);
    EXPECT_EQ(MagicTrapAt(1, 2).FaceDown, 1);
    EXPECT_EQ(MagicTrapAt(1, 2).Target, 0);
}

TEST_F(PlayerBattleTrapsTest, ChoosingAPartnerOnlyInTheComputersAttackWithOneLeft) {
    // Without another face-up monster, or in the player's own attack, the card is not offered.
    for (int attackingSide : {1, 2}) {
        Board();
        SetCard(2, 990, 910_fx);
        if (attackingSide == 1) PutNewMonster(1, 4, 903, 0).CurrentAttack = 800;
        Battle(attackingSide);
        EXPECT_EQ(TakeBoxes(), Lines{});
    }
    Board();
    MonsterSlot& partner = PutNewMonster(1, 2, 903, 0);
    partner.BaseAttack = partner.CurrentAttack = 800;
    SetCard(3, 990, 910_fx);
    PutNewMonster(1, 4, 904, 0);
    Yes();
    No(2);
    Yes();
    Battle(2);
    EXPECT_EQ(TakeBoxes(), (Lines{"Would you like to activate this card? | Confirmation",
                                  "Choose this Monster of yours? | Confirmation",
                                  "Choose this Monster of yours? | Confirmation",
                                  "Choose this Monster of yours? | Confirmation"}));
    EXPECT_EQ(MonsterAt(1, 1).TurnAttackBonus, 800);
}

}  // namespace
}  // namespace vantor
