// The monster effects of codes 745-779: a face-down turn, battle triggers and a sacrifice for
// the lead in Life Points, both sides where both have an arm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "effects/monster/monster_arm_fixture.h"
#include "state/game.h"
#include "state/summon_kinds.h"

namespace vantor {
namespace {

using testing::MonsterArmTest;
using T = MonsterArmTest;
using Case = testing::ArmCase<T>;
using V = std::vector<int>;

TEST_F(MonsterArmTest, FaceDownTurnAndBattleTriggers) {
    Run({
        {"745 turns the monster face-down in defence and uses it up, silently",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 745_fx, {.p1 = 1000});
             t.Activates(kPlayer, 745_fx, 1, 1);
         },
         {},
         [](T&) {
             // Both fields have to change: FaceDown hides the card and Position 1 is defence.
             // EffectUsed then marks the effect as spent.
             EXPECT_EQ(MonsterAt(kPlayer, 1).FaceDown, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
         },
         1},
        {"the computer's 751 raises its base ATK",
         [](T& t) {
             // The gain is taken from p2: 1500 + 500 = 2000.
             t.Monster(kOpponent, 1, 700, 751_fx, {.p1 = 10, .p2 = 500}, 1500);
             t.Activates(kOpponent, 751_fx, 1, 3);
         },
         {"Your opponent's card's effect is triggered! | Triggered Effect"},
         [](T&) { EXPECT_EQ(MonsterAt(kOpponent, 1).BaseAttack, 2000); }},
        {"756 gains the destroyed monster's 1800 ATK",
         [](T& t) {
             // Param2 starts at 4 so that the check can see the arm clear it to 0.
             t.Monster(kPlayer, 1, 700, 756_fx, {.p2 = 4});
             // No battle is fought here, so the amount is put where the arm reads it. The player
             // gains it as Life Points: 8000 + 1800 = 9800.
             t.d.Battle.BattleDamage = 1800;
             t.Activates(kPlayer, 756_fx, 1, 2);
         },
         {"Your Monster's effect is triggered! | Triggered Effect"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 9800);
             EXPECT_EQ(MonsterAt(kPlayer, 1).Param2, 0);
         },
         1},
        {"the computer's 756 with no battle damage gains nothing",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 756_fx);
             // With nothing to gain, the trigger is still announced; only the Life Points stay as
             // they were.
             t.d.Battle.BattleDamage = 0;
             t.Activates(kOpponent, 756_fx, 1, 2);
         },
         {"Your opponent's Monster's effect is triggered! | Triggered Effect"},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 8000); }},
        {"778 defeating a Level 4 monster burns 4 x 500",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 778_fx, {.p1 = 500});
             // PickResult2 hands the defeated monster's Level to the arm and must be set before
             // the activation. Level 4 times p1 of 500 burns 2000, taking the computer from 8000
             // to 6000.
             game().effects.PickResult2 = 4;
             t.Activates(kPlayer, 778_fx, 1, 2);
         },
         {"Your Monster's effect is activated! | Triggered Effect"},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 6000); },
         1},
    });
}

TEST_F(MonsterArmTest, SacrificeForTheLead) {
    // The computer stays at its starting 8000 and the player is lowered by the lead, so the
    // difference between the two is exactly the argument.
    const auto computerLeads = [](T& t, int lead) {
        t.d.OppPhase = Phase::Main1;
        // The Field card has the number given to 773 as p1, and Owner 0 makes it the computer's;
        // the player's setup below uses Owner 1.
        t.d.FieldCard.CardNo = t.Plain(790);
        t.d.FieldCard.Owner = 0;
        t.d.PlayerLP = 8000 - lead;
        t.Monster(kOpponent, 1, 700, 773_fx, {.p1 = 790});
        t.Monster(kOpponent, 2, 760, 0);
        t.Activates(kOpponent, 773_fx, 1);
    };
    // The player's 773 in the phase, the computer at `oppLP`; with `linked`, a 1072 attached to
    // it whose owner pays 1000 to take it back to the hand.
    const auto playerActivates = [](T& t, int phase, int oppLP, bool linked) {
        // The phase is a parameter because the player's 773 is accepted in Main Phase 1 and
        // refused in Main Phase 2.
        t.d.Phase = phase;
        t.d.FieldCard.CardNo = t.Plain(790);
        t.d.FieldCard.Owner = 1;
        // The player keeps the starting 8000, so the lead before the sacrifice is 8000 - oppLP.
        t.d.OppLP = oppLP;
        t.Monster(kPlayer, 1, 700, 773_fx, {.p1 = 790});
        if (linked) {
            // p2 is the price of taking 701 back to the hand, and that payment reduces the lead in
            // the middle of 773's own effect.
            t.Monster(kPlayer, 2, 701, 1072_fx, {.p2 = 1000});
            // Points at slot 1, where the source stands. It is set after the placement because it
            // is a field of the monster already in slot 2.
            MonsterAt(kPlayer, 2).LinkedSlot = 1;
        }
        t.Activates(kPlayer, 773_fx, 1, 1);
    };
    Run({
        {"the computer's 773 at a lead of 2500 gives itself up for the difference",
         [=](T& t) { computerLeads(t, 2500); },
         {"Your opponent activates this card's effect! | Effect Activation"},
         [](T& t) {
             // The player was at 5500 and takes the full lead of 2500. One point less, in the next
             // case, and the computer doesn't activate at all.
             EXPECT_EQ(t.d.PlayerLP, 3000);
             EXPECT_EQ(t.d.OppBattleSkips, 1);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{700});
         }},
        {"the computer's 773 at a lead of 2499 does nothing",
         [=](T& t) { computerLeads(t, 2499); },
         {},
         [](T& t) {
             // 8000 - 2499 = 5501, unchanged: no damage, and the source is still in its slot.
             EXPECT_EQ(t.d.PlayerLP, 5501);
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 700);
         }},
        {"773 of the player outside Main Phase 1 is refused",
         [=](T& t) { playerActivates(t, Phase::Main2, 5000, false); },
         {"You can't activate that effect. | Can't"},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 5000); },
         1},
        {"773 of the player in Main Phase 1 deals the lead and skips its Battle Phase",
         [=](T& t) { playerActivates(t, Phase::Main1, 5000, false); },
         {},
         [](T& t) {
             // The lead is 8000 - 5000 = 3000, and dealing it leaves the computer 2000.
             EXPECT_EQ(t.d.OppLP, 2000);
             EXPECT_EQ(t.d.PlayerBattleSkips, 1);
             // Card number 0 means an empty zone: the source gave itself up.
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
         },
         1},
        // A monster attached to the source leaves with it, and its owner pays 1000 to take it
        // back to the hand: the lead dealt is what is left after that.
        {"773 of the player deals the lead left after its sacrifice",
         [=](T& t) { playerActivates(t, Phase::Main1, 5000, true); },
         {"Would you like to activate this card's effect? | Confirmation"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 7000);
             // The player pays 1000 first, so the lead is 7000 - 5000 = 2000 and the computer ends
             // at 3000. Measuring the lead before the sacrifice would deal 3000 and leave 2000.
             EXPECT_EQ(t.d.OppLP, 3000);
             // Only the source stays in the Cemetery; the attached 701 has gone back to the hand.
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), V{701});
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{700});
         },
         1,
         {platform::vbYes}},
        {"773 of the player whose lead is gone with its sacrifice deals nothing",
         [=](T& t) { playerActivates(t, Phase::Main1, 7500, true); },
         {"Would you like to activate this card's effect? | Confirmation"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 7000);
             // After the 1000 are paid, the player has 7000 against 7500. The lead is now
             // negative, and it must not be dealt as damage below zero, which would raise the
             // computer's Life Points.
             EXPECT_EQ(t.d.OppLP, 7500);
             // The skipped Battle Phase is part of the price and applies even when no damage is
             // dealt.
             EXPECT_EQ(t.d.PlayerBattleSkips, 1);
         },
         1,
         {platform::vbYes}},
    });
}

TEST_F(MonsterArmTest, CoinsForOneCard) {
    // Each toss shows its own box, so the expected lists below spell out the whole sequence of
    // tosses.
    const std::string heads = "The coin toss is heads! | Coin Flip";
    const std::string tails = "The coin toss is tails! | Coin Flip";
    Run({
        {"779 with two heads of three asks about the face-down Magic/Trap card and destroys it",
         [](T& t) {
             // For 779, p1 is the number of tosses and p2 the number of heads needed.
             t.Monster(kPlayer, 1, 700, 779_fx, {.p1 = 3, .p2 = 2});
             t.PutMagicTrap(kOpponent, 2, t.Define(790, {.cls = kClassTrap}), {.faceDown = 1});
             // The results are fixed in advance, one for each toss. Two heads of three just reach
             // the required two, and the tails between them shows that the heads needn't come in a
             // row.
             t.Tosses({true, false, true});
             t.Activates(kPlayer, 779_fx, 1, 1);
         },
         {heads, tails, heads, "Choose this card? (Opponent's Magic/Trap slot 2) | Confirmation"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{790});
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
         },
         1,
         {platform::vbYes}},
        {"779 ends its pass at the chosen monster: no Field card question",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 779_fx, {.p1 = 1, .p2 = 1});
             t.Monster(kOpponent, 3, 760, 0);
             // The computer's Field card is put down as a further card that could be asked about.
             // Yes to the monster ends the pass, so no box for 791 may follow.
             t.d.FieldCard.CardNo = t.Plain(791);
             t.d.FieldCard.Owner = 0;
             t.Tosses({true});
             t.Activates(kPlayer, 779_fx, 1, 1);
         },
         {heads, "Choose this card? (Opponent's Monster slot 3) | Confirmation"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 0);
             // The Field card is untouched: the effect destroys one card only.
             EXPECT_EQ(t.d.FieldCard.CardNo, 791);
         },
         1,
         {platform::vbYes}},
        {"the computer's 779 with too few heads fails and is used up",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 779_fx, {.p1 = 3, .p2 = 2});
             t.Monster(kPlayer, 4, 760, 0);
             t.Tosses({false, true, false});
             // The last argument is the slot of the target, here the player's monster in slot 4.
             // The computer names its target before the coins are tossed.
             t.Activates(kOpponent, 779_fx, 1, 4);
         },
         {"Your opponent's Monster's effect is activated! | Effect Activation",
          "Your opponent targets this card of yours. | Effect", tails, heads, tails,
          "The effect fails! | Effect Failure"},
         [](T&) {
             // One head out of the two needed: the target stays on the field, yet the effect
             // counts as used, so a failed toss doesn't give another try.
             EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 760);
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
         }},
    });
}

TEST_F(MonsterArmTest, PayToSummon) {
    // Yes to this question gives Position 0, attack.
    const std::string attackMode =
        "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
        "Confirmation";
    Run({
        {"775 answered No throughout is asked again from the hand, then summons a face-up "
         "Special Summon",
         [](T& t) {
             // For 775, p1 is the cost and p2 the card to summon. Plain defines 781 here, so the
             // hand and the deck below can use the bare number.
             t.Monster(kPlayer, 1, 700, 775_fx, {.p1 = 500, .p2 = t.Plain(781)});
             t.SetHand(kPlayer, {781});
             // A copy in the deck besides the one in the hand makes both questions appear. After
             // two refusals the questions start over with the hand, so the player can't leave
             // without a summon once the cost is paid.
             t.SetDeck(kPlayer, {t.Plain(780), 781});
             t.Activates(kPlayer, 775_fx, 1, 1);
         },
         {"Special Summon from your hand? | Confirmation",
          "Special Summon from your deck? | Confirmation",
          "Special Summon from your hand? | Confirmation", attackMode},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 7500);
             EXPECT_EQ(t.d.PlayerHandCount, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 781);
             EXPECT_EQ(MonsterAt(kPlayer, 2).FaceDown, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 2).Position, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 2).SummonKind, kSummonByEffect);
             // The deck still holds both cards, which proves that the summoned copy came from the
             // hand.
             EXPECT_EQ(t.d.PlayerDeckCount, 2);
         },
         1,
         {platform::vbNo, platform::vbNo, platform::vbYes, platform::vbYes}},
        {"775 without the card anywhere keeps the Life Points paid and ends with a message",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 775_fx, {.p1 = 500, .p2 = t.Plain(781)});
             // Neither the hand nor the deck gets a 781 in this case.
             t.SetDeck(kPlayer, {t.Plain(780)});
             t.Activates(kPlayer, 775_fx, 1, 1);
         },
         {"You have no legal cards in your hand or deck. | Can't"},
         [](T& t) {
             // The 500 are paid before the search for the card and are not given back when it
             // finds nothing.
             EXPECT_EQ(t.d.PlayerLP, 7500);
             EXPECT_EQ(CountMonsters(kPlayer), 1);
         },
         1},
        {"the computer's 775 takes the last deck copy in defence",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 775_fx, {.p1 = 500, .p2 = t.Plain(781)});
             t.SetDeck(kOpponent, {781, t.Plain(780), 781});
             t.Activates(kOpponent, 775_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect Activation'",
          "Your opponent Special Summons this card from his or deck. | Special Summon"},
         [](T& t) {
             EXPECT_EQ(t.d.OppLP, 7500);
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 781);
             // The computer isn't asked about the position; its monster comes in defence.
             EXPECT_EQ(MonsterAt(kOpponent, 2).Position, 1);
             EXPECT_EQ(MonsterAt(kOpponent, 2).SummonKind, kSummonByEffect);
             // Only one of the two copies leaves the deck of three.
             EXPECT_EQ(t.d.OppDeckCount, 2);
         }},
        {"the computer's 775 takes its card out of the deck before the summon's own effect "
         "looks there",
         [](T& t) {
             // Uses the bare number because 781 gets its own definition, with an effect, on the
             // next line.
             t.Monster(kOpponent, 1, 700, 775_fx, {.p1 = 500, .p2 = 781});
             // The summoned card has an effect of its own that looks in the deck for another 781,
             // so the state of the deck at the moment of the summon matters.
             t.Define(781, {.effect = 737, .p1 = 781, .subKind = 1});
             // One copy is for the summon and one for the search. If the first were still in the
             // deck when the second effect looked, the same card could be taken twice or the wrong
             // one removed.
             t.SetDeck(kOpponent, {781, 781});
             t.Activates(kOpponent, 775_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect Activation'",
          "Your opponent Special Summons this card from his or deck. | Special Summon",
          "Your opponent activates this card's effect! | Effect Activation"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 781);
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), V{781});
             // Both copies are accounted for: one on the field, one in the hand, none left in the
             // deck.
             EXPECT_EQ(t.d.OppDeckCount, 0);
         }},
        {"the computer's 775 finds its card where the payment's answers left it: the player's "
         "138 against the computer's 67 lets the computer's 1296 draw the card above it",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 775_fx, {.p1 = 500, .p2 = t.Plain(781)});
             // This monster draws one card in the middle of the payment, and it also fills slot 2,
             // so the summon has to use slot 3.
             t.Monster(kOpponent, 2, 702, 1296_fx, {.p1 = 1});
             t.PutMagicTrap(kOpponent, 3,
                            t.Define(790, {.cls = kClassTrap, .effect = 67_fx, .p1 = 100}),
                            {.faceDown = 1});
             t.PutMagicTrap(kPlayer, 1,
                            t.Define(791, {.cls = kClassTrap, .effect = 138_fx, .p1 = 100}),
                            {.faceDown = 1});
             // The first card listed is the top of the deck. Drawing 780 moves 781 up by one
             // place, so a position noted before the payment would no longer point at it; the
             // search has to come after.
             t.SetDeck(kOpponent, {t.Plain(780), 781});
             t.Activates(kOpponent, 775_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect Activation'",
          "Your opponent activates this card! | Trap Activation",
          "You have a Card 791 placed. Would you like to activate it now? | Confirmation",
          "Your opponent's Monster's effect is triggered! | Triggered Effect",
          "Your opponent Special Summons this card from his or deck. | Special Summon"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 781);
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), V{780});
             // Two cards to start with, one drawn and one summoned, leave the deck empty.
             EXPECT_EQ(t.d.OppDeckCount, 0);
         },
         2,
         {platform::vbYes}},
    });
}

}  // namespace
}  // namespace vantor
