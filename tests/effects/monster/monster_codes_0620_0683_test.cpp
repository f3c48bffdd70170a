// The monster effects of codes 620-683: Cemetery removals, searches, costs and coins, both
// sides where both have an arm, through the computer's Main Phase and the hand click where
// those call them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/piles.h"
#include "board/windows/battle_form.h"
#include "board/zones.h"
#include "effects/monster/monster_arm_fixture.h"
#include "effects/play/pick_windows.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"

namespace vantor {
namespace {

using testing::MonsterArmTest;
using T = MonsterArmTest;
using Case = testing::ArmCase<T>;
using V = std::vector<int>;

// Expected boxes are written as the message text, a bar, then the title. A scripted toss of true
// has to show this heads string and false the tails one below, as the 678 cases check.
const std::string kHeads = "The coin toss is heads! | Coin Flip";
const std::string kTails = "The coin toss is tails! | Coin Flip";

// Defines a card with nothing but its main type set and hands back its number, so the call can sit
// directly inside a SetCemetery list.
int OfMainType(T& t, int number, int mainType) {
    return t.Define(number, {.mainType = mainType});
}

TEST_F(MonsterArmTest, CemeteryRemovals) {
    // Shared by the first case's setup, its check and its form handler, which all capture it by
    // reference. It therefore has to live in the test body, outside the Run call that uses them.
    int opened = 0;
    // Each case gives a name, a setup, the expected messages and a board check, then where needed
    // the scripted answers and form handlers. A nullptr in the check's place leaves no board
    // check, so a refusal is judged by its message.
    Run({
        {"620 opens the picker twice, one removal each, then destroys the stronger monster",
         [&](T& t) {
             opened = 0;
             // p1 is how many cards must be removed and p2 the main type they must have: 2 and 5
             // here, met exactly by 780 and 781 below. The 1000 against 2000 makes the opposing
             // monster the stronger one that the effect needs.
             t.Monster(kPlayer, 1, 700, 620_fx, {.p1 = 2, .p2 = 5}, 1000);
             t.Monster(kOpponent, 3, 760, 0, {}, 2000);
             t.SetCemetery(kPlayer, {OfMainType(t, 780, 5), OfMainType(t, 781, 5)});
             t.Activates(kPlayer, 620_fx, 1, 1);
         },
         {"Choose this Monster? | Confirmation"},
         [&](T& t) {
             EXPECT_EQ(opened, 2);
             EXPECT_EQ(t.d.PlayerCemeteryCount, 0);
             EXPECT_EQ(t.d.PlayerRemovedCount, 2);
             // A card number of 0 means the zone is empty, so this is the proof that the monster
             // was destroyed.
             EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
         },
         1,
         {platform::vbYes},
         {{"ShowDiscardForm",
           [&](platform::Form& f) {
               // The handler picks nothing itself; it counts the opening and closes the form. The
               // check still expects two removed cards, so each closed picker has to account for
               // one removal.
               ++opened;
               static_cast<ShowDiscardForm&>(f).CloseButton_Click();
           }}}},
        {"the computer's 620 removes positions 2 and 5 to the Removed pile",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 620_fx, {.p1 = 2, .p2 = 5}, 1000);
             t.Monster(kPlayer, 2, 760, 0, {}, 2000);
             // Only 782 and 785 have main type 5. Taking 782 out of position 2 moves 785 from
             // position 5 to 4, so a removal that kept using the old positions would miss it. The
             // survivors must keep their order: 781, 783, 784.
             t.SetCemetery(kOpponent,
                           {OfMainType(t, 781, 1), OfMainType(t, 782, 5), OfMainType(t, 783, 1),
                            OfMainType(t, 784, 1), OfMainType(t, 785, 5)});
             t.Activates(kOpponent, 620_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect Activation",
          "Your opponent removes this card from his or her Cemetery. | Effect",
          "Your opponent removes this card from his or her Cemetery. | Effect",
          "Your opponent destroys this Monster of yours! | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (V{781, 783, 784}));
             EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), (V{782, 785}));
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
         }},
        {"620 without a stronger opposing monster is refused",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 620_fx, {.p1 = 1, .p2 = 5}, 1000);
             // One card of type 5 covers the single removal asked for by p1 = 1, so the cost can
             // be met and the refusal comes from the empty opposing side alone.
             t.SetCemetery(kPlayer, {OfMainType(t, 780, 5)});
             t.Activates(kPlayer, 620_fx, 1, 1);
         },
         {"You can't activate that effect. | Can't"},
         nullptr,
         1},
        {"the computer's 683 puts the Equipment card on the Removed pile and burns",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 683_fx, {.p1 = 700});
             // An Equipment card is a Magic card with subKind 5. The plain 781 lies in front of
             // it, so taking simply the first card of the Cemetery would fail the check.
             t.SetCemetery(kOpponent,
                           {t.Plain(781), t.Define(782, {.cls = kClassMagic, .subKind = 5})});
             t.Activates(kOpponent, 683_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect Activation",
          "Your opponent removes this card from his or her Cemetery. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), V{782});
             // The burn equals p1: 8000 - 700 = 7300.
             EXPECT_EQ(t.d.PlayerLP, 7300);
             // The flag is compared with -1, not 1, so code that sets it to 1 would fail here.
             EXPECT_EQ(t.d.MonsterEffects.OppEffectUsedFlag, -1);
         }},
        {"683 of the player without an Equipment card is refused",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 683_fx, {.p1 = 700});
             t.SetCemetery(kPlayer, {t.Plain(781)});
             t.Activates(kPlayer, 683_fx, 1, 1);
         },
         {"You have no legal cards in your Cemetery. | Can't"},
         nullptr,
         1},
    });
}

TEST_F(MonsterArmTest, SearchesAndDiscards) {
    // Builds the board for both computer cases of 669. With p1 = 1 only cards of subType 1
    // qualify, so 780 must be passed over despite its Level 8, which leaves 781 and 782. lowLevel
    // is the Level of 781; at 0 both candidates tie and the one earlier in the deck, 781, is
    // expected.
    const auto subTypeDeck = [](T& t, int lowLevel) {
        t.SetDeck(kOpponent, {t.Define(780, {.subType = 2, .level = 8}),
                              t.Define(781, {.subType = 1, .level = lowLevel}),
                              t.Define(782, {.subType = 1, .level = 0}),
                              t.Define(783, {.subType = 2}), t.Define(784, {.subType = 2})});
        t.SetHand(kOpponent, {t.Define(710, {.effect = 669_fx, .p1 = 1})});
        // The act is set by hand instead of through Activates, so that the computer's own Main
        // Phase step has to find and play the card from its hand.
        t.act = [] { OppMainPhase1CemeterySearch(); };
    };
    Run({
        {"650 against one card discards it",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 0);
             // With a single card in the hand the discard can only be 780, however the effect
             // chooses.
             t.SetHand(kOpponent, {t.Plain(780)});
             t.Activates(kPlayer, 650_fx, 1, 2);
         },
         {"Your Monster's effect is activated! | Triggered Effect",
          "Your opponent discards this card. | Effect"},
         [](T& t) { EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{780}); },
         1},
        {"the computer's 669 from its Main Phase takes a Level-4 card before a Level-0 one",
         [=](T& t) { subTypeDeck(t, 4); },
         {"Your opponent activates this card. | Effect",
          "Your opponent chooses this card. | Selection"},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), V{781});
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{710});
         }},
        {"the computer's 669 with only a Level-0 candidate takes it",
         [=](T& t) { subTypeDeck(t, 0); },
         {"Your opponent activates this card. | Effect",
          "Your opponent chooses this card. | Selection"},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), V{781});
             EXPECT_EQ(t.d.OppDeckCount, 4);
         }},
        {"669's hand card goes to the Cemetery without a candidate",
         [](T& t) {
             t.d.Phase = Phase::Main1;
             t.SetHand(kPlayer, {t.Define(710, {.effect = 669_fx, .p1 = 1})});
             // The only deck card has subType 2 while the effect asks for 1, so the search finds
             // nothing. The activated card is spent all the same.
             t.SetDeck(kPlayer, {t.Define(780, {.subType = 2})});
             // CurrentIndex selects the hand card being clicked. The 1 passed to
             // PictureBox_MouseDown is not the position: the next test passes 1 as well while
             // activating the second card.
             t.d.CurrentIndex = 1;
             t.act = [] { FormOf<BattleForm>().PictureBox_MouseDown(1); };
         },
         {"Would you like to activate this card's effect? | Effect",
          "You don't have any legal cards in your deck. | Can't"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{710});
             EXPECT_EQ(t.d.PlayerHandCount, 0);
         },
         1,
         {platform::vbYes}},
    });
}

// 669 from the hand fetches an 873 monster that summons itself out of the hand, which shows the
// hand from its first card again. The copy the player activated is the one spent, not the card
// now on show, even when that is another copy of the same card.
TEST_F(MonsterArmTest, TheHandCardActivatedIsSpentThoughTheHandWasShownAfresh) {
    for (const bool copyInFront : {false, true}) {
        SCOPED_TRACE(copyInFront ? "a copy of the card in front" : "another card in front");
        // Each round needs a fresh board, or the monster summoned and the card spent in the first
        // round would still be there in the second.
        NewCaseBoard();
        d.Phase = Phase::Main1;
        const int courier = Define(710, {.effect = 669_fx, .p1 = 1});
        SetHand(kPlayer, {copyInFront ? courier : Plain(711), courier});
        // Both ids are read before the click, while the positions still hold. When both cards are
        // copies of 710 their numbers are equal, and only the ids can tell which one was spent.
        const int activated = HandPile(kPlayer).Id(2);
        const int inFront = HandPile(kPlayer).Id(1);
        SetDeck(kPlayer, {Define(780, {.effect = 873_fx, .subType = 1})});
        d.CurrentIndex = 2;
        // Activate; the 873; it summons itself, in attack position.
        Yes(4);
        Note();
        FormOf<BattleForm>().PictureBox_MouseDown(1);
        // An ASSERT, since the counts below mean nothing if 780 is still in the hand. Failing here
        // ends the whole test, including a round still to come.
        ASSERT_EQ(MonsterAt(kPlayer, 1).CardNumber, 780) << "the fetched card did not leave";
        ASSERT_EQ(CemeteryPile(kPlayer).Count(), 1);
        EXPECT_EQ(CemeteryPile(kPlayer).Id(1), activated);
        // Two cards at the start, one fetched, one summoned and one spent leave exactly one. The
        // count is asserted first so that Id(1) reads a card that exists.
        ASSERT_EQ(HandPile(kPlayer).Count(), 1);
        EXPECT_EQ(HandPile(kPlayer).Id(1), inFront);
        ExpectNoCardLost();
    }
}

TEST_F(MonsterArmTest, CostsAndCoins) {
    Run({
        {"the computer's 672 one point below twice the cost refuses",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 672_fx, {.p1 = 2000, .p2 = 3});
             // The limit is twice p1, 2 x 2000 = 4000, so 3999 is the highest total that is
             // refused. The deck holds four cards for a draw of three, which rules out a short
             // deck as the reason.
             t.d.OppLP = 3999;
             t.SetDeck(kOpponent, t.DefinePlainCards(780, 4));
             t.Activates(kOpponent, 672_fx, 1);
         },
         {"You don't have enough Life Points. | Can't"},
         [](T& t) {
             EXPECT_EQ(t.d.OppLP, 3999);
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 0);
         }},
        {"the computer's 672 at twice the cost pays and draws",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 672_fx, {.p1 = 2000, .p2 = 3});
             // Exactly 4000 is enough. The cost itself is p1 once, not twice, so 2000 remain, and
             // p2 = 3 cards are drawn.
             t.d.OppLP = 4000;
             t.SetDeck(kOpponent, t.DefinePlainCards(780, 4));
             t.Activates(kOpponent, 672_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect"},
         [](T& t) {
             EXPECT_EQ(t.d.OppLP, 2000);
             EXPECT_EQ(t.d.OppHandCount, 3);
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
         }},
        {"678 with two heads destroys and leaves EffectUsed 0",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 678_fx);
             t.Monster(kOpponent, 3, 760, 0);
             // Fixing the tosses makes the outcome certain: both must be heads to destroy the
             // monster.
             t.Tosses({true, true});
             t.Activates(kPlayer, 678_fx, 1, 3);
         },
         {"Your Monster uses its effect! | Effect", kHeads, kHeads},
         [](T&) {
             EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 0);
             // Success leaves the effect unmarked, whereas the failed toss in the next case sets
             // EffectUsed to 1. Marking it used on both paths would break this check.
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 0);
         },
         1},
        {"678 with one head is used",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 678_fx);
             t.Monster(kOpponent, 3, 760, 0);
             t.Tosses({true, false});
             t.Activates(kPlayer, 678_fx, 1, 3);
         },
         {"Your Monster uses its effect! | Effect", kHeads, kTails},
         [](T&) {
             EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 760);
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
         },
         1},
        {"the computer's 680 with untagged Traps only takes one at random, silently",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 680_fx, {.p1 = 1000});
             V deck = t.DefinePlainCards(780, 3);
             // Neither Trap has an effect code, so nothing favours one over the other. As either
             // may be taken, the check looks at the class of the drawn card and not at its number.
             deck.push_back(t.Define(790, {.cls = kClassTrap}));
             deck.push_back(t.Define(791, {.cls = kClassTrap}));
             t.SetDeck(kOpponent, deck);
             t.Activates(kOpponent, 680_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect Activation"},
         [](T& t) {
             // Asserted before OppHand[1] is read, as the hand is counted from 1 and that entry
             // means something only when a card was added.
             ASSERT_EQ(t.d.OppHandCount, 1);
             EXPECT_EQ(Card(t.d.OppHand[1]).Class, kClassTrap);
             EXPECT_EQ(t.d.OppLP, 7000);
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
         }},
        {"the computer's 680 takes a tagged Trap and says so",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 680_fx, {.p1 = 1000});
             V deck = t.DefinePlainCards(780, 3);
             deck.push_back(t.Define(790, {.cls = kClassTrap}));
             // The effect code is what sets 791 apart. It lies behind the untagged 790, so the
             // check fails if the first Trap in the deck is taken.
             deck.push_back(t.Define(791, {.cls = kClassTrap, .effect = 81_fx}));
             t.SetDeck(kOpponent, deck);
             t.Activates(kOpponent, 680_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect Activation",
          "Your opponent chooses this card. | Effect"},
         [](T& t) { EXPECT_EQ(t.Cards(HandPile(kOpponent)), V{791}); }},
        {"the computer's 680 without Traps pays, says so and never tries again",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 680_fx, {.p1 = 1000});
             t.SetDeck(kOpponent, t.DefinePlainCards(780, 5));
             t.Activates(kOpponent, 680_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect Activation",
          "Your has no legal targets in his or her deck. | Can't"},
         [](T& t) {
             // The failed search leaves its mark in Param4, while the cost of p1 is still paid:
             // 8000 - 1000 = 7000.
             EXPECT_EQ(MonsterAt(kOpponent, 1).Param4, 1);
             EXPECT_EQ(t.d.OppLP, 7000);
         }},
    });
}

}  // namespace
}  // namespace vantor
