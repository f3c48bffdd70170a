// The monster effects of codes 11-225: coins, Life Point halvings, draws, searches and revivals
// of both sides, through the destruction and the end of the turn where those call them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "duel/responses/responses.h"
#include "duel/turn_effects/turn_effects.h"
#include "effects/monster/monster_arm_fixture.h"
#include "effects/play/pick_windows.h"
#include "state/game.h"

namespace vantor {
namespace {

using testing::MonsterArmTest;
using T = MonsterArmTest;
using Case = testing::ArmCase<T>;
using V = std::vector<int>;

// Drives single monster effects and compares both the boxes they show and the board they leave. A
// row lays the cards, names one call (MonsterEffect through Activates, or DestroyMonster or
// EndTurn where the effect hangs on those), and lists the expected boxes in order as "text |
// title". Coin rows fix their tosses before the call, and rows that call WatchShown also record
// which card was on show at each box. Run moves the armed code into t.armed before the row's
// check, so checks read it there and not from the pending effect.
const std::string kHeads = "The coin toss is heads! | Coin Flip";
const std::string kTails = "The coin toss is tails! | Coin Flip";
const std::string kAttackMode =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
    "Confirmation";

// Code 11 tosses three coins and needs two heads to destroy its target. Code 44 tosses one: heads
// sweeps the other side and may go on to play a 207 card, tails costs half the summed ATK of the
// owner's monsters and destroys them.
TEST_F(MonsterArmTest, CoinsDecideTheTargetAndTheSweep) {
    Run({
        {"11 with one head leaves the target; the source is used",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 11_fx);
             t.Monster(kOpponent, 2, 750, 0);
             // One head in three falls short of two, so the target in slot 2 stays, yet the effect
             // still counts as used.
             t.Tosses({false, true, false});
             t.Activates(kPlayer, 11_fx, 1, 2);
         },
         {"Your Monster uses its effect! | Effect", kTails, kHeads, kTails},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 750);
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
         },
         1},
        {"11 with two heads destroys it",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 11_fx);
             t.Monster(kOpponent, 2, 750, 0);
             // The two heads are split by a tail: their number decides, not a run of them.
             t.Tosses({true, false, true});
             t.Activates(kPlayer, 11_fx, 1, 2);
         },
         {"Your Monster uses its effect! | Effect", kHeads, kTails, kHeads},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 0);
             EXPECT_EQ(t.Top(CemeteryPile(kOpponent)), 750);
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
         },
         1},
        {"the computer's 11 names its target before and after the coins",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 11_fx);
             // The ability name becomes the title of the opening box; the two boxes naming the
             // target keep the title "Effect".
             MonsterAt(kOpponent, 1).AbilityName = "Triple Toss";
             t.Monster(kPlayer, 3, 750, 0);
             t.Tosses({true, true, true});
             t.Activates(kOpponent, 11_fx, 1, 3);
         },
         {"Your opponent's Monster uses its effect! | Triple Toss",
          "It targets your Card 750! | Effect", kHeads, kHeads, kHeads,
          "It targets your Card 750! | Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
         }},
        {"44 tails at 1500, 1500 and 1000 costs 2000 and destroys all, the source too",
         [](T& t) {
             // Half of the summed ATK is paid: 1500 + 1500 + 1000 = 4000, so 2000 is lost and 8000
             // falls to 6000. The monsters stand in slots 1, 2 and 4, so the sum and the sweep
             // must both get past the empty slot 3.
             t.Monster(kPlayer, 1, 700, 44_fx, {}, 1500);
             MonsterAt(kPlayer, 1).AbilityName = "Gamble";
             t.Monster(kPlayer, 2, 751, 0, {}, 1500);
             t.Monster(kPlayer, 4, 752, 0, {}, 1000);
             t.Monster(kOpponent, 1, 760, 0);
             t.Tosses({false});
             // Tosses and WatchShown install the same watcher, which reads the fixture's fields
             // when a box opens, so the order of the two calls does not matter.
             t.WatchShown();
             t.Activates(kPlayer, 44_fx, 1);
         },
         {"Card 700 uses its ability! A coin is flipped! | Gamble", kTails,
          "It is tails!  You lose 2000 Life Points, and all of your monsters are destroyed! | "
          "Effect"},
         [](T& t) {
             // The player's own source is not put on show.
             EXPECT_EQ(t.shown, (V{0, 0, 0}));
             EXPECT_EQ(t.d.PlayerLP, 6000);
             EXPECT_EQ(CountMonsters(kPlayer), 0);
             EXPECT_EQ(t.d.PlayerCemeteryCount, 3);
             // Tails strikes the owner's side only, so the opponent's monster stays.
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 760);
         },
         1},
        {"44 heads with no 207 card ends after the sweep",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 44_fx);
             MonsterAt(kPlayer, 1).AbilityName = "Gamble";
             t.Monster(kOpponent, 1, 760, 0);
             t.Monster(kOpponent, 2, 761, 0);
             // The deck holds only plain cards, so after the sweep no question about a 207 card
             // may appear.
             t.SetDeck(kPlayer, t.DefinePlainCards(780, 3));
             t.Tosses({true});
             t.Activates(kPlayer, 44_fx, 1);
         },
         {"Card 700 uses its ability! A coin is flipped! | Gamble", kHeads,
          "All of your opponent's Monsters are destroyed! | Effect"},
         [](T& t) {
             EXPECT_EQ(CountMonsters(kOpponent), 0);
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
         },
         1},
        {"44 heads: a 207 card whose Sacrifice is not on the field is not offered",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 44_fx);
             MonsterAt(kPlayer, 1).AbilityName = "Gamble";
             t.Monster(kOpponent, 1, 760, 0);
             // Param1 of a 207 card names its Sacrifice, here 771, which stands nowhere on the
             // field. Copies lie in both deck and hand, so an offer from either pile would show up
             // as an unexpected box.
             t.Define(770, {.effect = 207_fx, .p1 = 771});
             t.SetDeck(kPlayer, {770});
             t.SetHand(kPlayer, {770});
             t.Tosses({true});
             t.Activates(kPlayer, 44_fx, 1);
         },
         {"Card 700 uses its ability! A coin is flipped! | Gamble", kHeads,
          "All of your opponent's Monsters are destroyed! | Effect"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerDeckCount, 1);
             EXPECT_EQ(t.d.PlayerHandCount, 1);
         },
         1},
        {"44 heads plays a 207 card from the deck over its Sacrifice",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 44_fx);
             MonsterAt(kPlayer, 1).AbilityName = "Gamble";
             // The Sacrifice stands beside the source, in slot 2, so the check can tell which slot
             // the new monster takes.
             t.Monster(kPlayer, 2, 771, 0);
             t.Monster(kOpponent, 1, 760, 0);
             t.Define(770, {.effect = 207_fx, .p1 = 771, .name = "Heir"});
             t.SetDeck(kPlayer, {781, 770});
             t.Tosses({true});
             t.Activates(kPlayer, 44_fx, 1);
         },
         {"Card 700 uses its ability! A coin is flipped! | Gamble", kHeads,
          "All of your opponent's Monsters are destroyed! | Effect",
          "Would you like to play a Heir from your deck? | Confirmation",
          "Sacrifice this card? | Confirmation", kAttackMode,
          "Would you like to put a Magic from your deck into your hand? | Confirmation"},
         [](T& t) {
             // The Heir lands in the slot its Sacrifice has just freed; slot 1 is still held by
             // the source.
             EXPECT_EQ(T::SlotOf(kPlayer, 770), 2);
             // The last question, about taking a Magic card from the deck, is answered No, so 781
             // stays where it was.
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), V{781});
             EXPECT_EQ(t.Top(CemeteryPile(kPlayer)), 771);
         },
         1,
         {platform::vbYes, platform::vbYes, platform::vbYes, platform::vbNo}},
        {"the computer's 44 tails: it pays half its base ATK and loses its monsters",
         [](T& t) {
             // An odd ATK shows the rounding: half of 2001 is 1000.5, 1000 is paid, and 8000
             // becomes 7000.
             t.Monster(kOpponent, 1, 700, 44_fx, {}, 2001);
             MonsterAt(kOpponent, 1).AbilityName = "Gamble";
             t.Monster(kPlayer, 1, 760, 0);
             t.Tosses({false});
             t.WatchShown();
             t.Activates(kOpponent, 44_fx, 1);
         },
         {"Card 700 uses its ability! A coin is flipped! | Gamble", kTails,
          "It is tails!  Your opponent loses 1000 Life Points and all of your opponents monsters "
          "are destroyed! | Effect"},
         [](T& t) {
             // The computer's source is shown with its opening box alone.
             EXPECT_EQ(t.shown, (V{700, 0, 0}));
             EXPECT_EQ(t.d.OppLP, 7000);
             EXPECT_EQ(CountMonsters(kOpponent), 0);
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 760);
         }},
    });
}

// Code 55 swaps its source for a deck card, 59 arms now and places a Token at the end of the turn,
// 102 draws, 146 and 223 change the turn's bonuses, and 220 stops to wait for a click.
TEST_F(MonsterArmTest, ChangesTokensAndStatistics) {
    Run({
        {"55 without the attached card refuses",
         [](T& t) {
             // Card 761 is defined but not put into play: the refusal box needs its name, and its
             // absence from the field is what causes the refusal.
             t.Define(761, {.cls = kClassMagic, .name = "Key"});
             t.Monster(kPlayer, 1, 700, 55_fx, {.p1 = 761, .p2 = 762});
             t.Activates(kPlayer, 55_fx, 1);
         },
         {"You do not have a Key attached to this monster. | Effect"},
         [](T&) { EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 700); },
         1},
        {"55 without card Param2 in the deck destroys the source all the same",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 55_fx, {.p1 = 761, .p2 = 762});
             // Puts into play the card that Param1 asks for, so the effect gets past the refusal
             // of the row above and goes on to search the deck.
             t.PutNewMagicTrap(kPlayer, 1, 761, 0, {}, kClassMagic, 5, 0, 1);
             t.SetDeck(kPlayer, t.DefinePlainCards(780, 2));
             t.Activates(kPlayer, 55_fx, 1);
         },
         {"You don't have a legal card in your deck. | Can't"},
         [](T& t) {
             // The source is given up before the deck is known to hold card 762, so a failed
             // search still costs the monster.
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
             EXPECT_EQ(t.d.PlayerDeckCount, 2);
         },
         1},
        {"55 changes into the deck's card",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 55_fx, {.p1 = 761, .p2 = 762});
             t.PutNewMagicTrap(kPlayer, 1, 761, 0, {}, kClassMagic, 5, 0, 1);
             t.DefinePlain(762, "Butterfly");
             t.SetDeck(kPlayer, {780, 762});
             t.DefinePlain(780);
             t.Activates(kPlayer, 55_fx, 1);
         },
         {"Card 700 changes into Butterfly! | Effect"},
         [](T& t) {
             // The new monster takes the source's own slot, and the copy played is gone from the
             // deck.
             EXPECT_EQ(T::SlotOf(kPlayer, 762), 1);
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), V{780});
         },
         1},
        {"59 after a battle win only arms",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 59_fx, {.p3 = 1582});
             t.Activates(kPlayer, 59_fx, 1, 2);
         },
         {},
         [](T&) { EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1); },
         1},
        {"59 armed places its Token at the end of the turn and disarms",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 59_fx, {.p3 = 1582});
             t.DefinePlain(1582, "Token");
             // Starts from the state the battle win leaves behind, so the end of the turn can be
             // tested without a battle.
             MonsterAt(kPlayer, 1).EffectUsed = 1;
             t.act = [] { EndTurn(kPlayer); };
         },
         {"Your Monster's effect is triggered! | Triggered Effect"},
         [](T&) {
             // Slot 1 still holds the source, so the Token named by Param3 goes to the first free
             // slot, 2.
             EXPECT_EQ(T::SlotOf(kPlayer, 1582), 2);
             // Back to 0, so one win gives one Token and the next end of turn does not place
             // another.
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 0);
         },
         1,
         {},
         {},
         {{1582, 1}}},
        {"the computer's 59 at five monsters only disarms",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 59_fx, {.p3 = 1582});
             // With the source in slot 1, these four fill the side and leave the Token no slot.
             for (int s = 2; s <= 5; ++s) t.Monster(kOpponent, s, 750 + s, 0);
             MonsterAt(kOpponent, 1).EffectUsed = 1;
             t.act = [] { EndTurn(kOpponent); };
         },
         {},
         [](T&) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 0);
             // A slot of 0 means the card is not on the field. The effect is spent with neither a
             // Token nor a box.
             EXPECT_EQ(T::SlotOf(kOpponent, 1582), 0);
         }},
        {"102 draws Param1 cards",
         [](T& t) {
             // Param1 is the number drawn: 2 of the 3 deck cards reach the hand.
             t.Monster(kPlayer, 1, 700, 102_fx, {.p1 = 2});
             t.SetDeck(kPlayer, t.DefinePlainCards(780, 3));
             t.Activates(kPlayer, 102_fx, 1);
         },
         {"Your Monster's effect is triggered! | Triggered Effect"},
         [](T& t) { EXPECT_EQ(t.d.PlayerHandCount, 2); },
         1},
        {"the computer's 102",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 102_fx, {.p1 = 1});
             t.SetDeck(kOpponent, t.DefinePlainCards(780, 3));
             t.Activates(kOpponent, 102_fx, 1);
         },
         {"Your opponent's Monster's effect is activated! | Triggered Effect"},
         [](T& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"146 doubles for the turn and marks the end of the turn",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 146_fx, {}, 1200, 800);
             t.Activates(kPlayer, 146_fx, 1, 1);
         },
         {},
         [](T&) {
             const MonsterSlot& m = MonsterAt(kPlayer, 1);
             // Each bonus equals the monster's own value, 1200 and 800, so the totals become 2400
             // and 1600 while the card's base figures stay untouched.
             EXPECT_EQ(m.TurnAttackBonus, 1200);
             EXPECT_EQ(m.TurnDefenseBonus, 800);
             EXPECT_EQ(m.EffectUsed, 1);
             EXPECT_EQ(m.EndTurnFate, 1);
         },
         1},
        {"223 heads adds the current ATK",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 223_fx, {}, 1000);
             t.Tosses({true});
             t.Activates(kPlayer, 223_fx, 1, 1);
         },
         {"A coin is flipped! | Vantor", kHeads},
         [](T&) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).TurnAttackBonus, 1000);
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
         },
         1},
        {"223 tails takes half, rounded to even",
         [](T& t) {
             // Half of 1001 is 500.5, which rounds to the even 500 and is stored as a bonus of
             // -500.
             t.Monster(kPlayer, 1, 700, 223_fx, {}, 1001);
             t.Tosses({false});
             t.Activates(kPlayer, 223_fx, 1, 1);
         },
         {"A coin is flipped! | Vantor", kTails},
         [](T&) { EXPECT_EQ(MonsterAt(kPlayer, 1).TurnAttackBonus, -500); },
         1},
        {"220 hands its source to the own-monster click in the pending effect",
         [](T& t) {
             // The source stands in slot 2 so that the check on SourceSlot cannot pass on a
             // first-slot value.
             t.Monster(kPlayer, 2, 700, 220_fx, {.p1 = 500});
             t.Activates(kPlayer, 220_fx, 2, 2);
         },
         {"Choose a monster to sacrifice. | Effect"},
         [](T& t) {
             // Run has already cleared ArmedCode on the board, so the code is read from t.armed;
             // the other pending fields are still in place.
             EXPECT_EQ(t.armed, 220);
             EXPECT_EQ(t.d.PendingEffect.SourceSlot, 2);
         },
         1},
    });
}

// Most rows here destroy the source and let the destruction start the effect: 173 searches the
// deck, 216 pays to come back in the Standby Phase, 219 summons a named monster from the Cemetery.
TEST_F(MonsterArmTest, DestroyedMonstersSearchPayAndRevive) {
    Run({
        {"173 with Param1 0 judges DEF, and the deck is shuffled though nothing was legal",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 173_fx, {.p1 = 0, .p2 = 1500});
             V deck;
             for (int i = 0; i < 12; ++i)
                 deck.push_back(t.Define(780 + i, {.atk = 0, .def = 1600}));
             t.SetDeck(kPlayer, deck);
             t.act = [] { DestroyMonster(kPlayer, 1); };
         },
         {"Your card's effect is triggered! | Triggered Effect",
          "You have no legal targets in your deck. | Can't"},
         [](T& t) {
             V sorted = t.Cards(DeckPile(kPlayer));
             // The variable holds the deck in its present order. Twelve cards have 479001600
             // orders, so a shuffle giving back the laid one is too rare to matter.
             EXPECT_NE(sorted, (V{780, 781, 782, 783, 784, 785, 786, 787, 788, 789, 790, 791}));
             EXPECT_EQ(sorted.size(), 12u);
         },
         1},
        {"173 hands the deck window its DEF limit",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 173_fx, {.p1 = 0, .p2 = 1500});
             // A DEF of 1500 sits exactly on the limit and is legal, and the ATK of 3000 shows
             // that ATK is not judged.
             t.SetDeck(kPlayer, {t.Define(780, {.atk = 3000, .def = 1500})});
             t.act = [] { DestroyMonster(kPlayer, 1); };
         },
         {"Your card's effect is triggered! | Triggered Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), V{780});
             EXPECT_EQ(t.g.effects.PickResult2, 0);
             // The limit from Param2 travels to the deck window in this field, with PickResult2 at
             // 0 as Param1 is here.
             EXPECT_EQ(t.d.EffectAmount, 1500);
         },
         1,
         {},
         {{"ShowDeckForm",
           [](platform::Form& f) {
               // The effect has to be armed before the deck window opens; closing the window then
               // finishes the search and puts 780 into the hand.
               EXPECT_EQ(::vantor::Duel().PendingEffect.ArmedCode, 173);
               static_cast<ShowDeckForm&>(f).CloseButton_Click();
           }}}},
        {"the computer's 173 takes the first legal deck card",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 173_fx, {.p1 = 1500});
             // The search goes in deck order: 2000 is over the limit of 1500, 1500 meets it
             // exactly and is taken, and the 100 behind it is not reached.
             t.SetDeck(kOpponent, {t.Define(780, {.atk = 2000}), t.Define(781, {.atk = 1500}),
                                   t.Define(782, {.atk = 100})});
             t.act = [] { DestroyMonster(kOpponent, 1); };
         },
         {"Your opponent's Card 700's effect is activated! | Reverse Effect",
          "Your opponent chooses this card. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), V{781});
             EXPECT_EQ(t.d.OppDeckCount, 2);
         }},
        {"the computer's 216 at 2001 Life Points pays and comes back",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 216_fx, {.p1 = 1000});
             // One point above the amount at which the computer declines, as the next row shows.
             // It pays Param1: 2001 - 1000 = 1001.
             t.d.OppLP = 2001;
             t.act = [] { DestroyMonster(kOpponent, 1, Destroyed::ByBattle); };
         },
         {"Your opponent activates this Monster's effect. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.d.OppLP, 1001);
             // Element 1 flags a monster waiting to return and element 2 holds its card number.
             EXPECT_EQ(t.d.OppReviveAtStandby[1], 1);
             EXPECT_EQ(t.d.OppReviveAtStandby[2], 700);
         }},
        {"the computer's 216 at 2000 Life Points does nothing",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 216_fx, {.p1 = 1000});
             t.d.OppLP = 2000;
             t.act = [] { DestroyMonster(kOpponent, 1, Destroyed::ByBattle); };
         },
         {},
         [](T& t) {
             EXPECT_EQ(t.d.OppLP, 2000);
             EXPECT_EQ(t.d.OppReviveAtStandby[1], 0);
         }},
        {"216 of the player, accepted",
         [](T& t) {
             // The player is asked where the computer decided by its Life Points; on Yes, 8000 -
             // 1000 = 7000.
             t.Monster(kPlayer, 1, 700, 216_fx, {.p1 = 1000});
             t.act = [] { DestroyMonster(kPlayer, 1, Destroyed::ByBattle); };
         },
         {"Would you like to activate this card's effect? | Confirmation"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 7000);
             EXPECT_EQ(t.d.PlayerReviveAtStandby[2], 700);
         },
         1,
         {platform::vbYes}},
        {"219 with five monsters asks nothing",
         [](T& t) {
             t.Define(721, {.effect = 219_fx, .p1 = 719, .p2 = 720});
             for (int s = 1; s <= 5; ++s) t.Monster(kPlayer, s, 750 + s, 0);
             t.DefinePlain(719);
             t.SetCemetery(kPlayer, {719});
             // 721 is not a slot from 1 to 5, so Activates passes it on as the card number too:
             // the effect runs for a card that is not on the field, while five others fill it.
             t.Activates(kPlayer, 219_fx, 721);
         },
         {},
         [](T& t) { EXPECT_EQ(t.d.PlayerCemeteryCount, 1); },
         1},
        {"219 takes a card that counts as a named one by its rules name",
         [](T& t) {
             t.Monster(kPlayer, 1, 721, 219_fx, {.p1 = 719, .p2 = 720});
             // Card 725 is neither 719 nor 720 by number; its rules name alone makes it a legal
             // choice.
             t.DefinePlain(725).RulesName = 719;
             t.SetCemetery(kPlayer, {725});
             t.act = [] { DestroyMonster(kPlayer, 1); };
         },
         {"Would you like to activate this card's effect? | Confirmation",
          "Special Summon this Monster? | Confirmation", kAttackMode},
         [](T& t) {
             // The destroyed source has freed slot 1, and the revived monster moves into it.
             EXPECT_EQ(T::SlotOf(kPlayer, 725), 1);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{721});
         },
         1,
         {platform::vbYes, platform::vbYes, platform::vbYes}},
        {"the computer's 219 summons the first named card",
         [](T& t) {
             t.Monster(kOpponent, 1, 721, 219_fx, {.p1 = 719, .p2 = 720});
             t.DefinePlain(760);
             t.DefinePlain(720);
             t.DefinePlain(719);
             // 760 is not named, so it is passed over. 720 comes before 719 in the pile and is
             // taken, although 719 is Param1: pile order decides, not parameter order.
             t.SetCemetery(kOpponent, {760, 720, 719});
             t.act = [] { DestroyMonster(kOpponent, 1); };
         },
         {"Your opponent's card's effect is activated! | Effect",
          "Your opponent Special Summons this Monster. | Effect"},
         [](T& t) {
             EXPECT_EQ(T::SlotOf(kOpponent, 720), 1);
             // The source joins the end of the pile, behind the cards that were there before it.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (V{760, 719, 721}));
         }},
    });
}

// Code 224 halves its owner's Life Points on tails, and 225 makes the other side draw. The 224
// rows also follow the card window, which stays open through the computer's boxes and stays closed
// for the player's.
TEST_F(MonsterArmTest, HalvingsAndDraws) {
    Run({
        {"224 tails at 7999 leaves 4000, no card on show",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 224_fx);
             MonsterAt(kPlayer, 1).AbilityName = "Charge";
             // Half of 7999 is 3999.5, and rounding to even leaves 4000.
             t.d.PlayerLP = 7999;
             t.Tosses({false});
             t.WatchShown();
             t.Activates(kPlayer, 224_fx, 1);
         },
         {"Your Card 700 effect is Triggered!A coin is flipped! | Charge", kTails},
         [](T& t) {
             // One entry per box, and 0 stands for a closed window.
             EXPECT_EQ(t.shown, (V{0, 0}));
             EXPECT_EQ(t.d.PlayerLP, 4000);
         },
         1},
        {"224 heads changes nothing",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 224_fx);
             MonsterAt(kPlayer, 1).AbilityName = "Charge";
             t.Tosses({true});
             t.Activates(kPlayer, 224_fx, 1);
         },
         {"Your Card 700 effect is Triggered!A coin is flipped! | Charge", kHeads},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 8000); },
         1},
        {"the computer's 224 keeps its card on show through the toss and its halving",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 224_fx);
             MonsterAt(kOpponent, 1).AbilityName = "Charge";
             t.d.OppLP = 7999;
             t.Tosses({false});
             t.WatchShown();
             t.Activates(kOpponent, 224_fx, 1);
         },
         {"Your opponent's Card 700 effect is activated! A coin is flipped! | Charge", kTails,
          "Your opponent's Life Points are reduced by half! | Effect"},
         [](T& t) {
             EXPECT_EQ(t.shown, (V{700, 700, 700}));
             // The window has to be gone once the effect is over, though it was open at the last
             // box.
             EXPECT_FALSE(FormOf<DisplayForm>().Loaded());
             EXPECT_EQ(t.d.OppLP, 4000);
         }},
        {"the computer's 224 heads: the card on show through the toss, then closed",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 224_fx);
             MonsterAt(kOpponent, 1).AbilityName = "Charge";
             t.Tosses({true});
             t.WatchShown();
             t.Activates(kOpponent, 224_fx, 1);
         },
         {"Your opponent's Card 700 effect is activated! A coin is flipped! | Charge", kHeads},
         [](T& t) {
             EXPECT_EQ(t.shown, (V{700, 700}));
             EXPECT_FALSE(FormOf<DisplayForm>().Loaded());
             EXPECT_EQ(t.d.OppLP, 8000);
         }},
        {"the computer's 224 tails at 1 ends the duel",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 224_fx);
             MonsterAt(kOpponent, 1).AbilityName = "Charge";
             // Half of 1 is 0.5, which rounds to the even 0 and ends the duel; rounding up would
             // leave the computer at 1.
             t.d.OppLP = 1;
             t.Tosses({false});
             t.Activates(kOpponent, 224_fx, 1);
         },
         {"Your opponent's Card 700 effect is activated! A coin is flipped! | Charge", kTails,
          "Your opponent's Life Points are reduced by half! | Effect",
          "You have won the duel! | End", "You've gained 0 Duel Points! | Duel Points"},
         [](T& t) {
             EXPECT_EQ(t.d.OppLP, 0);
             EXPECT_TRUE(DuelIsOver());
         }},
        {"225 negated with DestroyNegatedCard 0 destroys its source all the same",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 225_fx, {.p1 = 2});
             t.SetDeck(kOpponent, t.DefinePlainCards(780, 3));
             // The text does not begin with "Your opponent", so the fixture lays the negating
             // monster on the opponent's side. It must match the box text exactly, without the
             // title.
             t.NegateAfter("Your Monster's effect is activated!", 0);
             t.Activates(kPlayer, 225_fx, 1);
         },
         {"Your Monster's effect is activated! | Effect",
          "Your opponent activates this Monster's effect! | Effect Activation"},
         [](T& t) {
             // The source goes although DestroyNegatedCard is 0, so its destruction does not
             // depend on that field, and the opponent's empty hand shows that the draw was
             // stopped.
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
             EXPECT_EQ(t.d.OppHandCount, 0);
         },
         1},
        {"the computer's 225 lets the player draw",
         [](T& t) {
             // The draw goes to the side facing the source: Param1 is 2, so the player takes 2 of
             // the 3 deck cards.
             t.Monster(kOpponent, 1, 700, 225_fx, {.p1 = 2});
             t.SetDeck(kPlayer, t.DefinePlainCards(780, 3));
             t.Activates(kOpponent, 225_fx, 1);
         },
         {"Your opponent's Monster's effect is activated! | Effect",
          "You draw 2 card(s)! | Effect"},
         [](T& t) { EXPECT_EQ(t.d.PlayerHandCount, 2); }},
    });
}

}  // namespace
}  // namespace vantor
