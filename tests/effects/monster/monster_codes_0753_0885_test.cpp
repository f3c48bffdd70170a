// The monster effects of codes 753-885: the Field card's sweep, named sacrifices, discards that
// clear or destroy, monsters given up for hand cards, battle amounts, and Cemetery summons, both
// sides where both have an arm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/zones.h"
#include "effects/monster/monster_arm_fixture.h"
#include "effects/play/pick_windows.h"
#include "state/game.h"
#include "state/summon_kinds.h"

namespace vantor {
namespace {

using testing::MonsterArmTest;
using T = MonsterArmTest;
using V = std::vector<int>;

// Runs monster effects through a test fixture and checks both what the player is shown and how the
// board ends up. Each row handed to Run builds a board and ends its setup with one activation,
// then gives the message boxes expected, in order, and the checks on piles, zones and armed state.
// Rows may add the answers to those boxes and handlers that work a window under its form name. An
// empty box list is a claim too: the effect must stay silent.
const std::string kAttackMode =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
    "Confirmation";

int Trap(T& t, int number) {
    return t.Define(number, {.cls = kClassTrap});
}
// A plain monster of the hand or a pile with the given numbers.
int Beast(T& t, int number, int atk, int mainType = 0, int level = 4) {
    // The argument after ATK is the Main-Type and the Level comes last, so Beast(t, 780, 1000, 4)
    // has ATK 1000 and Main-Type 4 and keeps the default Level.
    return t.Define(number, {.atk = atk, .mainType = mainType, .level = level});
}

// Acts for the user at the discard window. It selects nothing first, so the card given up is the
// one the window has current when the button is pressed. The cast is unchecked, so register this
// under the name DiscardForm and no other.
void DiscardShown(platform::Form& f) {
    static_cast<DiscardForm&>(f).Command3D3_Click();
}
void ChooseInCemetery(platform::Form& f) {
    static_cast<ShowDiscardForm&>(f).CloseButton_Click();
}
// Leaves without pressing the window's button, so the effect gets control back with no choice
// made.
void CloseUnchosen(platform::Form& f) {
    f.Unload();
}

// Rows for 753 and 754, whose costs are cards named by number in the parameters. The 1 after a
// row's checks stands where the player acts and is left out for the computer; answers follow it,
// in box order.
TEST_F(MonsterArmTest, FieldCardSweepAndNamedSacrifices) {
    Run({
        {"753 with a Field card that stands for the named one sends it first and keeps the source",
         [](T& t) {
             // Card 791 is not the 790 that Param1 names, but it carries 790 as its RulesName and
             // must pass for it. Owner 1 is the player, 0 the computer.
             t.DefinePlain(791).RulesName = 790;
             t.d.FieldCard.CardNo = 791;
             t.d.FieldCard.Owner = 1;
             t.Monster(kPlayer, 2, 700, 753_fx, {.p1 = 790});
             t.Monster(kPlayer, 4, 701, 0);
             t.Monster(kOpponent, 1, 760, 0);
             t.PutMagicTrap(kOpponent, 3, Trap(t, 770), {.faceDown = 1});
             t.Activates(kPlayer, 753_fx, 2, 2);
         },
         {},
         [](T& t) {
             EXPECT_EQ(t.d.FieldCard.CardNo, 0);
             // The order matters: the Field card 791 arrives before the swept monster 701. The
             // extra parentheses keep the comma inside the braces from splitting the macro's
             // arguments.
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (V{791, 701}));
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (V{760, 770}));
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 700);
         },
         1},
        {"the computer's 753 under the player's Field card is refused aloud",
         [](T& t) {
             // The name matches Param1 here, so the Owner is what fails: the card is the player's
             // while the computer acts. The refusal comes before the sweep, and 760 stays.
             t.d.FieldCard.CardNo = t.Define(790, {.cls = kClassMagic});
             t.d.FieldCard.Owner = 1;
             t.Monster(kOpponent, 1, 700, 753_fx, {.p1 = 790});
             t.Monster(kPlayer, 1, 760, 0);
             t.Activates(kOpponent, 753_fx, 1);
         },
         {"You can't activate that effect. | Can't"},
         [](T&) { EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 760); }},
        {"754 holding both named cards asks zone by zone; a Yes to B destroys a Magic/Trap card",
         [](T& t) {
             // Param1 is card A and Param2 card B. Three No answers do not end the asking; the
             // fourth answer, Yes, gives up 702, and the fifth accepts the card in slot 4.
             t.Monster(kPlayer, 1, 700, 754_fx, {.p1 = 701, .p2 = 702});
             t.Monster(kPlayer, 2, 701, 0);
             t.Monster(kPlayer, 3, 702, 0);
             t.Monster(kOpponent, 1, 760, 0);
             t.PutMagicTrap(kOpponent, 4, Trap(t, 770), {.faceDown = 1});
             t.Activates(kPlayer, 754_fx, 1, 1);
         },
         {"Sacrifice this card? | Confirmation", "Sacrifice this card? | Confirmation",
          "Sacrifice this card? | Confirmation", "Sacrifice this card? | Confirmation",
          "Destroy this Magic/Trap card? (Opponent's Slot 4) | Confirmation"},
         [](T& t) {
             // A single number in braces makes a list with that one card, not 702 zeros. With B
             // paid instead of A, a Magic/Trap card is destroyed and the opposing monster 760
             // lives.
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{702});
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{770});
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 760);
         },
         1,
         {platform::vbNo, platform::vbNo, platform::vbNo, platform::vbYes, platform::vbYes}},
        {"754 whose only opposing monster can't be targeted offers card A nothing: refused",
         [](T& t) {
             // Card A could be paid, but it buys an opposing monster and the one on the field is
             // shielded by its own 405. The refusal has to come before the payment, so 701 stays.
             t.Monster(kPlayer, 1, 700, 754_fx, {.p1 = 701, .p2 = 702});
             t.Monster(kPlayer, 2, 701, 0);
             // A face-up 405 shields the monsters of its Sub-Type from targeting.
             t.Monster(kOpponent, 3, 760, 405_fx);
             t.Activates(kPlayer, 754_fx, 1, 1);
         },
         {"You don't have the required Monster(s) on the Field. | Can't"},
         [](T& t) { EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 701); },
         1},
        {"the computer's 754 gives up card A and destroys the player's lowest monster",
         [](T& t) {
             // Both player monsters have the same default numbers, so the zone decides: 760 in
             // zone 2 goes, 761 in zone 4 stays. The computer pays first and chooses its victim
             // afterwards.
             t.Monster(kOpponent, 1, 700, 754_fx, {.p1 = 701, .p2 = 702});
             t.Monster(kOpponent, 2, 701, 0);
             t.Monster(kPlayer, 2, 760, 0);
             t.Monster(kPlayer, 4, 761, 0);
             t.Activates(kOpponent, 754_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect Activation",
          "Your opponent sacrifices this card! | Sacrifice",
          "Your opponent chooses this card of yours. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{701});
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{760});
             EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 761);
         }},
    });
}

TEST_F(MonsterArmTest, DiscardsThatClearOrDestroy) {
    Run({
        {"783 without opposing Magic/Trap cards is refused, the Field card untouched",
         [](T& t) {
             // The hand holds a monster of Main-Type 4, as Param2 asks, so the cost could be met.
             // What is missing is a target: the computer's Field card does not count as one.
             t.Monster(kPlayer, 1, 700, 783_fx, {.p1 = 1, .p2 = 4});
             t.SetHand(kPlayer, {Beast(t, 780, 1000, 4)});
             t.d.FieldCard.CardNo = t.Define(790, {.cls = kClassMagic});
             t.d.FieldCard.Owner = 0;
             t.Activates(kPlayer, 783_fx, 1, 1);
         },
         {"You can't activate that effect. | Can't"},
         [](T& t) {
             EXPECT_EQ(t.d.FieldCard.CardNo, 790);
             EXPECT_EQ(t.d.PlayerHandCount, 1);
         },
         1},
        {"783 discards the Main-Type monster and returns every opposing Magic/Trap card",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 783_fx, {.p1 = 1, .p2 = 4});
             t.SetHand(kPlayer, {Beast(t, 780, 1000, 4)});
             t.PutMagicTrap(kOpponent, 1, Trap(t, 770));
             // Slots 1 and 5, one face-up and one face-down, cover both ends of the row. The cards
             // return in slot order, so the hand reads 770, 771.
             t.PutMagicTrap(kOpponent, 5, Trap(t, 771), {.faceDown = 1});
             t.d.FieldCard.CardNo = t.Define(790, {.cls = kClassMagic});
             t.d.FieldCard.Owner = 0;
             t.Activates(kPlayer, 783_fx, 1, 1);
         },
         {},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{780});
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (V{770, 771}));
             EXPECT_EQ(t.d.FieldCard.CardNo, 790);
             EXPECT_EQ(t.armed, 0);
         },
         1,
         {},
         {{"DiscardForm", &DiscardShown}}},
        {"the computer's 786 under its own Field card discards and destroys every player monster",
         [](T& t) {
             t.d.FieldCard.CardNo = t.Define(790, {.cls = kClassMagic});
             t.d.FieldCard.Owner = 0;
             t.Monster(kOpponent, 1, 700, 786_fx, {.p1 = 790, .p3 = 5});
             // Param3 is the Main-Type to discard. Card 780 comes first but has Main-Type 1; 781
             // has 5 and is taken although it is a Magic card, so the class plays no part in this
             // cost.
             t.SetHand(kOpponent,
                       {Beast(t, 780, 100, 1), t.Define(781, {.cls = kClassMagic, .mainType = 5})});
             t.Monster(kPlayer, 1, 760, 0);
             t.Monster(kPlayer, 3, 761, 0);
             t.Activates(kOpponent, 786_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect Activation",
          "Your opponent discards this card. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{781});
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (V{760, 761}));
         }},
        {"786 under the computer's Field card is refused as written",
         [](T& t) {
             // The name, the hand card and a target are in order; the Owner alone is wrong, as 0
             // is the computer and the player acts.
             t.d.FieldCard.CardNo = t.Define(790, {.cls = kClassMagic});
             t.d.FieldCard.Owner = 0;
             t.Monster(kPlayer, 1, 700, 786_fx, {.p1 = 790, .p3 = 5});
             t.SetHand(kPlayer, {Beast(t, 780, 100, 5)});
             t.Monster(kOpponent, 1, 760, 0);
             t.Activates(kPlayer, 786_fx, 1, 1);
         },
         {"You can't activate effect. | Can't"},
         [](T&) { EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 760); },
         1},
        {"843 against face-down monsters only does nothing and shows nothing",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 843_fx);
             t.SetHand(kPlayer, {Beast(t, 780, 3000)});
             // The 500 after the empty parameters is the ATK and the last 1 means face-down. The
             // hand's 3000 would reach it, but a face-down monster is no candidate, and no refusal
             // is shown either.
             t.Monster(kOpponent, 2, 760, 0, {}, 500, 500, 1);
             t.Activates(kPlayer, 843_fx, 1, 1);
         },
         {},
         [](T& t) { EXPECT_EQ(t.d.PlayerHandCount, 1); },
         1},
        {"843 asks each monster once per hand card that reaches it, then the discard",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 843_fx);
             // Monster 760 at 1500 is reached by both hand cards, since equal is enough, so it is
             // asked about twice; 761 at 1800 is reached by the 2000 alone, so once. After the Yes
             // to 761 just one discard question follows, because 780 falls short.
             t.SetHand(kPlayer, {Beast(t, 780, 1500), Beast(t, 781, 2000)});
             t.Monster(kOpponent, 2, 760, 0, {}, 1500);
             t.Monster(kOpponent, 3, 761, 0, {}, 1800);
             t.Activates(kPlayer, 843_fx, 1, 1);
         },
         {"Choose this Monster? | Confirmation", "Choose this Monster? | Confirmation",
          "Choose this Monster? | Confirmation", "Discard this card? | Comfirmation"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{781});
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{761});
         },
         1,
         {platform::vbNo, platform::vbNo, platform::vbYes, platform::vbYes}},
        {"the computer's 843 discards nothing for a victim grown past its hand at the choice",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 843_fx);
             t.SetHand(kOpponent, {Beast(t, 780, 1600)});
             t.Monster(kPlayer, 1, 760, 0, {}, 1500);
             // Where it is shown as chosen, the victim grows past every hand monster.
             t.ui.SetBoxWatch([done = false](const platform::MessageBoxRecord& box) mutable {
                 if (done || box.Text.find("chooses this Monster") == std::string::npos) return;
                 done = true;
                 MonsterSlot& m = MonsterAt(kPlayer, 1);
                 // The bonus and the current value rise together so that they agree: 1500 + 1500 =
                 // 3000, out of reach for the 1600 in hand.
                 m.TurnAttackBonus += 1500;
                 m.CurrentAttack += 1500;
             });
             t.Activates(kOpponent, 843_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect",
          "Your opponent chooses this Monster of yours. | Effect"},
         [](T& t) {
             t.ui.SetBoxWatch(nullptr);
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), V{780});
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 760);
         }},
        {"the computer's 844 destroys every face-up monster up to the discard's ATK, equal too",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 844_fx);
             // The discard is 781 with 1600. It reaches 760 at exactly 1600 and 761 at 1200, falls
             // short of 763 at 1700 and passes over the face-down 762. The discard box is expected
             // twice, though 781 alone goes to the Cemetery.
             t.SetHand(kOpponent, {Beast(t, 780, 1000), Beast(t, 781, 1600)});
             t.Monster(kPlayer, 1, 760, 0, {}, 1600);
             t.Monster(kPlayer, 2, 761, 0, {}, 1200);
             t.Monster(kPlayer, 3, 762, 0, {}, 100, 100, 1);
             t.Monster(kPlayer, 4, 763, 0, {}, 1700);
             t.Activates(kOpponent, 844_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect Activation",
          "Your opponent discards this card. | Effect",
          "Your opponent discards this card. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{781});
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (V{760, 761}));
             EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 762);
             EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 763);
         }},
    });
}

// Rows for 846 and 881, which trade the source for the hand card named in Param1. The new monster
// takes the zone the source leaves. The computer is not asked for a position: 846 gives attack,
// 881 defence.
TEST_F(MonsterArmTest, GiveUpForAHandCard) {
    Run({
        {"846 takes the higher hand copy and asks the position",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 846_fx, {.p1 = 45});
             // The two copies of 45 stand on either side of 780, so the order left behind tells
             // which one went: 45, 780 means the last was taken, while 780, 45 would mean the
             // first.
             t.SetHand(kPlayer, {t.Plain(45), t.Plain(780), 45});
             t.Activates(kPlayer, 846_fx, 1, 1);
         },
         {kAttackMode},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), (V{45, 780}));
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 45);
             EXPECT_EQ(MonsterAt(kPlayer, 1).Position, kDefencePosition);
             EXPECT_EQ(MonsterAt(kPlayer, 1).SummonKind, kSummonByEffect);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{700});
         },
         1,
         {platform::vbNo}},
        {"the computer's 881 takes the higher copy in defence",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 881_fx, {.p1 = 45});
             t.SetHand(kOpponent, {t.Plain(45), 45, t.Plain(780)});
             t.Activates(kOpponent, 881_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (V{45, 780}));
             EXPECT_EQ(MonsterAt(kOpponent, 1).Position, kDefencePosition);
         }},
        {"the computer's 846 in attack",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 846_fx, {.p1 = 45});
             t.SetHand(kOpponent, {t.Plain(45)});
             t.Activates(kOpponent, 846_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect"},
         [](T&) { EXPECT_EQ(MonsterAt(kOpponent, 1).Position, kAttackPosition); }},
        {"881 without the card is refused in its own words",
         [](T& t) {
             // The hand is left empty, so the named card cannot be found. The source must still
             // stand afterwards, so the search comes before it is given up.
             t.Monster(kPlayer, 1, 700, 881_fx, {.p1 = 45});
             t.Activates(kPlayer, 881_fx, 1, 1);
         },
         {"You don't have a legal target in your hand. | Can't"},
         [](T&) { EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 700); },
         1},
        {"846 face-down is refused",
         [](T& t) {
             // The last 1 puts the source face-down. The named card is in hand, so that state is
             // what stops the effect.
             t.Monster(kPlayer, 1, 700, 846_fx, {.p1 = 45}, 1000, 1000, 1);
             t.SetHand(kPlayer, {t.Plain(45)});
             t.Activates(kPlayer, 846_fx, 1, 1);
         },
         {"That Monster is face-down. | Can't"},
         [](T&) { EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 700); },
         1},
    });
}

TEST_F(MonsterArmTest, BattleAmountsAndFaceDownTurn) {
    Run({
        {"865 with BattleDamage 0 still speaks and deals 0",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 865_fx);
             // An amount of zero does not silence the effect: the box appears and 8000 - 0 stays
             // 8000.
             t.d.Battle.BattleDamage = 0;
             t.Activates(kPlayer, 865_fx, 1, 2);
         },
         {"Your Monster's effect is activated! | Triggered Effect"},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 8000); },
         1},
        {"the computer's 866 deals the battle's amount",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 866_fx);
             t.d.Battle.BattleDamage = 650;
             t.Activates(kOpponent, 866_fx, 1, 2);
         },
         {"Your opponent's Monster's effect is activated! | Triggered Effect"},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 7350); }},
        {"878 asked Yes turns the chosen face-up monster face-down in defence",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 878_fx);
             t.Monster(kOpponent, 2, 760, 0);
             t.Activates(kPlayer, 878_fx, 1, 0);
         },
         {"Would you like to activate this card's effect? | Confirmation",
          "Choose this card? | Confirmation"},
         [](T&) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).FaceDown, 1);
             EXPECT_EQ(MonsterAt(kOpponent, 2).Position, kDefencePosition);
         },
         1,
         {platform::vbYes, platform::vbYes}},
        {"the computer's 878 takes the lowest face-up monster",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 878_fx);
             // Monster 760 has the lower zone but is already face-down, so the choice passes to
             // 761 in zone 4.
             t.Monster(kPlayer, 2, 760, 0, {}, 1000, 1000, 1);
             t.Monster(kPlayer, 4, 761, 0);
             t.Activates(kOpponent, 878_fx, 1, 0);
         },
         {"Your opponent's Monster's effect is triggered! | Triggered Effect",
          "Your opponent chooses this card of yours. | Confirmation"},
         [](T&) { EXPECT_EQ(MonsterAt(kPlayer, 4).FaceDown, 1); }},
    });
}

TEST_F(MonsterArmTest, ReturnsAndCemeterySummons) {
    Run({
        {"876 with too few monsters of the Main-Type in the hand is refused",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 876_fx, {.p1 = 1, .p2 = 2});
             // Card 780 has the Main-Type 2 of Param2 but is a Magic card, so it does not count
             // towards the one monster needed. Unlike the cost of 786, this one looks at the
             // class.
             t.SetHand(kPlayer, {t.Define(780, {.cls = kClassMagic, .mainType = 2})});
             t.Monster(kOpponent, 1, 760, 0);
             t.Activates(kPlayer, 876_fx, 1, 1);
         },
         {"You can't activate that effect. | Can't"},
         [](T& t) { EXPECT_EQ(t.armed, 0); },
         1},
        {"876 arms the click",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 876_fx, {.p1 = 1, .p2 = 2});
             t.SetHand(kPlayer, {Beast(t, 780, 100, 2)});
             t.Monster(kOpponent, 1, 760, 0);
             t.Activates(kPlayer, 876_fx, 1, 1);
         },
         {"Choose a target. | Choose"},
         [](T& t) {
             // The activation ends here and waits for a click on a target. The armed code and the
             // source's slot must both be set before control returns to the field.
             EXPECT_EQ(t.armed, 876_fx);
             EXPECT_EQ(t.d.PendingEffect.SourceSlot, 1);
         },
         1},
        {"the computer's 876 returns the player's highest Magic/Trap card",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 876_fx, {.p1 = 1, .p2 = 2});
             t.SetHand(kOpponent, {t.Plain(780)});
             t.Monster(kPlayer, 1, 760, 0);
             t.PutMagicTrap(kPlayer, 2, Trap(t, 770));
             t.PutMagicTrap(kPlayer, 4, Trap(t, 771));
             t.Activates(kOpponent, 876_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect Activation",
          "Your opponent chooses this card of yours. | Effect",
          "Your opponent discards this card. | Discard"},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), V{771});
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
         }},
        {"the computer's 880 ignores ATK 2299 and takes the earliest of equals",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 880_fx, {.p1 = 1});
             t.SetHand(kOpponent, {t.Plain(780)});
             t.SetCemetery(kOpponent,
                           {Beast(t, 781, 2299), Beast(t, 782, 2400), Beast(t, 783, 2400)});
             t.Activates(kOpponent, 880_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect Activation",
          "Your opponent chooses this card. | Effect",
          "Your opponent discards this card. | Discard"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 782);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (V{781, 783, 780}));
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
         }},
        {"880 with five monsters is refused before any cost",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 880_fx, {.p1 = 1});
             // Cards 702 to 705 fill zones 2 to 5, so no zone is free beside the source. The hand
             // and the Cemetery could both serve, which leaves the full field as the reason.
             for (int z = 2; z <= 5; ++z) t.Monster(kPlayer, z, 700 + z, 0);
             t.SetHand(kPlayer, {t.Plain(780)});
             t.SetCemetery(kPlayer, {Beast(t, 781, 1000)});
             t.Activates(kPlayer, 880_fx, 1, 1);
         },
         {"You can't activate that effect. | Can't"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerHandCount, 1);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{781});
         },
         1},
        {"880 whose Cemetery window closes unchosen takes nothing and discards nothing",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 880_fx, {.p1 = 1});
             t.SetHand(kPlayer, {t.Plain(780)});
             t.SetCemetery(kPlayer, {Beast(t, 781, 1000)});
             // A pick of 1 is already set before the window opens. Closing without a choice must
             // not let that old value pass for one, or 781, the first Cemetery card, could be
             // taken.
             game().effects.PickResult2 = 1;
             t.Activates(kPlayer, 880_fx, 1, 1);
         },
         {},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerHandCount, 1);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{781});
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 0);
         },
         1,
         {},
         {{"ShowDiscardForm", &CloseUnchosen}}},
        {"880 summons the chosen Cemetery monster after the discard",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 880_fx, {.p1 = 1});
             t.SetHand(kPlayer, {t.Plain(780)});
             t.SetCemetery(kPlayer, {Beast(t, 781, 1000)});
             t.Activates(kPlayer, 880_fx, 1, 1);
         },
         {kAttackMode},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 781);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{780});
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
         },
         1,
         {platform::vbYes},
         {{"ShowDiscardForm", &ChooseInCemetery}, {"DiscardForm", &DiscardShown}}},
        {"885 arms the Union equip on a monster of the Sub-Type",
         [](T& t) {
             // Built through Define because the source needs a Sub-Type of its own. It stands
             // alone on the field with the Sub-Type 3 that Param1 names, and that is enough to arm
             // the effect.
             t.PutMonster(kPlayer, 1, t.Define(700, {.effect = 885_fx, .p1 = 3, .subType = 3}));
             t.Activates(kPlayer, 885_fx, 1, 1);
         },
         {"Choose 1 of your " + MainOrSubTypeName(2, 3) +
          " Sub-Type Monsters on the Field. | Choose"},
         [](T& t) { EXPECT_EQ(t.armed, 885_fx); },
         1},
    });
}

}  // namespace
}  // namespace vantor
