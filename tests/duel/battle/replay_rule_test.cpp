// An answer that changes the defender's monster count during an attack stops the battle on
// both roads: the attack is not recorded, the attacker may attack again, and nothing the battle
// changed for itself outlives it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/board_access.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"

namespace vantor {
namespace {

using platform::vbYes;

constexpr int kAttacker = 900;
constexpr int kDefender = 901;
constexpr int kCoinTrap = 960;    // 234: a head cuts the attacker to 0 for this attack
constexpr int kNewcomer = 961;    // the monster the answer brings onto the field
constexpr int kSummoner = 962;    // the computer's 1276: a random hand card comes onto the field
constexpr int kBooster = 963;     // the computer's 73: its monster in the battle grows
constexpr int kCounter = 964;     // the player's 138: negates a Trap card for Life Points
constexpr int kHandCaller = 965;  // the player's 1077: comes from the hand after a negation

class ReplayRuleTest : public testing::FieldTest {
public:
    MonsterSlot& Fighter(int side, int slot, int number, int attack) {
        MonsterSlot& m = PutNewMonster(side, slot, number, 0);
        m.BaseAttack = m.CurrentAttack = attack;
        m.BaseDefense = m.CurrentDefense = 1000;
        return m;
    }
    // The player's turn: a 1500-ATK attacker faces an empty field. The computer's coin trap
    // answers the attack with a head; its 1276 card then calls its one hand card, a monster.
    void PlayersRoad() {
        Fresh(4);
        Fighter(1, 1, kAttacker, 1500);
        PutNewMagicTrap(2, 1, kCoinTrap, 234_fx, {}, kClassTrap, 8, 1);
        PutNewMagicTrap(2, 2, kSummoner, 1276_fx, {}, kClassTrap, 8, 1);
        DefinePlain(kNewcomer, "Newcomer");
        SetHand(2, {kNewcomer});
        NextTosses({true});
    }
    // The computer's turn: its 1500-ATK attacker goes for the player's monster in zone 3. The
    // player's coin trap answers with a head; the computer's 73 card is negated by the player's
    // 138, after which the player's 1077 card comes from the hand.
    void ComputersRoad() {
        Fresh(0);
        d.TurnSide = 2;
        d.OppPhase = Phase::Battle;
        Fighter(2, 1, kAttacker, 1500);
        NameAttacker(kOpponent, 1);  // as the computer's turn names its attacker
        Fighter(1, 3, kDefender, 1000);
        PutNewMagicTrap(1, 1, kCoinTrap, 234_fx, {}, kClassTrap, 8, 1);
        PutNewMagicTrap(1, 2, kCounter, 138_fx, {.p1 = 500}, kClassTrap, 8, 1);
        PutNewMagicTrap(2, 1, kBooster, 73_fx, {.p1 = 300}, kClassTrap, 8, 1);
        Define(kHandCaller, {.effect = 1077_fx, .atk = 1200, .def = 800, .name = "Hand Caller"});
        SetHand(1, {kHandCaller});
        NextTosses({true});
    }
};

TEST_F(ReplayRuleTest, AnAnswerThatChangesTheMonsterCountStopsTheBattleOnBothRoads) {
    const std::string coinFlipped = "A coin is flipped! | Coin Flip";
    const std::string heads = "The coin toss is heads! | Coin Flip";
    const struct {
        const char* name;
        std::function<void(ReplayRuleTest&)> arrange;
        std::function<void(ReplayRuleTest&)> attack;
        int attackingSide;
        int answers;  // Yes answers the player gives
        Lines boxes;
        int countBefore, countAfter;  // the defender's side
    } cases[] = {
        {"the player's road: the computer's hand monster is called",
         [](ReplayRuleTest& t) { t.PlayersRoad(); },
         [](ReplayRuleTest&) { OwnMonsterClick(1); },
         1,
         0,
         {"Your Card 900 attacks! | Attack", "Your opponent activates a Card 960! | Trap Card 1",
          "Your opponent's Trap card is activated! | Triggered Effect", coinFlipped, heads,
          "It is heads!  Your attack strength is reduced to 0! | Effect",
          "Your opponent activates this card! | Card Activation", "This card is chosen. | Effect",
          "The number of Monsters on your opponent's Field has changed.  The battle is stopped. "
          "| Replay"},
         0,
         1},
        {"the computer's road: the player's hand monster answers",
         [](ReplayRuleTest& t) { t.ComputersRoad(); },
         [](ReplayRuleTest&) { OpponentMonsterAttack(1, 3, 0); },
         2,
         4,
         {"Your opponent's Card 900 attacks your Card 901! | Attack",
          "You have a Card 960 placed.  Would you like to activate it? | Confirmation",
          "Your Trap card is activated! | Triggered Effect", coinFlipped, heads,
          "It is heads!  Your opponent's attack strength is reduced to 0! | Effect",
          "Your opponent activates Card 963! | Trap Card",
          "You have a Card 964 placed. Would you like to activate it now? | Confirmation",
          "Would you like to Special Summon this card? | Confirmation",
          "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
          "Confirmation",
          // The caller's own effect after a negation: the attacker spared, the booster taken.
          "Your Monster's effect is triggered! | Triggered Effect",
          "Choose this Monster card? (Opponent's Slot 1) | Confirmation",
          "Choose this Magic/Trap card? (Opponent's Slot 1) | Confirmation",
          "The number of Monsters on your Field has changed.  The battle is stopped. | Stopped"},
         1,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*this);
        const int defender = c.attackingSide == 1 ? 2 : 1;
        ASSERT_EQ(CountMonsters(defender), c.countBefore);
        Yes(c.answers);
        if (c.attackingSide == 2) {
            ui.QueueAnswer(platform::vbNo);
            ui.QueueAnswer(platform::vbYes);
        }
        const int lp[2] = {d.PlayerLP, d.OppLP};
        c.attack(*this);
        // The coin cuts the attacker for this attack; the answer changes the count.
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(CountMonsters(defender), c.countAfter);
        EXPECT_GT(SlotOf(defender, c.attackingSide == 1 ? kNewcomer : kHandCaller), 0);
        // No damage step: no Life Points lost in battle, nobody destroyed.
        EXPECT_EQ(d.OppLP, lp[1]);
        if (c.attackingSide == 1) {
            EXPECT_EQ(d.PlayerLP, lp[0]);
        } else {
            EXPECT_EQ(d.PlayerLP, lp[0] - 500);  // the counter's cost
            EXPECT_EQ(MonsterAt(1, 3).CardNumber, kDefender);
            EXPECT_EQ(MonsterAt(1, 3).AttackedThisTurn, 0);
        }
        // Not recorded: the attacker may attack again.
        const MonsterSlot& attacker = MonsterAt(c.attackingSide, 1);
        EXPECT_EQ(attacker.CardNumber, kAttacker);
        EXPECT_EQ(d.Battle.AttackNotCounted, -1);
        EXPECT_EQ(attacker.AttackedThisTurn, 0);
        EXPECT_EQ(attacker.AttackedTarget[3], 0);
        EXPECT_EQ(d.AttackDeclared, 0);
        // The exit closes the battle: the cut lasted for this attack only.
        EXPECT_EQ(d.AttackResolving, 0);
        EXPECT_EQ(attacker.AttackModifier, 0);
        EXPECT_EQ(attacker.CurrentAttack, 1500);
    }
}

}  // namespace
}  // namespace vantor
