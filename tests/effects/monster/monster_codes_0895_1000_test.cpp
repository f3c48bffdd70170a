// The monster effects of codes 895-1000: sacrifices for ATK, Cemetery removals, discards for
// damage and destruction, monsters given up for a named card, Magic counters, coins, summons from
// the deck, hand and Cemetery, mills and an ATK raise, both sides where both have an arm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "duel/field/field_actions.h"
#include "effects/monster/monster_arm_fixture.h"
#include "effects/play/pick_windows.h"
#include "state/game.h"
#include "state/summon_kinds.h"

namespace vantor {
namespace {

using testing::MonsterArmTest;
using T = MonsterArmTest;
using V = std::vector<int>;

// Checks monster effects by building a small board, setting off one effect and comparing the
// boxes, piles and slots that result. Most setups end with Activates; where a click on the field
// completes or starts the effect, the steps are stored in act so that they run once the board
// stands. Boxes must match in text and order, coin results are scripted with Tosses, and windows
// are worked by handlers registered under their form names. Several rows are near twins that
// differ in one number, so a changed limit usually touches both.
const std::string kAttackMode =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
    "Confirmation";
const std::string kHeads = "The coin toss is heads! | Coin Flip";
const std::string kTails = "The coin toss is tails! | Coin Flip";

int Card(T& t, int number, int cls, int subType = 0, int level = 4, int atk = 1000) {
    return t.Define(number, {.cls = cls, .atk = atk, .subType = subType, .level = level});
}
// The argument after the card's number is the Sub-Type here, then Level, then ATK: Beast(t, 780,
// 3, 7) has Sub-Type 3 and Level 7 and keeps ATK 1000.
int Beast(T& t, int number, int subType = 0, int level = 4, int atk = 1000) {
    return Card(t, number, kClassMonster, subType, level, atk);
}

// Confirms whatever card the discard window has current. The rows that use it have one card in
// hand, so the result does not depend on which card that is.
void DiscardShown(platform::Form& f) {
    static_cast<DiscardForm&>(f).Command3D3_Click();
}
void ChooseInCemetery(platform::Form& f) {
    static_cast<ShowDiscardForm&>(f).CloseButton_Click();
}
// Leaves a window without a choice. What that costs depends on the effect: 972 counts as used,
// while 994 has already lost its discard but stays unused.
void CloseUnchosen(platform::Form& f) {
    f.Unload();
}

TEST_F(MonsterArmTest, SacrificesRemovalsAndBattleAmounts) {
    Run({
        {"895 with no other face-up monster of its Sub-Type is refused",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 895_fx, {.p1 = 2, .p2 = 3, .p3 = 500});
             // Two near misses stand beside the source: 701 has Sub-Type 3 but lies face-down, and
             // 702 is face-up with Sub-Type 4. The source does not count for itself, and three
             // monsters at the end show that nothing was given up.
             t.PutMonster(kPlayer, 2, Beast(t, 701, 3), {.faceDown = 1});
             t.PutMonster(kPlayer, 3, Beast(t, 702, 4));
             t.Activates(kPlayer, 895_fx, 1, 1);
         },
         {"You don't have any legal targets on the Field. | Can't"},
         [](T&) { EXPECT_EQ(CountMonsters(kPlayer), 3); },
         1},
        {"895 gives up one, is asked for another and stops at No",
         [](T& t) {
             // The questions go up the zones: No spares 701 in zone 2, Yes gives up 702 in zone 3,
             // and the last No ends the round. One sacrifice adds Param3's 500 once, and
             // EffectUsed stays 0.
             t.Monster(kPlayer, 1, 700, 895_fx, {.p1 = 2, .p2 = 3, .p3 = 500});
             t.PutMonster(kPlayer, 2, Beast(t, 701, 3));
             t.PutMonster(kPlayer, 3, Beast(t, 702, 3));
             t.Activates(kPlayer, 895_fx, 1, 1);
         },
         {"Sacrifice this card? | Confirmation", "Sacrifice this card? | Confirmation",
          "Would you like to sacrifice another Monster? | Confirmation"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{702});
             EXPECT_EQ(MonsterAt(kPlayer, 1).TurnAttackBonus, 500);
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 0);
         },
         1,
         {platform::vbNo, platform::vbYes, platform::vbNo}},
        {"898 with Param2 3 and two monsters in the other Cemetery removes both",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 898_fx, {.p1 = kClassMonster, .p2 = 3});
             // Param2 asks for three cards but two of the class are there, and the effect settles
             // for those. Card 761 is a Magic card and stays in the Cemetery.
             t.SetCemetery(kOpponent, {Beast(t, 760), Beast(t, 762), Card(t, 761, kClassMagic)});
             t.Activates(kPlayer, 898_fx, 1);
         },
         {"Your Monster's effect is triggered! | Triggered Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{761});
             EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), (V{760, 762}));
             // The state used for picking must be back at 0 when the effect ends, so that nothing
             // of it is left for the next one.
             EXPECT_EQ(t.armed, 0);
             EXPECT_EQ(t.d.PickerSide, 0);
         },
         1,
         {},
         {{"ShowDiscardForm", &ChooseInCemetery}}},
        {"the computer's 898 without a card of the class shows nothing",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 898_fx, {.p1 = kClassMonster, .p2 = 3});
             // The one card there has the wrong class, so not even the trigger box may appear.
             t.SetCemetery(kPlayer, {Card(t, 761, kClassMagic)});
             t.Activates(kOpponent, 898_fx, 1);
         },
         {},
         [](T& t) { EXPECT_EQ(t.d.PlayerCemeteryCount, 1); }},
        {"945 with BattleDamage 0 still speaks, deals 0 and clears Param2",
         [](T& t) {
             // Param2 starts at 9 so that its reset to 0 can be seen. A damage of 0 leaves the
             // 8000 Life Points alone but stops neither the box nor the reset.
             t.Monster(kPlayer, 1, 700, 945_fx, {.p2 = 9});
             t.d.Battle.BattleDamage = 0;
             t.Activates(kPlayer, 945_fx, 1, 2);
         },
         {"Your Monster's effect is activated! | Triggered Effect"},
         [](T& t) {
             EXPECT_EQ(t.d.OppLP, 8000);
             EXPECT_EQ(MonsterAt(kPlayer, 1).Param2, 0);
         },
         1},
        {"the computer's 945 deals the battle's amount",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 945_fx);
             t.d.Battle.BattleDamage = 900;
             t.Activates(kOpponent, 945_fx, 1, 2);
         },
         {"Your opponent's Monster's effect is activated! | Triggered Effect"},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 7100); }},
        {"991 mills one card of the other deck",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 991_fx, {.p1 = 1});
             // The first number given to SetDeck is the top card, so one mill takes 760 and leaves
             // 761.
             t.SetDeck(kOpponent, {t.Plain(760), t.Plain(761)});
             t.Activates(kPlayer, 991_fx, 1);
         },
         {"Your Monster's effect is activated! | Effect",
          "This card is put into your opponent's Cemetery. | Effect"},
         [](T& t) { EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{760}); },
         1},
        {"the computer's 991 against an empty deck shows nothing",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 991_fx, {.p1 = 1});
             t.Activates(kOpponent, 991_fx, 1);
         },
         {},
         [](T& t) { EXPECT_EQ(t.d.PlayerCemeteryCount, 0); }},
        {"967 turns the monster face-down in defence and uses it up, silently",
         [](T& t) {
             t.Monster(kPlayer, 2, 700, 967_fx);
             t.Activates(kPlayer, 967_fx, 2, 2);
         },
         {},
         [](T&) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).FaceDown, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 2).Position, kDefencePosition);
             EXPECT_EQ(MonsterAt(kPlayer, 2).EffectUsed, 1);
         },
         1},
        {"1000 raises the attacker's modifier by Param1",
         [](T& t) {
             // The 600 goes into AttackModifier, not into the TurnAttackBonus that 895 raises, so
             // the two effects are checked in different fields.
             t.Monster(kOpponent, 1, 700, 1000_fx, {.p1 = 600});
             t.Activates(kOpponent, 1000_fx, 1);
         },
         {"Your opponent's Monster's effect is triggered! | Triggered Effect"},
         [](T&) { EXPECT_EQ(MonsterAt(kOpponent, 1).AttackModifier, 600); }},
    });
}

TEST_F(MonsterArmTest, DiscardsForDamageAndMagicTraps) {
    Run({
        {"the computer's 928 at Param2 + 1 Life Points waits",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 928_fx, {.p1 = 1, .p2 = 2900});
             t.SetHand(kOpponent, {t.Plain(780)});
             // The burn is 2900. At 2901 it would leave 1 Life Point, so the computer keeps its
             // card; the next row sits at exactly 2900, where it acts and the duel ends.
             t.d.PlayerLP = 2901;
             t.Activates(kOpponent, 928_fx, 1);
         },
         {},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 2901); }},
        {"the computer's 928 at Param2 discards and burns",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 928_fx, {.p1 = 1, .p2 = 2900});
             t.SetHand(kOpponent, {t.Plain(780)});
             t.d.PlayerLP = 2900;
             t.Activates(kOpponent, 928_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect Activation",
          "Your opponent discards this card. | Discard", "You have lost the duel! | End",
          "You've gained 0 Duel Points! | Duel Points"},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 0); }},
        {"928 discards through the window and burns",
         [](T& t) {
             // No such limit holds the player back: from 8000 the burn leaves 8000 - 2900 = 5100.
             // The source is also marked as having attacked, so both its effect and its attack are
             // spent.
             t.Monster(kPlayer, 1, 700, 928_fx, {.p1 = 1, .p2 = 2900});
             t.SetHand(kPlayer, {t.Plain(780)});
             t.Activates(kPlayer, 928_fx, 1, 1);
         },
         {},
         [](T& t) {
             EXPECT_EQ(t.d.OppLP, 5100);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{780});
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 1).AttackedThisTurn, 1);
         },
         1,
         {},
         {{"DiscardForm", &DiscardShown}}},
        {"the computer's 964 with two Magic cards against two Magic/Trap cards waits",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 964_fx, {.p1 = kClassMagic});
             // Two Magic cards in hand against two cards on the field are not enough; the next row
             // has three against the same two and acts.
             t.SetHand(kOpponent, {Card(t, 780, kClassMagic), Card(t, 781, kClassMagic)});
             t.PutMagicTrap(kPlayer, 1, Card(t, 770, kClassTrap));
             t.PutMagicTrap(kPlayer, 2, Card(t, 771, kClassTrap));
             t.Activates(kOpponent, 964_fx, 1);
         },
         {},
         [](T& t) { EXPECT_EQ(CountMagicTraps(kPlayer), 2); }},
        {"the computer's 964 with three destroys the highest Magic/Trap card",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 964_fx, {.p1 = kClassMagic});
             // Card 779 is first in hand but is passed over for 780, the first Magic card. On the
             // field the choice runs from the other end, so 771 in slot 2 goes and 770 in slot 1
             // stays.
             t.SetHand(kOpponent, {t.Plain(779), Card(t, 780, kClassMagic),
                                   Card(t, 781, kClassMagic), Card(t, 782, kClassMagic)});
             t.PutMagicTrap(kPlayer, 1, Card(t, 770, kClassTrap));
             t.PutMagicTrap(kPlayer, 2, Card(t, 771, kClassTrap));
             t.Activates(kOpponent, 964_fx, 1);
         },
         {"Your opponent activates this Monster's effect! | Effect Activation",
          "Your opponent discards this card. | Effect",
          "Your opponent chooses this card of yours. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{780});
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{771});
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
         }},
        {"964 arms the click on an opposing Magic/Trap card",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 964_fx, {.p1 = kClassMagic});
             t.SetHand(kPlayer, {Card(t, 780, kClassMagic)});
             t.PutMagicTrap(kOpponent, 1, Card(t, 770, kClassTrap));
             t.Activates(kPlayer, 964_fx, 1, 1);
         },
         {"Choose a Magic or Trap card on your opponent's Field. | Choose"},
         [](T& t) {
             EXPECT_EQ(t.armed, 964_fx);
             // The class from Param1 is kept in the shared PickResult2 beside the armed code, and
             // both must be in place before control returns to the field.
             EXPECT_EQ(game().effects.PickResult2, kClassMagic);
         },
         1},
    });
}

TEST_F(MonsterArmTest, GiveUpForANamedCard) {
    Run({
        {"952 may give up a face-down monster, then takes the hand copy",
         [](T& t) {
             // Plain(790) defines the card and yields its number for Param2, so the hand and deck
             // below can use the bare number. Each holds a copy; the one in hand is offered first,
             // and the Yes leaves the deck untouched. The source's own zone is then free for 790.
             t.Monster(kPlayer, 1, 700, 952_fx, {.p1 = 2, .p2 = t.Plain(790)});
             t.PutMonster(kPlayer, 3, t.Plain(701), {.faceDown = 1});
             t.SetHand(kPlayer, {790});
             t.SetDeck(kPlayer, {790});
             t.Activates(kPlayer, 952_fx, 1, 1);
         },
         {"Would you like to sacrifice this Monster? | Confirmation",
          "Special Summon this card from your hand? | Confirmation", kAttackMode},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (V{700, 701}));
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 790);
             EXPECT_EQ(t.d.PlayerHandCount, 0);
             EXPECT_EQ(t.d.PlayerDeckCount, 1);
         },
         1,
         {platform::vbYes, platform::vbYes, platform::vbYes}},
        {"the computer's 952 takes the deck copy though the hand holds one",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 952_fx, {.p1 = 2, .p2 = t.Plain(790)});
             t.Monster(kOpponent, 2, 701, 0);
             t.SetHand(kOpponent, {790});
             // The same two copies lead to the other choice: the computer takes the one in the
             // deck and its hand keeps 790. With 791 on top, the copy has to be searched for, not
             // drawn.
             t.SetDeck(kOpponent, {t.Plain(791), 790});
             t.Activates(kOpponent, 952_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect",
          "Your opponent sacrifices this card! | Effect",
          "Your opponent Special Summons this card from his or her deck! | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (V{700, 701}));
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 790);
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), V{790});
             EXPECT_EQ(t.Cards(DeckPile(kOpponent)), V{791});
         }},
    });
}

TEST_F(MonsterArmTest, MagicCounters) {
    // The click completes the player's effect on the opposing monster.
    const auto countersAgainst = [](T& t, int atk) {
        t.d.Phase = Phase::Main1;
        t.Monster(kPlayer, 1, 700, 963_fx, {.p1 = 700});
        MonsterAt(kPlayer, 1).MagicCounters = 3;
        t.Monster(kOpponent, 2, 760, 0, {}, atk);
        // Two steps are needed here: the first call arms the choice of a target, and the click on
        // zone 2 then pays the counters and destroys the monster. In the other order the click
        // would find no effect armed.
        t.act = [] {
            MonsterEffect(kPlayer, 963_fx, 1, 1, 700);
            OppMonsterClick(2);
        };
    };
    // The cost is the ATK divided by Param1's 700, rounded: 1400 gives 2, 1050 gives 1.5 and 1750
    // gives 2.5, and both halves go to the even 2. Rounding halves up would charge 3 for 1750 and
    // leave none of the 3 counters instead of 1.
    const auto spendsTwo = [](T& t) {
        EXPECT_EQ(MonsterAt(kPlayer, 1).MagicCounters, 1);
        EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 0);
        EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 0);
    };
    Run({
        {"963 against ATK 1400 spends 2",
         [=](T& t) { countersAgainst(t, 1400); },
         {"Choose a target. | Choose"},
         spendsTwo,
         1},
        {"963 against ATK 1050 spends 2 (a tie goes to the even)",
         [=](T& t) { countersAgainst(t, 1050); },
         {"Choose a target. | Choose"},
         spendsTwo,
         1},
        {"963 against ATK 1750 spends 2 (a tie goes to the even)",
         [=](T& t) { countersAgainst(t, 1750); },
         {"Choose a target. | Choose"},
         spendsTwo,
         1},
        {"the computer's 963 with 2 counters against ATK 1500 announces and does nothing more",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 963_fx, {.p1 = 700});
             // Two counters at 700 cover 1400, which is 100 short of the victim's ATK. The box
             // comes before the effect gives up, so it is shown while the counters, the victim and
             // the used flag stay as they were.
             MonsterAt(kOpponent, 1).MagicCounters = 2;
             t.Monster(kPlayer, 2, 760, 0, {}, 1500);
             t.Activates(kOpponent, 963_fx, 1, 2);
         },
         {"Your opponent activates this Monster's effect! | Effect Activation"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).MagicCounters, 2);
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 760);
             EXPECT_EQ(t.d.MonsterEffects.OppEffectUsedFlag, 0);
         }},
        {"the computer's 963 against ATK 1400 spends 2 and destroys",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 963_fx, {.p1 = 700});
             // 1400 / 700 = 2, so one of the three counters is left. The flag is set to -1, not 1,
             // and a comparison with 1 would fail.
             MonsterAt(kOpponent, 1).MagicCounters = 3;
             t.Monster(kPlayer, 2, 760, 0, {}, 1400);
             t.Activates(kOpponent, 963_fx, 1, 2);
         },
         {"Your opponent activates this Monster's effect! | Effect Activation",
          "Your opponent chooses this Monster of yours. | Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).MagicCounters, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
             EXPECT_EQ(t.d.MonsterEffects.OppEffectUsedFlag, -1);
         }},
    });
}

TEST_F(MonsterArmTest, EquipAndCoins) {
    Run({
        {"965 asks about the opposing monsters, face-down by the back, and destroys the Yes",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 965_fx);
             // A face-down monster is offered like a face-up one, named by its slot. The No spares
             // it and the Yes destroys 761 in slot 4.
             t.Monster(kOpponent, 2, 760, 0, {}, 1000, 1000, 1);
             t.Monster(kOpponent, 4, 761, 0);
             t.Activates(kPlayer, 965_fx, 1);
         },
         {"Your Monster's effect is triggered! | Triggered Effect",
          "Choose this card of your opponent's? (Slot 2) | Confirmation",
          "Choose this card of your opponent's? (Slot 4) | Confirmation"},
         [](T&) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 760);
             EXPECT_EQ(MonsterAt(kOpponent, 4).CardNumber, 0);
         },
         1,
         {platform::vbNo, platform::vbYes}},
        {"the computer's 965, equipped by the player's click, destroys the player's lowest monster",
         [](T& t) {
             t.d.Phase = Phase::Main1;
             t.SetHand(kPlayer,
                       {t.Define(300, {.cls = kClassMagic, .effect = 250_fx, .subKind = 5})});
             // These lines bring card 300, at hand position 1, to the point in its play where a
             // monster has to be chosen. They come after SetHand because they refer to that
             // position.
             t.d.CurrentIndex = 1;
             t.d.PlaySource = 1;
             HoldPlayedCard(1);
             t.Monster(kOpponent, 2, 700, 965_fx);
             t.Monster(kPlayer, 3, 760, 0);
             t.Monster(kPlayer, 4, 761, 0);
             t.act = [&t] {
                 // Arming the code by hand makes the click on zone 2 complete the equip. Its own
                 // box comes first, then the trigger of 965, then the victim, 760 in the lower
                 // zone. The row carries the 1 because the player is acting, though the effect is
                 // the computer's.
                 t.d.PendingEffect.ArmedCode = 250_fx;
                 OppMonsterClick(2);
             };
         },
         {"Your opponent's Card 700 monster is powered down! | Effect",
          "Your opponent's Monster's effect is triggered! | Triggered Effect",
          "Your opponent chooses this card of yours. | Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 761);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{760});
         },
         1},
        {"971 with two heads and only its source destroys the source and is used up",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 971_fx, {.p1 = 2});
             // Two heads allow more than the field offers: the source is the one monster there, so
             // a single question is expected and the Yes destroys it.
             t.Tosses({true, true});
             t.Activates(kPlayer, 971_fx, 1, 1);
         },
         {kHeads, kHeads, "Choose this card? (Your slot 1) | Confirmation"},
         [](T& t) { EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{700}); },
         1,
         {platform::vbYes}},
        {"the computer's 971 hits its own monsters only when the player's can't be targeted",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 971_fx, {.p1 = 2});
             // Sub-Type 5 keeps 701 outside the shield, which makes it the one legal target on
             // either side, face-down or not. The single head among the two tosses destroys one
             // monster.
             t.PutMonster(kOpponent, 3, Beast(t, 701, 5), {.faceDown = 1});
             // A face-up 405 shields every monster of Sub-Type 0, the source's too.
             t.PutMonster(kPlayer, 2, t.Define(760, {.effect = 405_fx, .subKind = 1}));
             t.Tosses({true, false});
             t.Activates(kOpponent, 971_fx, 1);
         },
         {"Your opponent activates this Monster's effect! | Effect Activation", kHeads, kTails,
          "Your opponent chooses this card on your opponent's Field. | Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 760);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{701});
         }},
    });
}

TEST_F(MonsterArmTest, SummonsFromDeckHandAndCemetery) {
    Run({
        {"969 sends itself and stops when the deck holds no legal monster",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 969_fx, {.p1 = 2, .p2 = 3, .p3 = 6});
             // Card 780 has the Sub-Type 6 of Param3, but its Level is 4 against Param2's 3. The
             // source is paid before the deck is searched, so a failed search does not bring it
             // back.
             t.SetDeck(kPlayer, {Beast(t, 780, 6, 4)});
             t.Activates(kPlayer, 969_fx, 1, 1);
         },
         {"You have no legal cards in your deck. | Can't"},
         [](T& t) { EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{700}); },
         1},
        {"972 is used though its window closed without a summon",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 972_fx, {.p2 = 1});
             t.SetHand(kPlayer, {Beast(t, 780, 1)});
             t.Activates(kPlayer, 972_fx, 1, 1);
         },
         {},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
             EXPECT_EQ(t.d.PlayerHandCount, 1);
             EXPECT_EQ(t.armed, 0);
         },
         1,
         {},
         {{"frmHand", &CloseUnchosen}}},
        {"972 with five monsters is refused before its window",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 972_fx, {.p2 = 1});
             // Four more monsters join the source, so no zone is free. The refusal has to come
             // before the window, because once that opens 972 counts as used even without a
             // summon.
             for (int z = 2; z <= 5; ++z) t.Monster(kPlayer, z, 700 + z, 0);
             t.SetHand(kPlayer, {Beast(t, 780, 1)});
             t.Activates(kPlayer, 972_fx, 1, 1);
         },
         {"You can't activate that effect. | Can't"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerHandCount, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 0);
         },
         1},
        {"the computer's 972 takes the highest hand position",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 972_fx, {.p2 = 1});
             // Positions 1 and 3 have Param2's Sub-Type and the later one is taken. Zone 1 holds
             // the source, so 782 lands in zone 2.
             t.SetHand(kOpponent, {Beast(t, 780, 1), t.Plain(781), Beast(t, 782, 1)});
             t.Activates(kOpponent, 972_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect",
          "Your opponent Special Summons this card. | Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 782);
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
         }},
        {"the computer's 994 ignores Level 3 in its Cemetery",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 994_fx, {.p2 = 3});
             t.SetHand(kOpponent, {Beast(t, 780, 3, 7)});
             // Both Cemetery monsters lie below the discard's Level 7, but the computer passes
             // over Level 3 and summons 782 with Level 4. The discard then lies behind the one
             // left: 781, 780. The player has no such floor, as the last 994 row brings back Level
             // 3.
             t.SetCemetery(kOpponent, {Beast(t, 781, 3, 3), Beast(t, 782, 3, 4)});
             t.Activates(kOpponent, 994_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect Activation",
          "Your opponent discards this card. | Discard",
          "Your opponent Special Summons this card! | Special Summon"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 782);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (V{781, 780}));
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
         }},
        {"994 with five monsters is refused before any cost",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 994_fx, {.p2 = 3});
             for (int z = 2; z <= 5; ++z) t.Monster(kPlayer, z, 700 + z, 0);
             t.SetHand(kPlayer, {Beast(t, 780, 3, 7)});
             t.SetCemetery(kPlayer, {Beast(t, 781, 3, 3)});
             t.Activates(kPlayer, 994_fx, 1, 1);
         },
         {"You can't activate that effect. | Can't"},
         [](T& t) { EXPECT_EQ(t.d.PlayerHandCount, 1); },
         1},
        {"994 whose Cemetery window closes unchosen summons nothing",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 994_fx, {.p2 = 3});
             t.SetHand(kPlayer, {Beast(t, 780, 3, 7)});
             t.SetCemetery(kPlayer, {Beast(t, 781, 3, 3)});
             t.Activates(kPlayer, 994_fx, 1, 1);
         },
         {},
         [](T& t) {
             // The discard is paid before the Cemetery window opens, so 780 is gone and lies
             // behind 781. Without a summon the effect is not marked as used.
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (V{781, 780}));
             EXPECT_EQ(CountMonsters(kPlayer), 1);
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 0);
             EXPECT_EQ(t.armed, 0);
         },
         1,
         {},
         {{"DiscardForm", &DiscardShown}, {"ShowDiscardForm", &CloseUnchosen}}},
        {"994 brings back the lower Level",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 994_fx, {.p2 = 3});
             // With both windows confirmed the two cards change places: 780 goes from the hand to
             // the Cemetery, and 781 from there to zone 2.
             t.SetHand(kPlayer, {Beast(t, 780, 3, 7)});
             t.SetCemetery(kPlayer, {Beast(t, 781, 3, 3)});
             t.Activates(kPlayer, 994_fx, 1, 1);
         },
         {kAttackMode},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 781);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{780});
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
         },
         1,
         {platform::vbYes},
         {{"DiscardForm", &DiscardShown}, {"ShowDiscardForm", &ChooseInCemetery}}},
        {"the computer's 999 takes the player's lowest weaker monster",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 999_fx, {.p1 = 1}, 1500);
             MonsterAt(kOpponent, 1).CurrentAttack = 1500;
             t.SetHand(kOpponent, {t.Plain(780)});
             // Weaker means strictly below the source's 1500: 760 with the same 1500 stays
             // although its zone is lower, and 761 with 1400 in zone 3 is taken.
             t.Monster(kPlayer, 1, 760, 0, {}, 1500);
             t.Monster(kPlayer, 3, 761, 0, {}, 1400);
             t.Activates(kOpponent, 999_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect Activation",
          "Your opponent chooses this card of yours. | Effect",
          "Your opponent discards this card. | Discard"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 760);
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
         }},
    });
}

}  // namespace
}  // namespace vantor
