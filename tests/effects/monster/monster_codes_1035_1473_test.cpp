// The monster effects of codes 1035-1473 that answer a battle: battle damage, a won battle and
// an attack declaration, both sides, reached through the battle-damage caller where it passes
// them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/zones.h"
#include "duel/battle/battle.h"
#include "effects/monster/monster_arm_fixture.h"
#include "effects/play/pick_windows.h"
#include "state/game.h"
#include "state/summon_kinds.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;
using testing::MonsterArmTest;
using T = MonsterArmTest;
using V = std::vector<int>;

// Each expected box is written as its text, then " | ", then its title. The variants differ only
// in a word or in the title ("activated" or "triggered", "Effect" or "Triggered Effect"), so a
// case has to name the exact one its code shows.
const std::string kPlayerA = "Your Monster's effect is activated! | Triggered Effect";
const std::string kComputerA = "Your opponent's Monster's effect is activated! | Triggered Effect";
const std::string kPlayerB = "Your Monster's effect is triggered! | Effect";
const std::string kComputerB = "Your opponent's Monster's effect is triggered! | Effect";
const std::string kPlayerC = "Your Monster's effect is triggered! | Triggered Effect";
const std::string kComputerC = "Your opponent's Monster's effect is triggered! | Triggered Effect";
// Differs from kComputerC by one word, "card's" instead of "Monster's". The computer's 1219 and
// 1287 announce themselves this way.
const std::string kComputerD = "Your opponent's card's effect is triggered! | Triggered Effect";

// The side's monster in zone 1 deals `amount` of battle damage; direct or into zone 2.
void Deals(T& t, int side, int amount, bool direct) {
    // -1 stands for true. This flag and the last argument of the call below must agree: a direct
    // attack is -1 with target 0, a battle against a monster is 0 with target zone 2.
    t.d.Battle.DirectAttack = direct ? -1 : 0;
    // Nothing is dealt here; the call is stored until the setup is finished. The captures are by
    // value because side, amount and direct no longer exist when the stored call runs.
    t.act = [side, amount, direct] { BattleDamageTriggers(side, 1, amount, side, direct ? 0 : 2); };
}

TEST_F(MonsterArmTest, SecondRangeBattleDamageTriggers) {
    // The fields of a case are positional: name, setup, the boxes in order, the final checks, then
    // a side number, the answers to questions and the handlers for forms. A case that needs a
    // later field has to fill in the earlier ones, if only with empty braces.
    Run({
        {"1073 with P1 3 against a hand of 2 discards both; no lock after a monster battle",
         [](T& t) {
             // P1 asks for 3 cards but the hand holds 2, so the discard stops when the hand is
             // empty, with one box for each card really discarded.
             t.Monster(kPlayer, 1, 700, 1073_fx, {.p1 = 3});
             t.SetHand(kOpponent, {t.Plain(780), t.Plain(780)});
             Deals(t, 1, 500, false);
         },
         {kPlayerA, "Your opponent discards this card. | Effect",
          "Your opponent discards this card. | Effect"},
         [](T& t) {
             EXPECT_EQ(HandCount(kOpponent), 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (V{780, 780}));
             // The attack was not direct, so the lock cell stays 0. The next case shows the other
             // half of the rule.
             EXPECT_EQ(t.d.OppPlaceLock, 0);
         },
         1},
        {"the computer's 1073 against an empty hand on a direct attack still locks",
         [](T& t) {
             // The player's hand is left empty, so no discard box is expected. The lock must not
             // depend on a discard: a direct attack sets it to -1 on the damaged side and leaves
             // the attacker's own cell at 0.
             t.Monster(kOpponent, 1, 700, 1073_fx, {.p1 = 3});
             Deals(t, 2, 500, true);
         },
         {kComputerC},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerPlaceLock, -1);
             EXPECT_EQ(t.d.OppPlaceLock, 0);
         }},
        {"1039 halves 5 to 2",
         [](T& t) {
             // The odd totals pin down the rounding, which goes to the even neighbour: 5 / 2 = 2.5
             // gives 2, and in the next two cases 3.5 gives 4 and 0.5 gives 0. Plain truncation
             // would fail on 7, and rounding halves up would fail on 5. The 500 passed to Deals is
             // not subtracted from these totals.
             t.Monster(kPlayer, 1, 700, 1039_fx);
             t.d.OppLP = 5;
             Deals(t, 1, 500, true);
         },
         {kPlayerB},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 2); },
         1},
        {"the computer's 1039 halves 7 to 4",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 1039_fx);
             // 7 / 2 = 3.5 must end at 4. An integer division would give 3, so this case guards
             // the rounding on the computer's side.
             t.d.PlayerLP = 7;
             Deals(t, 2, 500, true);
         },
         {kComputerB},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 4); }},
        {"1039 halving 1 to 0 ends the duel",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 1039_fx);
             // The smallest total that can be halved: 0.5 becomes 0, so the effect itself finishes
             // the duel and the winning boxes follow its own box.
             t.d.OppLP = 1;
             Deals(t, 1, 500, true);
         },
         {kPlayerB, "You have won the duel! | End", "You've gained 0 Duel Points! | Duel Points"},
         [](T& t) {
             EXPECT_EQ(t.d.OppLP, 0);
             EXPECT_TRUE(DuelIsOver());
         },
         1},
        {"1039 after a battle with a monster is not called",
         [](T& t) {
             // The empty box list matters as much as the untouched 8000: 1039 answers a direct
             // attack, so here it may not even announce itself.
             t.Monster(kPlayer, 1, 700, 1039_fx);
             Deals(t, 1, 500, false);
         },
         {},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 8000); },
         1},
        {"1035 gains the damage just dealt and clears P4",
         [](T& t) {
             // The gain follows the amount handed to the trigger, not a parameter of the card:
             // 8000 + 900 = 8900.
             t.Monster(kPlayer, 1, 700, 1035_fx);
             Deals(t, 1, 900, false);
         },
         {kPlayerA},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 8900);
             EXPECT_EQ(MonsterAt(kPlayer, 1).Param4, 0);
         },
         1},
        {"the computer's 1040 discards the player's whole hand",
         [](T& t) {
             // This was a battle against a monster, so 1040 needs no direct attack. Unlike 1073 it
             // shows no box for the single cards, only its own.
             t.Monster(kOpponent, 1, 700, 1040_fx);
             t.SetHand(kPlayer, t.DefinePlainCards(780, 2));
             Deals(t, 2, 500, false);
         },
         {kComputerB},
         [](T&) {
             EXPECT_EQ(HandCount(kPlayer), 0);
             EXPECT_EQ(CemeteryCount(kPlayer), 2);
         }},
        {"1240 with an empty Fusion Deck deals 0",
         [](T& t) {
             // With no Fusion Deck cards the effect's share is 0 x 100 = 0, so the expected 7500
             // is 8000 less the battle's 500 alone.
             t.Monster(kPlayer, 1, 700, 1240_fx, {.p1 = 100});
             Deals(t, 1, 500, true);
         },
         {kPlayerC},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 7500); },
         1},
        {"the computer's 1240 deals 100 for each of 3 Fusion Deck cards",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 1240_fx, {.p1 = 100});
             // The count comes from the damaged player's Fusion Deck, not from that of the
             // monster's controller: 8000 - 500 - 3 x 100 = 7200.
             t.SetPile(FusionPile(kPlayer), t.DefinePlainCards(780, 3));
             Deals(t, 2, 500, true);
         },
         {kComputerC},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 7200); }},
        {"1290 draws P1 after its own window",
         [](T& t) {
             // The deck holds one card more than P1 asks for, so a hand of 2 shows that P1 sets
             // the number and not the size of the deck.
             t.Monster(kPlayer, 1, 700, 1290_fx, {.p1 = 2});
             t.SetDeck(kPlayer, t.DefinePlainCards(790, 3));
             Deals(t, 1, 500, true);
         },
         {kPlayerC},
         [](T&) { EXPECT_EQ(HandCount(kPlayer), 2); },
         1},
        {"the computer's 1290 negated in its own window is destroyed silently, nothing drawn",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 1290_fx, {.p1 = 2});
             // The deck could supply the draw, so the empty hand checked below comes from the
             // negation and not from a lack of cards.
             t.SetDeck(kOpponent, t.DefinePlainCards(790, 3));
             // The negation is tied to the effect's own announcement box, so it comes after the
             // trigger is shown and before the draw. The one vbYes answers the question to the
             // player; no box for the negation or the destruction is expected after it.
             t.NegateAfter("Your opponent's Monster's effect is triggered!", -1);
             Deals(t, 2, 500, true);
         },
         {kComputerC, "Would you like to activate this Monster's effect? | Confirmation"},
         [](T& t) {
             EXPECT_EQ(HandCount(kOpponent), 0);
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{700});
         },
         2,
         {vbYes}},
    });
}

TEST_F(MonsterArmTest, SecondRangeBattleWinTriggers) {
    Run({
        {"1093 deals the battle's amount and clears P2",
         [](T& t) {
             // 1093 reads the amount from the battle state, which has to be filled in by hand
             // because this case does not go through Deals. 8000 - 1400 = 6600.
             t.Monster(kPlayer, 1, 700, 1093_fx, {.p2 = 3});
             t.d.Battle.BattleDamage = 1400;
             t.Activates(kPlayer, 1093_fx, 1);
         },
         {kPlayerA},
         [](T& t) {
             EXPECT_EQ(t.d.OppLP, 6600);
             EXPECT_EQ(MonsterAt(kPlayer, 1).Param2, 0);
         },
         1},
        {"the computer's 1219 deals P3",
         [](T& t) {
             // P3 alone is set, so the expected 7700 is 8000 - 300 and shows which parameter is
             // read.
             t.Monster(kOpponent, 1, 700, 1219_fx, {.p3 = 300});
             t.Activates(kOpponent, 1219_fx, 1, 2);
         },
         {kComputerD},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 7700); }},
        {"1293 gains the battle's amount",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 1293_fx);
             // The same battle cell that 1093 deals as damage is added to the controller's own
             // total here: 8000 + 600 = 8600.
             t.d.Battle.BattleDamage = 600;
             t.Activates(kPlayer, 1293_fx, 1);
         },
         {kPlayerC},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 8600); },
         1},
        {"the computer's 1408 deals P3, 1451 and 1473 deal P1",
         [](T& t) {
             // P1 is 1 only to tell the parameters apart: a 1408 that dealt P1 would miss the
             // total. The three effects add up to 400 + 200 + 100 = 700, so 7300 remains.
             t.Monster(kOpponent, 1, 700, 1408_fx, {.p1 = 1, .p3 = 400});
             t.Monster(kOpponent, 2, 701, 1451_fx, {.p1 = 200});
             t.Monster(kOpponent, 3, 702, 1473_fx, {.p1 = 100});
             // Three effects share one case, so they are called directly, each with its own zone
             // and card number, and each must show its own box.
             t.act = [] {
                 MonsterEffect(kOpponent, 1408_fx, 1, 0, 700);
                 MonsterEffect(kOpponent, 1451_fx, 2, 0, 701);
                 MonsterEffect(kOpponent, 1473_fx, 3, 0, 702);
             };
         },
         {kComputerA, kComputerA, kComputerA},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 7300); }},
        {"1165 takes the last copy from a 30-card deck: 29 cards left, no gap",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 1165_fx);
             // The copy goes in at index 10, in the middle of the deck. After it is taken, the
             // other 29 must stand in their old order, which fails if the removal leaves a hole or
             // moves another card.
             std::vector<int> deck = t.DefinePlainCards(800, 29);
             deck.insert(deck.begin() + 10, 700);
             t.SetDeck(kPlayer, deck);
             t.Activates(kPlayer, 1165_fx, 1);
         },
         {"Would you like to activate this card's effect? | Confirmation",
          "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
          "Confirmation"},
         [](T& t) {
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), t.DefinePlainCards(800, 29));
             // Zone 1 holds the source, so the copy lands in zone 2. The second vbYes chose attack
             // position.
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 700);
             EXPECT_EQ(MonsterAt(kPlayer, 2).FaceDown, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 2).Position, kAttackPosition);
         },
         1,
         {vbYes, vbYes}},
        {"1165 without a copy in the deck is refused",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 1165_fx);
             // The search happens after the player agrees, so the question comes before the
             // refusal. One answer is enough, as the position question is never reached.
             t.SetDeck(kPlayer, t.DefinePlainCards(800, 3));
             t.Activates(kPlayer, 1165_fx, 1);
         },
         {"Would you like to activate this card's effect? | Confirmation",
          "You have no legal cards in your deck. | Can't"},
         [](T&) { EXPECT_EQ(DeckCount(kPlayer), 3); },
         1,
         {vbYes}},
        {"the computer's 1165 summons the card its P1 names from its deck",
         [](T& t) {
             // On this side the card to fetch is given by P1, and no question is asked. The copy
             // lies between two others to show that their order is kept.
             t.Monster(kOpponent, 1, 700, 1165_fx, {.p1 = 700});
             t.SetDeck(kOpponent, {t.Plain(800), 700, t.Plain(801)});
             t.Activates(kOpponent, 1165_fx, 1);
         },
         {"Your opponent activates this card's effect! | Triggered Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(DeckPile(kOpponent)), (V{800, 801}));
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 700);
         }},
        {"the computer's 1165 summons the copy itself when a card counting as it lies deeper",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 1165_fx, {.p1 = 700});
             // RulesName makes 705 count as 700, so both deck cards match. The real 700 has to be
             // summoned and 705 has to stay, which a search that settles on the last match would
             // get wrong.
             t.Define(705, "Double").RulesName = 700;
             t.SetDeck(kOpponent, {700, 705});
             t.Activates(kOpponent, 1165_fx, 1);
         },
         {"Your opponent activates this card's effect! | Triggered Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(DeckPile(kOpponent)), V{705});
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 700);
         }},
    });
}

TEST_F(MonsterArmTest, RewardOfThreeAndDiscardsForAttack) {
    // Builds the board on which the computer picks one of three rewards. The cases fix the order:
    // below 2400 base ATK it raises its own, 2000 + 300 = 2300, even with free zones and a target;
    // otherwise it summons if a zone is free, then destroys a face-up card if there is one, and
    // raises its ATK last, 2500 + 300 = 2800.
    const auto computers1287 = [](T& t, int baseAttack, int monsters, bool faceUpMagic) {
        t.Monster(kOpponent, 1, 700, 1287_fx, {.p1 = 300, .p2 = t.Plain(790, "Knight Token")},
                  baseAttack);
        // monsters counts the source in zone 1 as well: 4 fills zones 1 to 4 and leaves zone 5 for
        // the token, 5 leaves no room.
        for (int z = 2; z <= monsters; ++z) t.Monster(kOpponent, z, 700 + z, 0);
        if (faceUpMagic) t.PutNewMagicTrap(kPlayer, 3, 760, 0, {}, kClassMagic, 0);
        t.Activates(kOpponent, 1287_fx, 1, 2);
    };
    Run({
        {"the computer's 1287 at base ATK 2500 with 4 monsters Special Summons",
         [=](T& t) { computers1287(t, 2500, 4, true); },
         {kComputerD, "Your opponent chooses to Special Summon a(n) Knight Token. | Effect"},
         [](T&) {
             EXPECT_EQ(MonsterAt(kOpponent, 5).CardNumber, 790);
             EXPECT_EQ(MonsterAt(kOpponent, 5).FaceDown, 0);
             // The Magic card was a possible target and must survive, which shows that the summon
             // comes before the destruction.
             EXPECT_EQ(MagicTrapAt(kPlayer, 3).CardNumber, 760);
         },
         2,
         {},
         {},
         {{790, 1}}},
        {"the computer's 1287 with 5 monsters and the player's face-up Magic card destroys it",
         [=](T& t) { computers1287(t, 2500, 5, true); },
         {kComputerD,
          "Your opponent chooses to destroy a face-up Magic or Trap card on the Field. | Effect",
          "Your opponent chooses this card of yours. | Effect"},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(kPlayer, 3).CardNumber, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{760});
             // Only one reward is given: after a destruction the base ATK stays at 2500.
             EXPECT_EQ(MonsterAt(kOpponent, 1).BaseAttack, 2500);
         }},
        {"the computer's 1287 with 5 monsters and nothing to destroy raises its base ATK",
         [=](T& t) { computers1287(t, 2500, 5, false); },
         {kComputerD, "Your opponent chooses to increases its attack strength. | Effect"},
         [](T&) { EXPECT_EQ(MonsterAt(kOpponent, 1).BaseAttack, 2800); }},
        {"the computer's 1287 below base ATK 2400 raises it",
         [=](T& t) { computers1287(t, 2000, 1, true); },
         {kComputerD, "Your opponent chooses to increases its attack strength. | Effect"},
         [](T&) { EXPECT_EQ(MonsterAt(kOpponent, 1).BaseAttack, 2300); }},
        {"the player's 1287 destroying: the opponent's face-up card declined, the Field card "
         "taken",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 1287_fx, {.p1 = 300});
             t.PutNewMagicTrap(kOpponent, 2, 760, 0, {}, kClassMagic, 0);
             // Two targets are offered one after the other, the opponent's card first. vbNo passes
             // over it and vbYes takes the Field card, so the answers must keep this order.
             t.d.FieldCard.CardNo = t.Plain(770);
             t.d.FieldCard.Owner = 0;
             t.Activates(kPlayer, 1287_fx, 1, 2);
         },
         {"Your card's effect is triggered! | Triggered Effect",
          "Destroy this card of your opponent's? | Confirmation",
          "Destroy this Field card? | Confirmation"},
         [](T& t) {
             EXPECT_EQ(t.d.FieldCard.CardNo, 0);
             EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 760);
         },
         1,
         {vbNo, vbYes},
         {{"frmSelect",
           [](platform::Form& f) {
               // The handler gets the base Form; the cast holds only because this entry is
               // registered under the name frmSelect.
               auto& select = static_cast<frmSelect&>(f);
               // Entry 1 of the list is the destruction; the summon case below picks entry 2.
               select.lstSelect.ListIndex = 1;
               select.cmdChoose_Click();
           }}}},
        {"the player's 1287 Special Summon: the token stands with the source's values",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 1287_fx, {.p1 = 300, .p2 = t.Plain(790, "Knight Token")},
                       1800);
             t.Activates(kPlayer, 1287_fx, 1, 2);
         },
         {"Your card's effect is triggered! | Triggered Effect",
          "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
          "Confirmation"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 790);
             // The token takes the source's base ATK of 1800, while the source keeps its own. It
             // stands in defence because the position question is answered with vbNo.
             EXPECT_EQ(MonsterAt(kPlayer, 2).BaseAttack, 1800);
             EXPECT_EQ(MonsterAt(kPlayer, 2).Position, kDefencePosition);
             EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, 1800);
             // The token borrowed the armed cells for its values and gave them back.
             EXPECT_EQ(t.d.PendingEffect.SourceSlot, 0);
         },
         1,
         {vbNo},
         {{"frmSelect",
           [](platform::Form& f) {
               auto& select = static_cast<frmSelect&>(f);
               select.lstSelect.ListIndex = 2;
               select.cmdChoose_Click();
           }}},
         {{790, 1}}},
        {"1041 with too few hand cards: refused, the attack goes on without the bonus",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 1041_fx, {.p2 = 2, .p3 = 800});
             // One card against a cost of 2. The refusal must come before any payment, so the
             // single card is still in hand afterwards.
             t.SetHand(kPlayer, {t.Plain(780)});
             t.Activates(kPlayer, 1041_fx, 1);
         },
         {"You don't have enough cards in your hand. | Can't"},
         [](T&) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).AttackModifier, 0);
             EXPECT_EQ(HandCount(kPlayer), 1);
         },
         1},
        {"1041 discards P2 cards through the window and gains P3 for the battle",
         [](T& t) {
             // 3 cards less the cost of 2 leaves 1 in hand and 2 in the Cemetery. The discard is
             // chosen in DiscardForm, so no message box is expected.
             t.Monster(kPlayer, 1, 700, 1041_fx, {.p2 = 2, .p3 = 800});
             t.SetHand(kPlayer, t.DefinePlainCards(780, 3));
             t.Activates(kPlayer, 1041_fx, 1);
         },
         {},
         [](T&) {
             // The bonus goes into the attack modifier, not into the base ATK that 1287 raises.
             EXPECT_EQ(MonsterAt(kPlayer, 1).AttackModifier, 800);
             EXPECT_EQ(HandCount(kPlayer), 1);
             EXPECT_EQ(CemeteryCount(kPlayer), 2);
         },
         1,
         {},
         {{"DiscardForm",
           [](platform::Form& f) { static_cast<DiscardForm&>(f).Command3D3_Click(); }}}},
        {"the computer's 1041 in defence position does nothing",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 1041_fx, {.p2 = 1, .p3 = 800});
             // The hand of 3 easily covers the cost of 1, so only the defence position can be what
             // stops the effect.
             MonsterAt(kOpponent, 1).Position = kDefencePosition;
             t.SetHand(kOpponent, t.DefinePlainCards(780, 3));
             t.Activates(kOpponent, 1041_fx, 1);
         },
         {},
         [](T&) { EXPECT_EQ(MonsterAt(kOpponent, 1).AttackModifier, 0); }},
    });
}

}  // namespace
}  // namespace vantor
