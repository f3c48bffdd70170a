// The second stage of the monster effects met in battle, after battle damage, at the end of a
// turn, in the Standby Phase and as ignitions: both sides where both have an arm.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "duel/battle/battle.h"
#include "duel/turn_effects/turn_effects.h"
#include "effects/monster/monster_arm_fixture.h"
#include "effects/play/pick_windows.h"
#include "state/game.h"
#include "state/summon_kinds.h"

namespace vantor {
namespace {

using testing::MonsterArmTest;
using T = MonsterArmTest;
using Case = testing::ArmCase<T>;
using V = std::vector<int>;

// Stores the call in t.act instead of making it, so a case may name the effect first and go on
// placing monsters, decks and life points afterwards; the effect meets the finished board. The
// capture is by value because side, card and how are gone by the time the stored call runs.
void Resolves(T& t, int side, int card, EffectResolution how = {}) {
    t.act = [=] { ResolveMonsterEffect(side, card, how); };
}
// A monster whose record carries the code, in the zone; answers its card.
int Source(T& t, int side, int slot, int number, int code, testing::Params p = {}) {
    // Placing happens at once, even when this call is written as an argument of Resolves: the
    // monster stands in its zone before the later lines of the setup run, and only the effect
    // itself waits. The card number comes back so that it can be passed straight on.
    return t.Monster(side, slot, number, code, p);
}
// Defines a record with nothing but its class set and hands back the number, so it can sit inside
// a SetDeck or SetCemetery list. The effects that look at the class of a card need no more than
// this.
int OfClass(T& t, int number, int cls) {
    return t.Define(number, {.cls = cls});
}

// These cases call the resolving stage directly, with the zone and choices that an attack would
// have supplied. Each one gives its setup, the messages expected in order as "text | title", and
// the check. An empty message list is part of the expectation: the effect has to resolve silently.
TEST_F(MonsterArmTest, ResolvedAtAnAttackAndAfterBattleDamage) {
    Run({
        {"1355 turns its monster to defence",
         [](T& t) { Resolves(t, 1, Source(t, 1, 2, 700, 1355_fx), {.sourceSlot = 2}); },
         {},
         [](T&) { EXPECT_EQ(MonsterAt(kPlayer, 2).Position, kDefencePosition); },
         1},
        {"the computer's 1476 sends both monsters to their owners' hands",
         [](T& t) {
             // choice1 is the zone of the other monster, here the player's zone 3, which the next
             // line fills. sourceSlot is the zone of the source itself, so the two numbers belong
             // to different sides.
             Resolves(t, 2, Source(t, 2, 1, 700, 1476_fx), {.sourceSlot = 1, .choice1 = 3});
             t.PutMonster(kPlayer, 3, t.Plain(780));
         },
         {},
         [](T& t) {
             // Each hand must hold exactly its own side's card. Sending both to the hand of the
             // side that resolves the effect would give the computer 700 and 780 and leave the
             // player's hand empty.
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), V{700});
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), V{780});
         }},
        {"1477 of the player: the computer draws a Trap and the source turns to defence",
         [](T& t) {
             // The class of the drawn card selects the outcome, so the deck holds a single card
             // and the draw is certain. This case takes the Trap branch; the next two take the
             // Monster and the Magic branch with the same code.
             Resolves(t, 1, Source(t, 1, 1, 700, 1477_fx), {.sourceSlot = 1});
             t.SetDeck(kOpponent, {OfClass(t, 790, kClassTrap)});
         },
         {"Your opponent draws this card. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), V{790});
             EXPECT_EQ(MonsterAt(kPlayer, 1).Position, kDefencePosition);
         },
         1},
        {"the computer's 1477 in the player's turn: a Monster drawn ends the Battle Phase",
         [](T& t) {
             // The side on turn and its phase have to be set by hand, because the outcome to be
             // seen is a change of t.d.Phase. The deck is the player's, as the source is the
             // computer's and the other side draws.
             t.d.TurnSide = kPlayer;
             t.d.Phase = Phase::Battle;
             Resolves(t, 2, Source(t, 2, 1, 700, 1477_fx), {.sourceSlot = 1});
             t.SetDeck(kPlayer, {t.Plain(780)});
         },
         {"You draw this card. | Effect"},
         [](T& t) {
             // Phase has moved on from Phase::Battle to 5, while the source keeps its attack
             // position. The second check shows that the Trap outcome was not carried out as well.
             EXPECT_EQ(t.d.Phase, 5);
             EXPECT_EQ(MonsterAt(kOpponent, 1).Position, kAttackPosition);
         }},
        {"1477 drawing a Magic card marks the source",
         [](T& t) {
             t.d.TurnSide = kOpponent;
             Resolves(t, 2, Source(t, 2, 1, 700, 1477_fx), {.sourceSlot = 1});
             t.SetDeck(kPlayer, {OfClass(t, 790, kClassMagic)});
         },
         {"You draw this card. | Effect"},
         [](T& t) {
             // The mark is kept on the monster's own zone record, in EffectFlag. OppPhase staying
             // 0 shows that a Magic card does not touch the phase of the computer, whose turn it
             // is here.
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectFlag, 1);
             EXPECT_EQ(t.d.OppPhase, 0);
         }},
        {"1494 burns C2 for each Normal Monster in its own Cemetery",
         [](T& t) {
             // Of the four cards in the Cemetery two count: 780 and 781. Card 782 is a monster but
             // has subKind 1, and 790 is Magic. So the burn is 2 x 300 = 600, and 8000 - 600
             // leaves the 7400 checked below.
             Resolves(t, 2, Source(t, 2, 1, 700, 1494_fx, {.p2 = 300}), {.sourceSlot = 1});
             t.SetCemetery(kOpponent, {t.Plain(780), t.Plain(781), t.Define(782, {.subKind = 1}),
                                       OfClass(t, 790, kClassMagic)});
         },
         {},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 7400); }},
        {"1494 with no Normal Monster burns nothing",
         [](T& t) {
             // The Cemetery is left empty, so the count is 0 and 0 x 300 takes nothing: the
             // computer stays at 8000 and no message appears.
             Resolves(t, 1, Source(t, 1, 1, 700, 1494_fx, {.p2 = 300}), {.sourceSlot = 1});
         },
         {},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 8000); },
         1},
        {"1552 trades C1 of DEF for ATK",
         [](T& t) {
             // p1 and p2 are both given, and differ, so reading the wrong one would show. 1552
             // uses p1: from 1000 each, ATK becomes 1000 + 200 = 1200 and DEF 1000 - 200 = 800.
             // The next case has the same record under 1553, which uses p2 and ends at 1500 and
             // 500.
             Resolves(t, 1, Source(t, 1, 1, 700, 1552_fx, {.p1 = 200, .p2 = 500}),
                      {.sourceSlot = 1});
         },
         {},
         [](T&) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, 1200);
             EXPECT_EQ(MonsterAt(kPlayer, 1).BaseDefense, 800);
         },
         1},
        {"1553 trades C2",
         [](T& t) {
             Resolves(t, 2, Source(t, 2, 1, 700, 1553_fx, {.p1 = 200, .p2 = 500}),
                      {.sourceSlot = 1});
         },
         {},
         [](T&) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).BaseAttack, 1500);
             EXPECT_EQ(MonsterAt(kOpponent, 1).BaseDefense, 500);
         }},
        {"1563 with three monsters of its Sub-Type against a deck of two mills two",
         [](T& t) {
             // Three monsters share Sub-Type 6, and the first of them is the source, so it is part
             // of its own count. The other two carry effect 0 and are there to be counted.
             for (int s = 1; s <= 3; ++s) {
                 t.Define(700 + s, {.effect = s == 1 ? 1563 : 0, .p1 = 6, .subType = 6});
                 t.PutMonster(kPlayer, s, 700 + s);
             }
             t.Define(710, {.subType = 5});
             t.PutMonster(kPlayer, 4, 710);
             // Two cards are fewer than the three matching monsters, so the mill has to stop when
             // the deck runs out. Both cards reach the Cemetery in deck order and the deck count
             // ends at 0, not below it.
             t.SetDeck(kOpponent, {t.Plain(780), t.Plain(781)});
             Resolves(t, 1, 701, {.sourceSlot = 1});
         },
         {},
         [](T& t) {
             EXPECT_EQ(t.d.OppDeckCount, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (V{780, 781}));
         },
         1},
    });
}

// Some of these cases go through EndTurn or StandbyEffects instead of the direct call. They cover
// the path that finds the source on the field, announces it and then resolves it, which is why
// they expect an announcement that the direct cases do not.
TEST_F(MonsterArmTest, ResolvedAtTheEndOfATurnAndInTheStandbyPhase) {
    // Both questions are named here because the cases for 1551 tell the piles apart by the text
    // alone. The order in which they appear in an expected list is the order in which the effect
    // must offer the piles.
    const std::string deckQ =
        "Would you like to put it into your hand from your deck? | Confirmation";
    const std::string cemeteryQ =
        "Would you like to put it into your hand from your Cemetery? | Confirmation";
    Run({
        {"1390 through EndTurn: 3 Magic/Trap cards take 100, 4 take nothing",
         [](T& t) {
             // The damage is p2 less p3 for each Magic/Trap card of the side being burnt. The
             // player's three give 1000 - 3 x 300 = 100, so 7900 is left. The computer's four give
             // 1000 - 1200, which is below zero and must count as no damage, not as a gain of 200.
             Source(t, 1, 1, 700, 1390_fx, {.p2 = 1000, .p3 = 300});
             for (int z = 1; z <= 3; ++z) t.PutNewMagicTrap(kPlayer, z, 800 + z, 0);
             for (int z = 1; z <= 4; ++z) t.PutNewMagicTrap(kOpponent, z, 810 + z, 0);
             t.act = [] { EndTurn(kPlayer); };
         },
         {"Your card's effect is triggered! | Effect"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 7900);
             EXPECT_EQ(t.d.OppLP, 8000);
         },
         1},
        {"the computer's 1390 burns the player first, then itself",
         [](T& t) {
             Resolves(t, 2, Source(t, 2, 1, 700, 1390_fx, {.p2 = 1000, .p3 = 300}),
                      {.sourceSlot = 1});
             t.PutNewMagicTrap(kOpponent, 1, 811, 0);
             // Either burn would be enough to end the duel: the player has no Magic/Trap cards and
             // takes 1000, the computer has one and would take 700. The computer still having 500
             // afterwards shows that resolving stops once the player has lost.
             t.d.PlayerLP = t.d.OppLP = 500;
         },
         {"You have lost the duel! | End", "You've gained 0 Duel Points! | Duel Points"},
         [](T& t) {
             EXPECT_LE(t.d.PlayerLP, 0);
             EXPECT_EQ(t.d.OppLP, 500);
         }},
        {"1555 burns C1 for each own face-up monster whose name holds the word",
         [](T& t) {
             // The word is stored in text1 in small letters while the names have a capital, so the
             // match must ignore case. The source counts itself, 701 counts too, and 702 is left
             // out for being face-down: 2 x 300 = 600, leaving 7400.
             t.Define(700, {.effect = 1555, .p1 = 300, .name = "Ember Lord", .text1 = "ember"});
             t.PutMonster(kOpponent, 1, 700);
             t.Define(701, {.name = "Little Ember"});
             t.PutMonster(kOpponent, 2, 701);
             t.Define(702, {.name = "Hidden Ember"});
             t.PutMonster(kOpponent, 3, 702, {.faceDown = 1});
             Resolves(t, 2, 700, {.sourceSlot = 1});
         },
         {},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 7400); }},
        {"1551 of the player from the deck takes the card that counts as C1",
         [](T& t) {
             Source(t, 1, 1, 700, 1551_fx, {.p1 = 17});
             // RulesName makes card 660 count as card 17, which is the number the effect looks
             // for. The search must compare by that, yet move 660 itself: a hand holding 17 would
             // be a card that was not in the deck. It lies second in the deck, so taking the top
             // card fails too.
             t.Define(660, "Twin").RulesName = 17;
             t.SetDeck(kPlayer, {t.Plain(780), 660});
             Resolves(t, 1, 700, {.sourceSlot = 1});
         },
         {deckQ},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), V{660});
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), V{780});
         },
         1,
         {platform::vbYes}},
        {"1551 of the player asks again until one pile is taken: the Cemetery",
         [](T& t) {
             Source(t, 1, 1, 700, 1551_fx, {.p1 = 780});
             t.SetCemetery(kPlayer, {t.Plain(780)});
             // The deck holds no 780 but is offered all the same; the Cemetery is offered because
             // a copy lies there. With the answers No, No, Yes the questions run Cemetery, deck,
             // Cemetery: refusing both starts the round again, and there is no way out without a
             // Yes.
             t.SetDeck(kPlayer, {t.Plain(781)});
             Resolves(t, 1, 700, {.sourceSlot = 1});
         },
         {cemeteryQ, deckQ, cemeteryQ},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), V{780});
             EXPECT_EQ(t.d.PlayerCemeteryCount, 0);
         },
         1,
         {platform::vbNo, platform::vbNo, platform::vbYes}},
        {"1551 of the player with no copy in the deck",
         [](T& t) {
             // With no copy in either pile the deck question is the only one asked. Answering Yes
             // leads to the refusal, and that ends the effect instead of asking again, so one
             // answer is enough.
             Resolves(t, 1, Source(t, 1, 1, 700, 1551_fx, {.p1 = 780}), {.sourceSlot = 1});
         },
         {deckQ, "You don't have any legal cards in your deck. | Can't"},
         [](T& t) { EXPECT_EQ(t.d.PlayerHandCount, 0); },
         1,
         {platform::vbYes}},
        {"the computer's 1551 through its Standby Phase never uses its Cemetery",
         [](T& t) {
             Source(t, 2, 1, 700, 1551_fx, {.p1 = 780});
             t.SetCemetery(kOpponent, {t.Plain(780)});
             // A copy lies in both piles, so the check can tell which was used: the deck loses its
             // 780 and the Cemetery keeps its own. The bare 780 is allowed here because the line
             // above has already defined it.
             t.SetDeck(kOpponent, {780, t.Plain(781)});
             t.act = [] { StandbyEffects(kOpponent); };
         },
         {"Your opponent activates this card's effect! | Confirmation",
          "Your opponent chooses his or her deck. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), V{780});
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{780});
             EXPECT_EQ(t.Cards(DeckPile(kOpponent)), V{781});
         }},
    });
}

// An ignition can be used once, so most of these cases also check that EffectUsed was set on the
// zone the source stands in, next to the result itself.
TEST_F(MonsterArmTest, ResolvedIgnitions) {
    Run({
        {"1365 of the player sends a random card of the computer's hand to its Cemetery",
         [](T& t) {
             Resolves(t, 1, Source(t, 1, 1, 700, 1365_fx), {.sourceSlot = 1});
             t.SetHand(kOpponent, {t.Plain(780), t.Plain(781), t.Plain(782)});
             // Looks for a seed whose first RandomInt(3) gives 2 and puts the duel's generator at
             // that seed, so the random choice is known beforehand. Counted from 1, card 2 of the
             // hand is 781. This holds as long as the effect's first draw is RandomInt(3); an
             // extra draw before it would shift the choice.
             for (uint64_t seed = 1;; ++seed) {
                 platform::Random probe;
                 probe.Seed(seed);
                 if (probe.RandomInt(3) == 2) {
                     t.g.rng.Seed(seed);
                     break;
                 }
             }
         },
         {"This card of your opponent's is destroyed. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (V{780, 782}));
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{781});
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
         },
         1},
        {"the computer's 1365 says whose card goes",
         [](T& t) {
             Resolves(t, 2, Source(t, 2, 1, 700, 1365_fx), {.sourceSlot = 1});
             // A hand of one card leaves the random choice no room, so no seed has to be found
             // here.
             t.SetHand(kPlayer, {t.Plain(780)});
         },
         {"This card of yours is destroyed. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{780});
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
         }},
        {"1475 gains S1 for each card in the other side's hand",
         [](T& t) {
             // The player's three cards give 3 x 200 = 600, which takes the computer from 8000 to
             // 8600. The hand counted is the other side's; the computer's own is empty and would
             // give nothing.
             Resolves(t, 2, Source(t, 2, 1, 700, 1475_fx, {.p1 = 200}), {.sourceSlot = 1});
             t.SetHand(kPlayer, t.DefinePlainCards(780, 3));
         },
         {},
         [](T& t) {
             EXPECT_EQ(t.d.OppLP, 8600);
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
         }},
        {"1495 stores the value chosen before the call",
         [](T& t) {
             Source(t, 2, 3, 700, 1495_fx);
             // The value must be in PickResult2 before the call, since the effect opens no window
             // of its own here and only copies it into Param3 of the source's zone.
             t.g.effects.PickResult2 = 1200;
             t.act = [] {
                 // Called directly instead of through Resolves because this case also checks the
                 // return value: the code that was resolved.
                 EXPECT_EQ(ResolveMonsterEffect(kOpponent, 700, {.sourceSlot = 3}), 1495_fx);
             };
         },
         {},
         [](T&) {
             EXPECT_EQ(MonsterAt(kOpponent, 3).Param3, 1200);
             EXPECT_EQ(MonsterAt(kOpponent, 3).EffectUsed, 1);
         }},
        {"1405 with no card of its Sub-Type and Level opens no window",
         [](T& t) {
             Resolves(t, 1, Source(t, 1, 1, 700, 1405_fx, {.p1 = 6}), {.sourceSlot = 1});
             // PickResult2 carries the Level wanted, p1 the Sub-Type. Card 780 has Sub-Type 6 but
             // Level 5, and 781 has Sub-Type 5, so neither meets both conditions and the window
             // must not open over an empty choice.
             t.g.effects.PickResult2 = 4;
             t.Define(780, {.subType = 6, .level = 5});
             t.Define(781, {.subType = 5, .level = 3});
             t.SetDeck(kPlayer, {780, 781});
         },
         {"You have no legal cards in your deck. | Can't"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerDeckCount, 2);
             EXPECT_EQ(t.d.EffectAmount, 6);
         },
         1},
        {"1405 with a card of its Sub-Type and Level opens the deck window, which summons it",
         [](T& t) {
             Resolves(t, 1, Source(t, 1, 1, 700, 1405_fx, {.p1 = 6}), {.sourceSlot = 1});
             t.g.effects.PickResult2 = 4;
             t.Define(781, {.subType = 6, .level = 4});
             t.SetDeck(kPlayer, {781});
         },
         {"Play this Monster in attack mode? (If no, it will be played in defense mode) | "
          "Confirmation"},
         [](T& t) {
             EXPECT_EQ(T::SlotOf(kPlayer, 781), 2);
             EXPECT_EQ(t.d.PlayerDeckCount, 0);
         },
         1,
         {platform::vbYes},
         {{"ShowDeckForm",
           [](platform::Form& f) {
               // The cast relies on the handler being registered under the name of this very
               // class. The handler selects nothing itself; it closes the window, and the position
               // question and the summon follow. Card 781 lands in zone 2 because the source holds
               // zone 1.
               auto& deck = static_cast<ShowDeckForm&>(f);
               deck.CloseButton_Click();
           }}}},
        {"1428 in slot 1 with slot 2 free moves there unasked, face-down as it was",
         [](T& t) {
             t.Define(700, {.effect = 1428});
             // Zone 1 has a single neighbour, so there is nothing to ask. Position 1 and the
             // face-down state are set to see that the move carries the whole zone record over
             // instead of placing the card afresh.
             t.PutMonster(kPlayer, 1, 700, {.position = 1, .faceDown = 1});
             Resolves(t, 1, 700, {.sourceSlot = 1});
         },
         {},
         [](T&) {
             EXPECT_FALSE(Occupied(MonsterAt(kPlayer, 1)));
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 700);
             EXPECT_EQ(MonsterAt(kPlayer, 2).FaceDown, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 2).Position, 1);
         },
         1},
        {"1428 keeps a monster taken until the end of the turn as taken, so it goes back",
         [](T& t) {
             t.Define(700, {.effect = 1428});
             // The owned value has to travel with the monster. If the move reset it, the monster
             // would count as the player's own and would not go back at the end of the turn.
             t.PutMonster(kPlayer, 1, 700, {.owned = -1});
             Resolves(t, 1, 700, {.sourceSlot = 1});
         },
         {},
         [](T&) { EXPECT_EQ(Owned(kPlayer, MonsterAt(kPlayer, 2)), -1); },
         1},
        {"1428 keeps a monster of the other side's as theirs",
         [](T& t) {
             t.Define(700, {.effect = 1428});
             t.PutMonster(kPlayer, 1, 700, {.owned = kOwnedByOtherSide});
             Resolves(t, 1, 700, {.sourceSlot = 1});
         },
         {},
         [](T&) { EXPECT_EQ(Owned(kPlayer, MonsterAt(kPlayer, 2)), kOwnedByOtherSide); },
         1},
        {"1428 in slot 1 with slot 2 taken stays",
         [](T& t) {
             Resolves(t, 1, Source(t, 1, 1, 700, 1428_fx), {.sourceSlot = 1});
             // The one neighbour of zone 1 is occupied, so the monster has nowhere to go. It must
             // stay without a question and without overwriting 780.
             t.PutMonster(kPlayer, 2, t.Plain(780));
         },
         {},
         [](T&) { EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 700); },
         1},
        {"1428 between two free zones asks left, then right, until one is taken",
         [](T& t) { Resolves(t, 1, Source(t, 1, 3, 700, 1428_fx), {.sourceSlot = 3}); },
         {"Move this Monster to the left? | Confirmation",
          "Move this Monster to the right? | Confirmation",
          "Move this Monster to the left? | Confirmation"},
         [](T&) { EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 700); },
         1,
         {platform::vbNo, platform::vbNo, platform::vbYes}},
    });
}

// Through the player's attack: the attacked monster's 1355 and the attacker's 1476.
TEST_F(MonsterArmTest, ResolvedThroughAnAttack) {
    // Shared by both cases, which set up their monsters first and then call this. It stores an
    // attack by the player's zone 1 on the computer's zone 3, so the setups must use those two
    // zones.
    const auto attack = [](T& t) {
        t.d.TurnSide = kPlayer;
        t.d.Phase = Phase::Battle;
        t.act = [] { PlayerMonsterAttack(1, {.slot = 3}); };
    };
    Run({
        {"the attacked 1355 monster turns to defence before damage",
         [&](T& t) {
             t.Monster(kPlayer, 1, 700, 0, {}, 1000, 1000);
             // The numbers make the turn to defence visible in the life points. Against 2000 DEF
             // the attacker's 1000 falls short by 1000, so the player drops to 7000. Had the
             // monster stayed in attack with 500 ATK, it would have lost the battle and the player
             // would have kept 8000.
             t.Monster(kOpponent, 3, 710, 1355_fx, {}, 500, 2000);
             attack(t);
         },
         {"Your Card 700 attacks your opponent's Monster! | Attack",
          "Your opponent's Monster's effect is triggered! | Triggered Effect",
          "This is your opponent's Monster. | Reverse",
          "Your opponent's Monster defends! | Battle"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 3).Position, kDefencePosition);
             EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 710);
             EXPECT_EQ(t.d.PlayerLP, 7000);
         },
         1},
        {"the attacking 1476 monster sends both monsters back to the hands",
         [&](T& t) {
             t.Monster(kPlayer, 1, 700, 1476_fx);
             t.Monster(kOpponent, 3, 710, 0);
             attack(t);
         },
         {"Your Card 700 attacks your opponent's Monster! | Attack",
          "This is your opponent's Monster. | Reverse",
          "Your Monster's effect is triggered! | Triggered Effect"},
         [](T& t) {
             // Both monsters survive the attack as cards in their owners' hands. The source is the
             // attacker here, whereas in the direct case it was the computer's monster, so both
             // arms of 1476 are covered.
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), V{700});
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), V{710});
         },
         1},
    });
}

}  // namespace
}  // namespace vantor
