// The monster effects of codes 419-618 that answer a battle, an attack, a destruction, a
// Sacrifice or a Standby Phase, both sides, reached through the callers that pass them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/zones.h"
#include "duel/battle/battle.h"
#include "duel/responses/responses.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn_effects/turn_effects.h"
#include "effects/monster/monster_arm_fixture.h"
#include "state/game.h"
#include "state/summon_kinds.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;
using testing::MonsterArmTest;
using T = MonsterArmTest;
using V = std::vector<int>;

// Checks effects that fire inside larger duel steps by comparing the boxes shown and the state
// left afterwards. Most cases store a call in act during setup, often through Deals, which goes by
// way of BattleDamageTriggers; others end or begin a turn, run StandbyEffects or destroy a
// monster. The rest fire the effect directly with Activates. The cases often come in pairs, one
// where the effect works and one where its condition fails, so silence is tested as closely as
// action. Sides are 1 for the player and 2 for the computer, and Life Points start at 8000.
const std::string kPlayerActivated = "Your Monster's effect is activated! | Triggered Effect";
// Only for effects whose box is captioned Triggered Effect. Others, such as 466 and 582, use the
// caption Effect and spell their text out in the case, since text and caption are compared
// together.
const std::string kComputerActivated =
    "Your opponent's Monster's effect is activated! | Triggered Effect";

// The side's monster in zone 1 deals `amount` of battle damage; direct or into a monster.
void Deals(T& t, int side, int amount, bool direct) {
    // The flag uses -1 for true. It must agree with the last argument below, where 0 means no
    // monster was hit and 2 is the zone of the one that was.
    t.d.Battle.DirectAttack = direct ? -1 : 0;
    // The call is stored, not made, so the rest of the setup can still place cards. The values are
    // captured by copy because they are used after this function has returned.
    t.act = [side, amount, direct] { BattleDamageTriggers(side, 1, amount, side, direct ? 0 : 2); };
}

TEST_F(MonsterArmTest, DrawsAndDiscardsAfterBattleDamage) {
    Run({
        {"486 with a hand of 2 draws up to 5",
         [](T& t) {
             // P1 is the hand size to reach, not a number of draws: 5 - 2 = 3 cards are drawn,
             // which leaves 1 of the 4 in the deck.
             t.Monster(kPlayer, 1, 700, 486_fx, {.p1 = 5});
             t.SetHand(kPlayer, {t.Plain(780), t.Plain(781)});
             t.SetDeck(kPlayer, t.DefinePlainCards(790, 4));
             Deals(t, 1, 500, false);
         },
         {kPlayerActivated},
         [](T& t) {
             EXPECT_EQ(HandCount(kPlayer), 5);
             EXPECT_EQ(DeckCount(kPlayer), 1);
             // The battle damage itself, 8000 - 500, is dealt along the same path as the trigger.
             EXPECT_EQ(t.d.OppLP, 7500);
         },
         1},
        {"the computer's 486 with a hand of 5 does nothing, not even the announcement",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 486_fx, {.p1 = 5});
             // The hand is already at P1, so there is nothing to draw. The size is tested before
             // the announcement, which is why no box is expected.
             t.SetHand(kOpponent, t.DefinePlainCards(780, 5));
             t.SetDeck(kOpponent, t.DefinePlainCards(790, 4));
             Deals(t, 2, 500, false);
         },
         {},
         [](T&) { EXPECT_EQ(HandCount(kOpponent), 5); }},
        {"488 gains the 1300 just dealt and is left at 0",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 488_fx);
             Deals(t, 2, 1300, true);
         },
         {kComputerActivated},
         [](T& t) {
             // The gain equals the damage: 8000 + 1300 = 9300 here, and 8000 - 1300 = 6700 for the
             // player.
             EXPECT_EQ(t.d.OppLP, 9300);
             EXPECT_EQ(t.d.PlayerLP, 6700);
             // The amount must not linger in Param1, or a later use of the monster could start
             // from this battle's 1300.
             EXPECT_EQ(MonsterAt(kOpponent, 1).Param1, 0);
         }},
        {"536 after an attack on a monster is not called",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 536_fx, {.p1 = 1});
             t.SetHand(kOpponent, t.DefinePlainCards(780, 3));
             // The hand has cards to lose and the damage is real. Only the attack on a monster
             // keeps 536 from being reached, so not even its announcement appears.
             Deals(t, 1, 500, false);
         },
         {},
         [](T&) { EXPECT_EQ(HandCount(kOpponent), 3); },
         1},
        {"536 after a direct attack discards one random card of three",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 536_fx, {.p1 = 1});
             // Three copies of one card make the random pick predictable: whichever goes, the
             // Cemetery holds 780.
             t.SetHand(kOpponent, {t.Plain(780), t.Plain(780), t.Plain(780)});
             Deals(t, 1, 500, true);
         },
         {kPlayerActivated, "Your opponent discards this card. | Effect"},
         [](T& t) {
             EXPECT_EQ(HandCount(kOpponent), 2);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{780});
         },
         1},
        {"the computer's 554 after an attack on a monster is not called",
         [](T& t) {
             // This effect takes its count from P2. P1 is left unset in both 554 cases, so reading
             // the wrong parameter would show in the direct attack below.
             t.Monster(kOpponent, 1, 700, 554_fx, {.p2 = 2});
             t.SetHand(kPlayer, t.DefinePlainCards(780, 3));
             Deals(t, 2, 500, false);
         },
         {},
         [](T&) { EXPECT_EQ(HandCount(kPlayer), 3); }},
        {"the computer's 554 after a direct attack discards P2 of the player's cards",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 554_fx, {.p2 = 2});
             // Equal cards again hide which ones the random pick takes. Two of three go, one box
             // for each, and one stays.
             t.SetHand(kPlayer, {t.Plain(780), t.Plain(780), t.Plain(780)});
             Deals(t, 2, 500, true);
         },
         {kComputerActivated, "You discard this card. | Effect", "You discard this card. | Effect"},
         [](T&) {
             EXPECT_EQ(HandCount(kPlayer), 1);
             EXPECT_EQ(CemeteryCount(kPlayer), 2);
         }},
        {"511 against an empty hand: nothing and no announcement",
         [](T& t) {
             // The damage is dealt, but an empty hand ends the effect before its announcement.
             // Compare 466 against an empty deck, which does announce.
             t.Monster(kPlayer, 1, 700, 511_fx, {.p1 = 1});
             Deals(t, 1, 500, false);
         },
         {},
         {},
         1},
        {"the computer's 466 mills two cards of the player's deck, top first",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 466_fx, {.p1 = 2});
             // The top card 790 goes first and 791 second, so the Cemetery lists them in that
             // order and 792 is the whole remaining deck.
             t.SetDeck(kPlayer, t.DefinePlainCards(790, 3));
             Deals(t, 2, 500, false);
         },
         {"Your opponent's Monster's effect is activated! | Effect",
          "You place this card in the Cemetery. | Effect",
          "You place this card in the Cemetery. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), V{792});
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (V{790, 791}));
         }},
        {"466 against an empty deck announces and mills nothing",
         [](T& t) {
             // No deck is set, so it is empty. The announcement comes before the first card is
             // looked for, hence one box and no mill.
             t.Monster(kPlayer, 1, 700, 466_fx, {.p1 = 2});
             Deals(t, 1, 500, false);
         },
         {"Your Monster's effect is activated! | Effect"},
         {},
         1},
        {"the computer's 618 against a hand of 4 has the player draw 3",
         [](T& t) {
             // P1 is again a hand size to reach, but for the other side: the player hit by the
             // damage draws 7 - 4 = 3 cards.
             t.Monster(kOpponent, 1, 700, 618_fx, {.p1 = 7});
             t.SetHand(kPlayer, t.DefinePlainCards(780, 4));
             t.SetDeck(kPlayer, t.DefinePlainCards(790, 5));
             Deals(t, 2, 500, false);
         },
         {"Your oponent's Monster's effect is activated! | Effect"},
         [](T&) { EXPECT_EQ(HandCount(kPlayer), 7); }},
        {"618 against a hand of 7 does nothing",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 618_fx, {.p1 = 7});
             // Seven cards already meet P1. The deck is filled so that a draw made by mistake
             // would change the hand count.
             t.SetHand(kOpponent, t.DefinePlainCards(780, 7));
             t.SetDeck(kOpponent, t.DefinePlainCards(790, 5));
             Deals(t, 1, 500, false);
         },
         {},
         [](T&) { EXPECT_EQ(HandCount(kOpponent), 7); },
         1},
        {"the computer's 419 draws and the player's face-up 94 card is offered its draw",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 419_fx, {.p1 = 1});
             t.SetDeck(kOpponent, t.DefinePlainCards(790, 3));
             t.SetDeck(kPlayer, t.DefinePlainCards(795, 3));
             // The player's own card reacts to the computer's draw, so one trigger leads to
             // another. Both decks need cards, and the Yes answers the question of the 94 card.
             t.PutNewMagicTrap(kPlayer, 2, 760, 94_fx, {.p1 = 1});
             Deals(t, 2, 500, false);
         },
         {kComputerActivated,
          "You have a Card 760 placed.  Would you like to draw 1 cards? | Confirmation"},
         [](T&) {
             EXPECT_EQ(HandCount(kOpponent), 1);
             EXPECT_EQ(HandCount(kPlayer), 1);
         },
         2,
         {vbYes}},
    });
}

TEST_F(MonsterArmTest, SkippedDrawAndOwedDiscard) {
    Run({
        {"484 when the computer already owes two skipped draws leaves the count at 2",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 484_fx);
             // The count starts at 2 and a further trigger leaves it there. The effect still
             // announces itself, so only the counter is limited.
             t.d.OppSkipDraws = 2;
             Deals(t, 1, 500, false);
         },
         {kPlayerActivated},
         [](T& t) { EXPECT_EQ(t.d.OppSkipDraws, 2); },
         1},
        {"the computer's 484 makes the player skip the next draw",
         [](T& t) {
             // Counted from zero, the same effect adds one skipped draw for the damaged side.
             t.Monster(kOpponent, 1, 700, 484_fx);
             Deals(t, 2, 500, false);
         },
         {kComputerActivated},
         [](T& t) { EXPECT_EQ(t.d.PlayerSkipDraws, 1); }},
        {"485 twice before the next turn: one discard of the whole hand, the later card shown",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 485_fx);
             // Two monsters with the same effect show what a second trigger does while the first
             // is still waiting: both announce, but only one discard follows.
             t.Monster(kPlayer, 2, 701, 485_fx);
             t.SetHand(kOpponent, t.DefinePlainCards(780, 2));
             t.act = [] {
                 BattleDamageTriggers(kPlayer, 1, 500, kPlayer, 0);
                 BattleDamageTriggers(kPlayer, 2, 500, kPlayer, 0);
                 // The discard is not made by the trigger. It waits until the player's turn has
                 // closed and the opponent's has begun, so both calls are needed, in this order.
                 EndTurnCells("the player's End Phase");
                 BeginTurn(kOpponent);
             };
         },
         {kPlayerActivated, kPlayerActivated, "Your opponent discards his or her hand! | Effect"},
         [](T& t) {
             EXPECT_EQ(HandCount(kOpponent), 0);
             EXPECT_EQ(CemeteryCount(kOpponent), 2);
             // The first cell is back at 0, so the discard cannot come again. The second still
             // holds 701, the later card, which replaced 700.
             EXPECT_EQ(t.d.OppDelayedDiscard[1], 0);
             EXPECT_EQ(t.d.OppDelayedDiscard[2], 701);
         },
         1},
    });
}

TEST_F(MonsterArmTest, ChoiceOfTwoEffectsAfterBattleDamage) {
    // Expected only where both effects of 571 can be carried out. If one is impossible, the
    // question is not asked.
    const std::string firstOrSecond =
        "Would you like to activate this Monster's first effect?  (If no, the second effect will "
        "be activated.) | Confirmation";
    Run({
        {"571 asked, Yes: the destruction questions, the opponent's face-down card first",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 571_fx, {.p2 = 2});
             // This card lies face down and is still offered. The opponent's cards are asked about
             // before the player's own, so No here leads to the question for slot 3.
             t.PutNewMagicTrap(kOpponent, 2, 760, 0, {}, kClassTrap, 8, 1);
             t.PutNewMagicTrap(kPlayer, 3, 761, 0);
             t.SetDeck(kOpponent, t.DefinePlainCards(790, 3));
             Deals(t, 1, 500, false);
         },
         {firstOrSecond, "Destroy this card? (Opponent's Slot 2) | Confirmation",
          "Destroy this card? (Your Slot 3) | Confirmation"},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(kPlayer, 3).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 760);
             // Choosing the first effect leaves the deck alone, although P2 is 2.
             EXPECT_EQ(DeckCount(kOpponent), 3);
         },
         1,
         {vbYes, vbNo, vbYes}},
        {"571 asked, No: the mill of P2 cards",
         [](T& t) {
             // Both effects are possible, as the opponent has a card on the field and three in the
             // deck. No selects the second, which mills P2 = 2 cards from the top, 790 and 791.
             t.Monster(kPlayer, 1, 700, 571_fx, {.p2 = 2});
             t.PutNewMagicTrap(kOpponent, 2, 760, 0);
             t.SetDeck(kOpponent, t.DefinePlainCards(790, 3));
             Deals(t, 1, 500, false);
         },
         {firstOrSecond, "Your opponent discards this card from his or her deck. | Effect",
          "Your opponent discards this card from his or her deck. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (V{790, 791}));
         },
         1,
         {vbNo}},
        {"571 with P2 0 and no card of the opponent's on the field: silent, nothing milled",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 571_fx, {.p2 = 0});
             // The player's own card does not make the first effect possible, though it may be
             // chosen once that effect runs. With P2 at 0 the second has nothing to do either, so
             // the monster stays silent.
             t.PutNewMagicTrap(kPlayer, 2, 761, 0);
             t.SetDeck(kOpponent, t.DefinePlainCards(790, 3));
             Deals(t, 1, 500, false);
         },
         {},
         [](T& t) {
             EXPECT_EQ(DeckCount(kOpponent), 3);
             EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 761);
         },
         1},
        {"the computer's 584 puts the top of the player's 40-card deck at the bottom",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 584_fx);
             // A target for the first effect, present to show that the computer passes it over
             // here and works on the deck.
             t.Monster(kPlayer, 2, 701, 0);
             t.SetDeck(kPlayer, t.DefinePlainCards(800, 40));
             Deals(t, 2, 500, false);
         },
         {"Your opponent puts the top card of your deck at the bottom. | Effect"},
         [](T& t) {
             EXPECT_EQ(DeckCount(kPlayer), 40);
             // Piles count from 1. The top card 800 has moved to position 40 and 801 has come up
             // to position 1, while the size stays the same.
             EXPECT_EQ(DeckPile(kPlayer)[1], 801);
             EXPECT_EQ(DeckPile(kPlayer)[40], 800);
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 701);
         }},
        {"584 answered No throughout asks again from the opponent's slot 1",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 584_fx);
             t.Monster(kOpponent, 1, 701, 0, {}, 1000, 1000, 1);
             // Slot 1 now holds a monster and a Magic/Trap card. The monster is asked about first,
             // which is why two equal questions follow each other.
             t.PutNewMagicTrap(kOpponent, 1, 760, 0);
             // With no deck to work on, only the return of a card is possible, so the round of
             // questions repeats until one is answered Yes.
             t.SetDeck(kOpponent, {});
             Deals(t, 1, 500, false);
         },
         {"Choose this card? (Opponent's Slot 1) | Confirmation",
          "Choose this card? (Opponent's Slot 1) | Confirmation",
          "Choose this card? (Your Slot 1) | Confirmation",
          "Choose this card? (Opponent's Slot 1) | Confirmation",
          "Choose this card? (Opponent's Slot 1) | Confirmation"},
         [](T& t) {
             // The fifth answer falls on the second card of the second round, the Magic/Trap card.
             // It goes back to the hand and the face-down monster stays.
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), V{760});
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 701);
         },
         1,
         {vbNo, vbNo, vbNo, vbNo, vbYes}},
        {"the player's 584 second effect: the opponent's top card asked about and moved",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 584_fx);
             // The opponent has deck cards but nothing on the field, so the deck effect is offered
             // at once, without a question for the player's own monster. After Yes, 790 lies below
             // 791 and 792.
             t.SetDeck(kOpponent, t.DefinePlainCards(790, 3));
             Deals(t, 1, 500, false);
         },
         {"Put this card at the bottom of your opponent's deck? | Confirmation"},
         [](T& t) {
             EXPECT_EQ(t.Cards(DeckPile(kOpponent)), (V{791, 792, 790}));
         },
         1,
         {vbYes}},
        {"the computer's 584 first effect takes the player's monster before the Magic/Trap card "
         "of its slot",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 584_fx);
             // The computer has a second monster of its own, which must not be taken while the
             // player has cards on the field.
             t.Monster(kOpponent, 2, 702, 0);
             // The Magic/Trap card shares slot 1 with the player's monster, so the result shows
             // which kind is looked at first within a slot.
             t.PutNewMagicTrap(kPlayer, 1, 760, 0);
             t.Monster(kPlayer, 1, 701, 0);
             Deals(t, 2, 500, false);
         },
         {"Your opponent chooses this card of yours. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), V{701});
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 760);
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 702);
         }},
        {"the computer's 571 first effect: the player's Magic/Trap card of the lowest slot",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 571_fx);
             // The lowest slot of all is the computer's own. It is passed over, as the computer
             // searches only the player's side in this case.
             t.PutNewMagicTrap(kOpponent, 1, 762, 0);
             t.PutNewMagicTrap(kPlayer, 4, 760, 0);
             // Slot 2 is filled after slot 4 and lies face down. Neither matters: the lower slot
             // is the one destroyed.
             t.PutNewMagicTrap(kPlayer, 2, 761, 0, {}, kClassTrap, 8, 1);
             Deals(t, 2, 500, false);
         },
         {"Your opponent chooses this card of yours. | Effect"},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 760);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 762);
         }},
    });
}

TEST_F(MonsterArmTest, BattleResultAndAttackTriggers) {
    Run({
        {"505 twice grows the base ATK by 500 each time",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 505_fx, {.p2 = 500}, 1500);
             t.act = [] {
                 MonsterEffect(kPlayer, 505_fx, 1, 2, 700);
                 // Checked between the two calls, so a single jump of 1000 at the second call
                 // would not pass: 1500, then 2000, then 2500.
                 EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, 2000);
                 MonsterEffect(kPlayer, 505_fx, 1, 2, 700);
             };
         },
         {kPlayerActivated, kPlayerActivated},
         [](T&) { EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, 2500); },
         1},
        {"the computer's 503 deals the battle's amount and clears P2",
         [](T& t) {
             // P2 starts at a value other than zero so that clearing it can be seen, and so that
             // it cannot be confused with the damage.
             t.Monster(kOpponent, 1, 700, 503_fx, {.p2 = 9});
             // The effect reads its amount from the battle record: 8000 - 1200 = 6800.
             t.d.Battle.BattleDamage = 1200;
             t.Activates(kOpponent, 503_fx, 1);
         },
         {kComputerActivated},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 6800);
             EXPECT_EQ(MonsterAt(kOpponent, 1).Param2, 0);
         }},
        {"the computer's 579 grows its base ATK by P2",
         [](T& t) {
             // The growth goes into the base value and not into a bonus for the turn: 1500 + 1000
             // = 2500.
             t.Monster(kOpponent, 1, 700, 579_fx, {.p2 = 1000}, 1500);
             t.Activates(kOpponent, 579_fx, 1, 3);
         },
         {kComputerActivated},
         [](T&) { EXPECT_EQ(MonsterAt(kOpponent, 1).BaseAttack, 2500); }},
        {"528 without its Field card asks nothing",
         [](T& t) {
             // P1 names the Field card the effect depends on. None is in play, so the face-up
             // target in zone 2 is not enough to raise a question.
             t.Monster(kPlayer, 1, 700, 528_fx, {.p1 = 958});
             t.Monster(kOpponent, 2, 701, 0);
             t.Activates(kPlayer, 528_fx, 1);
         },
         {},
         [](T&) { EXPECT_EQ(MonsterAt(kOpponent, 2).Position, kAttackPosition); },
         1},
        {"528 with its Field card against face-down monsters only asks nothing",
         [](T& t) {
             t.d.FieldCard.CardNo = t.Plain(958);
             t.Monster(kPlayer, 1, 700, 528_fx, {.p1 = 958});
             // The Field card fits, but the one target is face down. The search for a target comes
             // before the question, so the player is not asked in vain.
             t.Monster(kOpponent, 2, 701, 0, {}, 1000, 1000, 1);
             t.Activates(kPlayer, 528_fx, 1);
         },
         {},
         [](T&) { EXPECT_EQ(MonsterAt(kOpponent, 2).FaceDown, 1); },
         1},
        {"528 asked and the face-up monster chosen: it turns to defence",
         [](T& t) {
             t.d.FieldCard.CardNo = t.Plain(958);
             t.Monster(kPlayer, 1, 700, 528_fx, {.p1 = 958});
             t.Monster(kOpponent, 2, 701, 0, {}, 1000, 1000, 1);
             // Zone 4 holds the only face-up monster. A single choice question is expected, which
             // shows that the face-down one in zone 2 is skipped.
             t.Monster(kOpponent, 4, 702, 0);
             t.Activates(kPlayer, 528_fx, 1);
         },
         {"Would you like to activate this Monster's effect? | Confirmation",
          "Choose this card? | Confirmation"},
         [](T&) { EXPECT_EQ(MonsterAt(kOpponent, 4).Position, kDefencePosition); },
         1,
         {vbYes, vbYes}},
        {"the computer's 528 without a candidate announces and changes nothing",
         [](T& t) {
             t.d.FieldCard.CardNo = t.Plain(958);
             t.Monster(kOpponent, 1, 700, 528_fx, {.p1 = 958});
             // With ATK 1000 and DEF 1500, turning this monster to defence would only help it, so
             // the computer leaves it alone. The announcement is made before the search and
             // appears anyway.
             t.Monster(kPlayer, 2, 701, 0, {}, 1000, 1500);
             t.Activates(kOpponent, 528_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect"},
         [](T&) { EXPECT_EQ(MonsterAt(kPlayer, 2).Position, kAttackPosition); }},
        {"the computer's 528 turns the first monster whose position suits it less",
         [](T& t) {
             t.d.FieldCard.CardNo = t.Plain(958);
             t.Monster(kOpponent, 1, 700, 528_fx, {.p1 = 958});
             t.Monster(kPlayer, 2, 701, 0, {}, 1000, 1500);
             // This monster is stronger in attack, 1800 against 1500, so turning it costs the
             // player something. Zone 2 comes first but is skipped, as its DEF is the higher
             // value.
             t.Monster(kPlayer, 3, 702, 0, {}, 1800, 1500);
             t.Activates(kOpponent, 528_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect",
          "Your opponent chooses this Monster. | Confirmation"},
         [](T&) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).Position, kAttackPosition);
             EXPECT_EQ(MonsterAt(kPlayer, 3).Position, kDefencePosition);
         }},
        {"582 attacked by a monster of ATK 0 deals 0",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 582_fx);
             // Zone 3 is the attacker's and reaches the effect as the last argument of Activates.
             // Its ATK of 0 makes the damage 0, yet the effect is still announced.
             t.Monster(kOpponent, 3, 701, 0, {}, 0);
             t.Activates(kPlayer, 582_fx, 1, 3);
         },
         {"Your Monster's effect is activated! | Effect"},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 8000); },
         1},
        {"the computer's 582 deals the attacker's 1700",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 582_fx);
             // The damage is the ATK of the monster in the zone passed in: 8000 - 1700 = 6300.
             t.Monster(kPlayer, 3, 701, 0, {}, 1700);
             t.Activates(kOpponent, 582_fx, 1, 3);
         },
         {"Your opponent's Monster's effect is activated! | Effect"},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 6300); }},
    });
}

TEST_F(MonsterArmTest, StandbyDestructionAndSacrificeTriggers) {
    // Asked three times in the first case, where two refusals only bring the same question back.
    const std::string slot2 = "Choose this Monster? (Slot 2) | Confirmation";
    Run({
        {"444 offers only the face-up monster, again and again until it is chosen",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 444_fx, {.p1 = 500});
             // The face-down monster in slot 1 is never offered. That leaves one candidate, and
             // the effect has no way out by answering No.
             t.Monster(kOpponent, 1, 701, 0, {}, 1000, 1000, 1);
             t.Monster(kOpponent, 2, 702, 0, {}, 1800);
             // The effect is reached through the player's Standby Phase, so the search for effects
             // of this phase is tested along with it.
             t.act = [] { StandbyEffects(kPlayer); };
         },
         {"Your Monster's effect is activated! | Effect Activation", slot2, slot2, slot2},
         [](T&) { EXPECT_EQ(MonsterAt(kOpponent, 2).TurnAttackBonus, -500); },
         1,
         {vbNo, vbNo, vbYes}},
        {"the computer's 444 takes the player's first face-up monster",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 444_fx, {.p1 = 500});
             t.Monster(kPlayer, 1, 701, 0, {}, 1000, 1000, 1);
             t.Monster(kPlayer, 3, 702, 0);
             t.act = [] { StandbyEffects(kOpponent); };
         },
         {"Your opponent's Monster's effect is activated! | Effect Activation",
          "Your opponent chooses this Monster. | Effect"},
         [](T&) {
             // P1 is taken off as a bonus for the turn. The monster's base ATK is not what
             // changes.
             EXPECT_EQ(MonsterAt(kPlayer, 3).TurnAttackBonus, -500);
             EXPECT_EQ(MonsterAt(kPlayer, 1).TurnAttackBonus, 0);
         }},
        {"450 of the player answered Yes for the opponent's slot 2 asks no more",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 450_fx);
             t.Monster(kOpponent, 2, 701, 0);
             // A second candidate, there to show that the first Yes ends the questions. It must
             // still be on the field afterwards.
             t.Monster(kOpponent, 3, 702, 0);
             // Destroying the monster is what sets off its effect. It ends up in the Cemetery
             // itself while the chosen one returns to the hand.
             t.act = [] { DestroyMonster(kPlayer, 1); };
         },
         {"Your Monster's effect is activated! | Effect",
          "Choose this Monster of your opponents? (Slot 2) | Confirmation"},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), V{701});
             EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 702);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{700});
         },
         1,
         {vbYes}},
        {"the computer's 450 with no monster of the player's takes back its face-down one",
         [](T& t) {
             t.Monster(kOpponent, 2, 700, 450_fx);
             // The player has no monster, so the computer has to choose among its own. Being face
             // down does not protect this one.
             t.Monster(kOpponent, 1, 701, 0, {}, 1000, 1000, 1);
             t.act = [] { DestroyMonster(kOpponent, 2); };
         },
         {"Your opponent's Monster's effect is activated! | Effect",
          "Your opponent chooses this Monster on his or her Field. (Slot 1) | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), V{701});
             // The destroyed monster goes to the Cemetery and is not picked by its own effect,
             // although it stood on the same side.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{700});
         }},
        {"the computer's 454 Sacrificed: 2000 Life Points off the field",
         [](T& t) {
             t.Monster(kOpponent, 2, 758, 454_fx, {.p1 = 2000});
             // The cause decides here: the Life Points are given for a Sacrifice, and P1 makes
             // 8000 + 2000 = 10000.
             t.act = [] { DestroyMonsterByEffect(kOpponent, 2, Cause::SacrificeSummon); };
         },
         {"You opponent gains 2000 Life Points. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.d.OppLP, 10000);
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 0);
         }},
        {"454 destroyed otherwise gives nothing",
         [](T& t) {
             t.Monster(kPlayer, 2, 758, 454_fx, {.p1 = 2000});
             // The same card and P1, but destroyed without the Sacrifice cause, so no box appears
             // and the Life Points stay at 8000.
             t.act = [] { DestroyMonster(kPlayer, 2); };
         },
         {},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 8000); },
         1},
    });
}

}  // namespace
}  // namespace vantor
