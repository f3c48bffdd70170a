// The effect codes of the player's attack in a monster battle and after it: the opening, the
// values compared, the counter-keeping monsters, removal from play, the victory lists and the
// closing codes, the absorbed-monster shields and the codes after the battle.
#include <gtest/gtest.h>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/battle/player_attack_fixture.h"

namespace vantor {
namespace {

using testing::kActivate;
using testing::kDefends;
using testing::kOnMonster;
using testing::kOppDestroyed;
using testing::kOwnDestroyed;
using testing::kShown;
using testing::Params;
using T = testing::PlayerAttackCodesTest;

constexpr const char* kBoth = "Both monsters are destroyed! | Battle";
constexpr const char* kHolds = "The Defending monster defends!  Nothing happens! | Battle";
constexpr const char* kOwnRemoved = "Your Monster is removed from the game! | Effect";
constexpr const char* kOppRemoved = "Your opponent's Monster is removed from the game! | Effect";
constexpr const char* kOppEffect = "Your opponent's Monster's effect is activated! | Effect";

class PlayerAttackOutcomeTest : public T {};

TEST_F(PlayerAttackOutcomeTest, TheOpeningAndTheValuesCompared) {
    const Case cases[] = {
        {"489 has attacked once its target was the last monster",
         [](T& t) {
             // The target is the only opposing monster, so beating it clears that side and
             // AttackedThisTurn ends at 1.
             t.Att(489_fx);
             t.Def(3, 1000, 1000, 0);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         [](T&) { EXPECT_EQ(MonsterAt(1, 1).AttackedThisTurn, 1); }},
        {"489 with a monster left beside the target",
         [](T& t) {
             t.Att(489_fx);
             t.Def(3, 1000, 1000, 0);
             // This second monster is the one difference from the case before: it stays on the
             // field, and the flag stays 0.
             t.Def(4, 1000, 1000, 0);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         [](T&) { EXPECT_EQ(MonsterAt(1, 1).AttackedThisTurn, 0); }},
        {"a 947 field card lifts a weaker monster it names",
         [](T& t) {
             t.Att();
             // The Field card's Param1 lifts the attacker to 1500 + 1000 = 2500, which beats 2000
             // by 500: 8000 - 500 = 7500. Without the lift the attacker would lose.
             t.Def(3, 2000, 1000, 0);
             t.DefinePlain(970);
             t.d.FieldCard.CardNo = 970;
             t.d.FieldCard.EffectCode = 947_fx;
             t.d.FieldCard.Param1 = 1000;
             // "card 9" is only part of "Card 900" and in small letters, yet it has to match. It
             // fits the target's "Card 903" too, so the 500 damage also shows that the target was
             // not lifted.
             t.d.FieldCard.TextParam1 = "card 9";
         },
         3,
         {kOnMonster, kShown,
          "The Field card's effect is Triggered by your Monster! | Triggered Effect",
          kOppDestroyed},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 7500); }},
        {"681 meets the lower of the target's values",
         [](T& t) {
             t.Att(681_fx);
             // Against the DEF of 1000 the attacker wins by 500, though the target is in attack
             // position; against its ATK of 2000 it would lose.
             t.Def(3, 2000, 1000, 0);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 7500); }},
        {"the target's 349 defends better against the named Sub-Type",
         [](T& t) {
             t.Types(t.Att(), 0, 6);
             // p1 matches the attacker's Sub-Type 6, so p2 raises the target to 1000 + 1000 =
             // 2000, and 1500 falls short by 500.
             t.Def(3, 1000, 0, 0, 349_fx, {.p1 = 6, .p2 = 1000});
         },
         3,
         {kOnMonster, kShown, "Your opponent's monster's effect is activated! | Effect",
          kOwnDestroyed},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 7500); }},
        // The attack it takes away is the one the monster has, its earlier bonus included: an
        // attacker left at 500 would lose 500 Life Points, not 1000.
        {"26 takes the attacker's ATK for the turn and gives up its code",
         [](T& t) {
             // The attacker stands at 1500 - 500 = 1000. All of that is taken, so 0 meets 1000 and
             // 8000 - 1000 = 7000.
             t.Att().TurnAttackBonus = -500;
             t.Def(3, 1000, 0, 0, 26_fx);
         },
         3,
         {kOnMonster, kShown, "Your opponent activates this Monster's effect! | Effect Activation",
          kOwnDestroyed},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 7000);
             EXPECT_EQ(MonsterAt(2, 3).EffectCode, 0);
         }},
        {"26 acts once",
         [](T& t) {
             t.Att();
             // The zone's code is cleared after the card was placed, which is how the case before
             // leaves it. The target then fights with its plain 1000 and loses.
             t.Def(3, 1000, 0, 0, 26_fx).EffectCode = 0;
         },
         3,
         {kOnMonster, kShown, kOppDestroyed}},
        {"the target's 1489 takes a Fusion attacker's value",
         [](T& t) {
             t.Att();
             t.g.cards[900].SubKind = 2;
             // The value is added, not swapped in: 500 + 1500 = 2000 beats 1500 by 500.
             t.Def(3, 500, 0, 0, 1489_fx);
         },
         3,
         {kOnMonster, kShown, kOwnDestroyed},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 7500); }},
        {"the attacker's 1489 takes a Fusion target's value",
         [](T& t) {
             t.Att(1489_fx);
             // 1500 + 3000 = 4500 beats 3000 by 1500, so 8000 - 1500 = 6500. A value taken in
             // place of its own would only give a tie.
             t.Def(3, 3000, 0, 0);
             t.g.cards[903].SubKind = 12;
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 6500); }},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(PlayerAttackOutcomeTest, TheCounterKeepingMonsters) {
    constexpr const char* kOwnTriggered = "Your Monster's effect is triggered! | Triggered Effect";
    const Case cases[] = {
        {"896 spends a counter",
         [](T& t) {
             // 2000 DEF holds against 1500. The one counter is spent, from 1 to 0, and the
             // attacker keeps its zone.
             t.Att(896_fx).Counters = 1;
             t.Def(3, 0, 2000, 1);
         },
         3,
         {kOnMonster, kShown, kDefends, kOwnTriggered},
         [](T&) {
             EXPECT_EQ(MonsterAt(1, 1).CardNumber, 900);
             EXPECT_EQ(MonsterAt(1, 1).Counters, 0);
         }},
        {"896 without a counter is destroyed",
         [](T& t) {
             t.Att(896_fx);
             t.Def(3, 0, 2000, 1);
         },
         3,
         {kOnMonster, kShown, kDefends, kOwnTriggered},
         [](T&) { EXPECT_EQ(MonsterAt(1, 1).CardNumber, 0); }},
        {"the target's 1014 without a counter is destroyed",
         [](T& t) {
             // The roles are turned: the target has held against 1500, but with no counter its own
             // code costs it its zone.
             t.Att();
             t.Def(3, 0, 2000, 1, 1014_fx);
         },
         3,
         {kOnMonster, kShown, kDefends,
          "Your opponent's Monster's effect is triggered! | Triggered Effect"},
         [](T&) { EXPECT_EQ(MonsterAt(2, 3).CardNumber, 0); }},
        {"1230 without a counter is destroyed without a toss",
         [](T& t) {
             t.Att(1230_fx);
             t.Def(3, 0, 2000, 1);
         },
         3,
         {kOnMonster, kShown, kDefends, kOwnTriggered},
         [](T&) { EXPECT_EQ(MonsterAt(1, 1).CardNumber, 0); }},
        {"the counters act only after a battle against a defence-position monster",
         [](T& t) {
             // The attacker has no counter here either and still stays: the target is in attack
             // position, so the trigger box is not expected.
             t.Att(896_fx);
             t.Def(3, 1000, 0, 0);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         [](T&) { EXPECT_EQ(MonsterAt(1, 1).CardNumber, 900); }},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(PlayerAttackOutcomeTest, RemovalFromPlay) {
    const Case cases[] = {
        {"36: both leave for the Removed piles",
         [](T& t) {
             // 1500 beats 1000 by 500, so the damage is dealt as well as the removal. Only the
             // attacker's removal has a box of its own.
             t.Att(36_fx);
             t.Def(3, 1000, 0, 0);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed, kOwnRemoved},
         [](T& t) {
             EXPECT_EQ(t.Cards(RemovedPile(1)), std::vector<int>{900});
             EXPECT_EQ(t.Cards(RemovedPile(2)), std::vector<int>{903});
             EXPECT_EQ(t.d.OppLP, 7500);
         }},
        {"the target's 354 removes the attacker that loses to it",
         [](T& t) {
             t.Att();
             t.Def(3, 2000, 0, 0, 354_fx);
         },
         3,
         {kOnMonster, kShown, kOwnDestroyed},
         [](T& t) {
             EXPECT_EQ(t.Cards(RemovedPile(1)), std::vector<int>{900});
             // The empty Cemetery shows that losing to 354 sends the attacker to the Removed pile
             // instead, not to both.
             EXPECT_EQ(t.Cards(CemeteryPile(1)), std::vector<int>{});
             EXPECT_EQ(t.d.PlayerLP, 7500);
         }},
        {"510, Yes: both leave even when the defender holds",
         [](T& t) {
             t.Att(510_fx);
             t.Def(3, 0, 2000, 1);
             // The answer has to be ready before the attack, because the question comes up inside
             // it, ahead of the battle's result box.
             t.Yes();
         },
         3,
         {kOnMonster, kShown, kActivate, kDefends, kOwnRemoved, kOppRemoved},
         [](T&) {
             EXPECT_EQ(MonsterAt(1, 1).CardNumber, 0);
             EXPECT_EQ(MonsterAt(2, 3).CardNumber, 0);
         }},
        {"505 removes the monster it destroys and acts on it",
         [](T& t) {
             // The recorder moves no card, so 903 reaches the Removed pile through the attack's
             // own code; the line shows that 505 is called as well, with target zone 3.
             t.Att(505_fx);
             t.Def(3, 1000, 0, 0);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         [](T& t) { EXPECT_EQ(t.Cards(RemovedPile(2)), std::vector<int>{903}); },
         {"effect 1 505 1 3 900"}},
        {"the target's 551 beaten in defence takes the attacker along",
         [](T& t) {
             t.Att();
             t.Def(3, 0, 1000, 1, 551_fx);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed, kOwnRemoved},
         [](T& t) {
             EXPECT_EQ(t.Cards(RemovedPile(1)), std::vector<int>{900});
             EXPECT_EQ(t.Cards(RemovedPile(2)), std::vector<int>{903});
         }},
        {"722 in an equal battle sends both away",
         [](T& t) {
             t.Att(722_fx);
             t.Def(3, 1500, 0, 0);
         },
         3,
         {kOnMonster, kShown, kBoth},
         [](T& t) {
             EXPECT_EQ(t.Cards(RemovedPile(1)), std::vector<int>{900});
             EXPECT_EQ(t.Cards(RemovedPile(2)), std::vector<int>{903});
         }},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(PlayerAttackOutcomeTest, TheVictoryListsAndClosingCodes) {
    const Case cases[] = {
        {"756 is handed the beaten monster's ATK",
         [](T& t) {
             t.Att(756_fx);
             // The 1000 handed over is the target's ATK; its DEF of 700 and the battle difference
             // of 500 are other numbers, so neither can pass for it.
             t.Def(3, 1000, 700, 0);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         nullptr,
         {"effect 1 756 1 0 900 damage 1000"}},
        {"the card entries act for a winner that was removed from play",
         [](T& t) {
             t.Att(756_fx);
             // The target's 354 removes the winner, yet 756 is still called with position 1 and
             // card 900, the attacker's former zone and its number.
             t.Def(3, 1000, 700, 0, 354_fx);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed, kOwnRemoved},
         [](T& t) { EXPECT_EQ(t.Cards(RemovedPile(1)), std::vector<int>{900}); },
         {"effect 1 756 1 0 900 damage 1000"}},
        {"1473 is handed its card's value",
         [](T& t) {
             t.Att(1473_fx, {.p1 = 700});
             t.Def(3, 1000, 0, 0);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         nullptr,
         {"effect 1 1473 1 0 900 damage 700"}},
        {"a battle code of the monster's own is handed the loser's zone",
         [](T& t) {
             t.Att(59_fx);
             t.Def(3, 1000, 0, 0);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         [](T& t) { EXPECT_EQ(t.d.CurrentMTSlot, 0); },
         {"effect 1 59 1 3 900"}},
        {"an Equipment card grants its battle code",
         [](T& t) {
             t.Att();
             // The last argument ties the card in zone 5 to monster zone 1. Its code 555 is
             // recorded as 650, under the attacker's card 900 and not the Equipment's 950.
             t.PutNewMagicTrap(1, 5, 950, 555_fx, {}, kClassMagic, 6, 0, 1);
             t.Def(3, 1000, 0, 0);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         [](T& t) { EXPECT_EQ(t.d.CurrentMTSlot, 0); },
         {"effect 1 650 1 3 900"}},
        {"751 acts on a loser of the named Sub-Type",
         [](T& t) {
             t.Att(751_fx, {.p1 = 7});
             t.Types(t.Def(3, 1000, 0, 0), 0, 7);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         nullptr,
         {"effect 1 751 1 3 900"}},
        {"751 passes over another Sub-Type",
         [](T& t) {
             t.Att(751_fx, {.p1 = 7});
             t.Types(t.Def(3, 1000, 0, 0), 0, 6);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed}},
        // 1001 / 2 = 500.5 goes to 500; 1003 / 2 = 501.5 goes to 502.
        {"865 and 866 are handed half the noted base values",
         [](T& t) {
             t.Att(865_fx);
             // Halves go to the even neighbour. Cutting off would turn 501.5 into 501, and
             // rounding up would turn 500.5 into 501, so the two values together tell the three
             // ways apart.
             MonsterSlot& m = t.Def(3, 1001, 1003, 1);
             m.CurrentDefense = 900;
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         nullptr,
         {"effect 1 865 1 0 900 damage 500"}},
        {"866 in defence",
         [](T& t) {
             t.Att(866_fx);
             MonsterSlot& m = t.Def(3, 1001, 1003, 1);
             // Half of the current DEF of 900 would be 450; the expected 502 comes from the base
             // DEF of 1003.
             m.CurrentDefense = 900;
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         nullptr,
         {"effect 1 866 1 0 900 damage 502"}},
        {"the defender's list in an equal battle",
         [](T& t) {
             t.Att();
             // In a tie the target's list runs too: side 2, position 3 and card 903, with the
             // attacker's zone 1 as target and the 1500 ATK both share as damage.
             t.Def(3, 1500, 0, 0, 756_fx);
         },
         3,
         {kOnMonster, kShown, kBoth},
         nullptr,
         {"effect 2 756 3 1 903 damage 1500"}},
        {"the defender's list when it wins",
         [](T& t) {
             t.Att();
             // 2000 beats 1500 by 500, but the code is handed 1000, so this figure is not the
             // battle damage.
             t.Def(3, 2000, 0, 0, 1293_fx);
         },
         3,
         {kOnMonster, kShown, kOwnDestroyed},
         nullptr,
         {"effect 2 1293 3 0 903 damage 1000"}},
        {"399 counts the victories",
         [](T& t) {
             t.Att(399_fx, {.p2 = 2});
             t.Def(3, 1000, 0, 0);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         [](T&) { EXPECT_EQ(MonsterAt(1, 1).Param2, 3); }},
        {"345 pays for the victory with base ATK",
         [](T& t) {
             t.Att(345_fx, {.p1 = 500});
             t.Def(3, 1000, 0, 0);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         [](T&) { EXPECT_EQ(MonsterAt(1, 1).BaseAttack, 1000); }},
        {"778 learns the Level of the beaten monster",
         [](T& t) {
             // The case sets no Level; the 4 is what the placed card is defined with.
             t.Att(778_fx);
             t.Def(3, 1000, 0, 0);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         nullptr,
         {"effect 1 778 1 3 900 level 4"}},
        {"an End Phase marker is set on the winner",
         [](T& t) {
             t.Att(835_fx);
             t.Def(3, 1000, 0, 0);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         [](T&) { EXPECT_EQ(MonsterAt(1, 1).Param3, 1); }},
        {"the closing codes run for a defender that survives",
         [](T& t) {
             t.Att(358_fx);
             // 1500 beats 1000 DEF and the destroyed box is shown, but card 903 stays in its zone.
             // That box alone does not mean the monster has left, and 358 must act all the same.
             t.Def(3, 0, 1000, 1, 657_fx);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         [](T&) { EXPECT_EQ(MonsterAt(2, 3).CardNumber, 903); },
         {"effect 1 358 1 3 900"}},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(PlayerAttackOutcomeTest, AbsorbedMonstersShieldTheirHolder) {
    // The holder fights with the absorbed monster's printed values.
    const auto absorbed = [](T& t, int side, int holder, int attack) {
        // The absorbed card sits in Magic and Trap zone 2 with the class of a monster; the last
        // argument is the holder's monster zone.
        t.PutNewMagicTrap(side, 2, 960, 0, {}, kClassMonster, 0, 0, holder);
        // The attack passed in agrees with the holder's own ATK in each case, because it is the
        // value the holder fights with.
        t.g.cards[960].Attack = attack;
        t.g.cards[960].Defense = 1000;
    };
    const Case cases[] = {
        {"the target's 51 beaten in attack position: both lose the difference",
         [&](T& t) {
             t.Att();
             t.Def(3, 1000, 0, 0, 51_fx);
             // 1500 - 1000 = 500 is taken from both players. The absorbed card pays for the
             // rescue: zone 2 ends empty while 903 stays.
             absorbed(t, 2, 3, 1000);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed,
          "Your opponent's Card 903 shields itself with it's absorbed creature!  It is prevented "
          "from being destroyed, and you both lose 500 Life Points! | Card 903 Shield"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 7500);
             EXPECT_EQ(t.d.OppLP, 7500);
             EXPECT_EQ(MonsterAt(2, 3).CardNumber, 903);
             EXPECT_EQ(MagicTrapAt(2, 2).CardNumber, 0);
         }},
        {"the target's 151 beaten in defence",
         [&](T& t) {
             t.Att();
             t.Def(3, 0, 1000, 1, 151_fx);
             // In defence the box names no Life Points; the holder is saved at the cost of the
             // absorbed card.
             absorbed(t, 2, 3, 0);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed,
          "Your opponent's Card 903 shields itself with it's absorbed creature!  It is prevented "
          "from being destroyed! | Card 903 Shield"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(2, 3).CardNumber, 903);
             EXPECT_EQ(MagicTrapAt(2, 2).CardNumber, 0);
         }},
        {"the attacker's 151 beaten: the opponent loses the difference as well",
         [&](T& t) {
             t.Att(151_fx);
             t.Def(3, 2000, 0, 0);
             // The holder is now the attacker, on side 1: 2000 - 1500 = 500 for both. Here the
             // loss of the absorbed card gets a box of its own, unlike in the two cases above.
             absorbed(t, 1, 1, 1500);
         },
         3,
         {kOnMonster, kShown, kOwnDestroyed,
          "Your Card 900 shields itself with it's absorbed creature!  It is prevented from being "
          "destroyed, and you both lose 500 Life Points instead! | Card 900 Shield",
          "Your Equipped Monster is destroyed! | Effect"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 7500);
             EXPECT_EQ(t.d.OppLP, 7500);
             EXPECT_EQ(MonsterAt(1, 1).CardNumber, 900);
         }},
        {"51 without an absorbed monster is destroyed",
         [](T& t) {
             t.Att();
             t.Def(3, 1000, 0, 0, 51_fx);
         },
         3,
         {kOnMonster, kShown, kOppDestroyed},
         [](T&) { EXPECT_EQ(MonsterAt(2, 3).CardNumber, 0); }},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(PlayerAttackOutcomeTest, TheTargetsCodesAfterThePositionBlocks) {
    const Case cases[] = {
        {"514 rises to attack position",
         [](T& t) {
             t.Att();
             t.Def(3, 0, 2000, 1, 514_fx);
         },
         3,
         {kOnMonster, kShown, kDefends, kOppEffect},
         [](T&) { EXPECT_EQ(MonsterAt(2, 3).Position, 0); }},
        {"657 attacked face-down burns the player",
         [](T& t) {
             t.Att();
             // Two losses add up: the battle costs 2000 - 1500 = 500 and the code p1 = 300, so
             // 8000 - 800 = 7200. The last argument places the target face-down.
             t.Def(3, 0, 2000, 1, 657_fx, {.p1 = 300}, 1);
         },
         3,
         {kOnMonster, kShown, kDefends, kOppEffect},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 7200); }},
        {"582 acts before the battle and falls after it",
         [](T& t) {
             t.Att();
             // The target wins, 2000 against 1500, and still leaves. The recorder only writes its
             // line, so the fall comes from the attack's own code.
             t.Def(3, 2000, 0, 0, 582_fx);
         },
         3,
         {kOnMonster, kShown, kOwnDestroyed, kOppEffect},
         [](T&) { EXPECT_EQ(MonsterAt(2, 3).CardNumber, 0); },
         {"effect 2 582 3 1 903"}},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(PlayerAttackOutcomeTest, TheCodesAfterTheBattle) {
    constexpr const char* kOwnActivated = "Your Monster's effect is activated! | Effect";
    const Case cases[] = {
        {"1233: the opponent draws",
         [](T& t) {
             // p1 is the number of cards drawn: three are in the deck and two reach the hand.
             t.Att(1233_fx, {.p1 = 2});
             t.Def(3, 1000, 0, 0);
             t.DefinePlain(961);
             t.DefinePlain(962);
             t.DefinePlain(963);
             t.SetDeck(2, {961, 962, 963});
         },
         3,
         {kOnMonster, kShown, kOppDestroyed, "Your card's effect is triggered! | Triggered Effect"},
         [](T& t) { EXPECT_EQ(t.d.OppHandCount, 2); }},
        {"1233 does nothing after a direct attack",
         [](T& t) { t.Att(1233_fx, {.p1 = 2}); },
         0,
         {testing::kDirect, testing::kDirectly},
         [](T& t) { EXPECT_EQ(t.d.OppHandCount, 0); }},
        // Its zone code weakens the target in the battle, its card code once more after it.
        {"197 weakens a target that holds",
         [](T& t) {
             t.Att(197_fx, {.p1 = 300});
             // Two reductions of 300 make -600, though only the first names the amount in its box.
             // Falling short of 2000 DEF would cost 500, so 8000 shows that no battle damage was
             // dealt.
             t.Def(3, 0, 2000, 1);
         },
         3,
         {kOnMonster, kShown, "Your opponent's Card 903's attack is reduced by 300! | Effect",
          kOwnActivated},
         [](T& t) {
             EXPECT_EQ(MonsterAt(2, 3).TurnAttackBonus, -600);
             EXPECT_EQ(t.d.PlayerLP, 8000);
         }},
        {"387 sweeps the Magic and Trap cards and takes its attacker along",
         [](T& t) {
             // The attacker wins its battle, so the lost 500 is the code's own price p1: 8000 -
             // 500 = 7500.
             t.Att(387_fx, {.p1 = 500});
             t.Def(3, 1000, 0, 0);
             t.PutNewMagicTrap(1, 2, 950, 0, {}, kClassMagic, 6);
             t.PutNewMagicTrap(2, 4, 951, 0, {}, kClassTrap, 8, 1);
             t.DefinePlain(970);
             t.d.FieldCard.CardNo = 970;
             t.d.FieldCard.Owner = 1;
         },
         3,
         {kOnMonster, kShown, kOppDestroyed, kOwnActivated},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(2, 4).CardNumber, 0);
             EXPECT_EQ(t.d.FieldCard.CardNo, 0);
             EXPECT_EQ(MonsterAt(1, 1).CardNumber, 0);
             EXPECT_EQ(t.d.PlayerLP, 7500);
         }},
    };
    for (const Case& c : cases) Run(c);
}

// A duel decided in the middle of the attack stops it there: nothing more is shown or moved,
// and the battle state is left closed.
TEST_F(PlayerAttackOutcomeTest, ADuelDecidedMidwayStopsTheAttack) {
    Fresh(4);
    d.BattleFlag = 1;
    Att();
    // 1500 would beat 500 DEF at no cost to the player, so the 1000 Life Points have to be lost
    // through 709.
    Def(3, 0, 500, 1, 709_fx, {}, 1);
    d.PlayerLP = 1000;
    ui.RunCommand([] { PlayerMonsterAttack(1, {.slot = 3}); });
    EXPECT_TRUE(DuelIsOver());
    // The count of 0 puts the end of the duel before the face-down target is shown.
    EXPECT_EQ(CountBoxes("This is your opponent's Monster."), 0);
    // Both battle flags have to be cleared on the early way out too, not just at the normal end of
    // an attack.
    EXPECT_EQ(d.AttackResolving, 0);
    EXPECT_EQ(d.AttackDeclared, 0);
}

// The removing winner's 505 is the winner's: an answer that takes the attacker away as the
// defender goes and brings a copy of it into its zone leaves the copy as it came.
TEST_F(PlayerAttackOutcomeTest, A505WinnerThatLeftActsNotThroughTheCopyInItsZone) {
    Fresh(4);
    d.BattleFlag = 1;
    Att(505_fx, {.p2 = 500});
    Def(3, 1000, 0, 0);
    bool moved = false;
    // The watch steps in at the destroyed box, after the battle is decided and before 505 would
    // act.
    ui.SetBoxWatch([&](const platform::MessageBoxRecord& box) {
        // Acts once, and on this box alone. box.Text leaves out the title that the expected lines
        // carry after the bar.
        if (moved || box.Text != "Your opponent's Monster is destroyed!") return;
        SendMonsterToCemetery(kPlayer, 1);
        // The zone is emptied first, then refilled. The copy has the same number, 900, in the same
        // zone, so neither can tell it from the winner.
        PutMonster(kPlayer, 1, 900);
        moved = true;
    });
    // This test does not go through Run, so it empties the shared list itself.
    testing::gAttackEffects.clear();
    PlayerMonsterAttack(1, {.slot = 3});
    // The watch refers to the local variable moved, so it must be taken off before the test ends.
    ui.SetBoxWatch(nullptr);
    ASSERT_TRUE(moved);
    // An attacker that stayed would leave "effect 1 505 1 3 900", as in the earlier 505 case.
    EXPECT_EQ(testing::gAttackEffects, std::vector<std::string>{});
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 900);
}

// Sums of battle words stay within a 16-bit word.
TEST_F(PlayerAttackOutcomeTest, HugeBonusesAreKeptWithinTheirWord) {
    Fresh(4);
    d.BattleFlag = 1;
    Att();
    Def(3, 1000, 0, 0);
    // The text 903 picks out the target by part of its name, and p1 is a lift of 30000 for each of
    // the two cards.
    DefinePlain(960, "", 1351_fx, {.p1 = 30000, .text = "903"});
    DefinePlain(961, "", 1351_fx, {.p1 = 30000, .text = "903"});
    DefinePlain(962);
    // Apart in the hand, so that the second is looked at after the first was used.
    SetHand(2, {960, 962, 961});
    // The target's 32000 against 1500 costs 30500. From 32000 that leaves 1500, so the duel goes
    // on and the zone can still be checked.
    d.PlayerLP = 32000;
    PlayerMonsterAttack(1, {.slot = 3});
    // 30000 + 30000 = 60000 would not fit a signed 16-bit word, so the bonus stops at 32767.
    EXPECT_EQ(MonsterAt(2, 3).TurnAttackBonus, 32767);
    // Current ATK has a lower ceiling: 1000 + 32767 = 33767 ends at 32000.
    EXPECT_EQ(MonsterAt(2, 3).CurrentAttack, 32000);
}

}  // namespace
}  // namespace vantor
