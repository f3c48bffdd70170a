// The computer's cards that put monsters onto its field, and its swap summon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "opponent/cards/card_plays.h"
#include "opponent/late_steps_fixture.h"
#include "state/summon_kinds.h"

namespace vantor {
namespace {

using testing::LateStepsTest;
using Strings = std::vector<std::string>;
using Case = testing::ArmCase<LateStepsTest>;

// Exercises oppMiscCards and oppSwapSummonCard, through which the opponent brings monsters onto
// its field from hand, deck, Cemetery or its Trap places, or as Tokens. Rows set the duel up, list
// the boxes that must appear in order, and check the board, the piles and the costs afterwards.
// AfterBox lets a row change the board in the middle of a play, and such a row takes the watch
// down again in its check. Rows that create a Token close with a pair of its number and a count.
// An empty box list means that nothing may be played.
class MiscCardsTest : public LateStepsTest {};

const std::string kMagicCard = LateStepsTest::Played("Magic Card");
const std::string kCardPlay = LateStepsTest::Played("Card Play");
const std::string kActivation = LateStepsTest::Played("Card Activation");
const std::string kCycles = "It cycles through your opponent's hand! | Effect";
const std::string kRevives = "Your opponent Special Summons this card! | Effect";
// Traps that become monsters announce themselves as activated, not played. The 541 Trap further
// down uses the same sentence under the title Card Play, so its row spells the box out.
const std::string kTrapActivation = "Your opponent activates this card! | Trap Activation";

// Defines a Magic card with effect 9999 and returns its number, so the call can stand directly in
// a pile list. Rows use it as a card that a search for a monster must pass over, or as something
// for the 70 to pick from the hand.
int Filler(LateStepsTest& t, int number) {
    return t.Magic(number, 9999_fx);
}

// Runs `act` once, right after the first box with the text is answered: an answer of the
// player's that changes the board at that moment.
void AfterBox(LateStepsTest& t, const std::string& text, std::function<void()> act) {
    // The text is compared without the title, unlike the expected boxes, which join both with a
    // bar. The flag lives inside the watch, hence the mutable lambda, and is set before act runs
    // so that a box raised by act itself cannot start it again. The watch stays installed after it
    // has fired, until SetBoxWatch replaces it.
    t.ui.SetBoxWatch([text, act, done = false](const platform::MessageBoxRecord& b) mutable {
        if (done || b.Text != text) return;
        done = true;
        act();
    });
}

TEST_F(MiscCardsTest, TokensTrapMonstersAndTheHandCycle) {
    const std::vector<Case> cases = {
        {"479 summons its Token in attack position",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 479_fx, {.p1 = 710})});
             // The Token 710 is defined but lies in no pile, since it comes into being with the
             // summon. It must stand in attack position although its DEF of 2000 is far above its
             // ATK of 500, so its values do not decide the position here.
             t.Beast(710, 500, 2000);
         },
         {kCardPlay},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 710);
             EXPECT_EQ(MonsterAt(kOpponent, 1).Position, kAttackPosition);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
         },
         2,
         {},
         {},
         {{710, 1}}},
        {"1074 removes its Cemetery card and makes its Token",
         [](LateStepsTest& t) {
             // p1 names the Cemetery card that is removed as the price and p2 the Token that
             // appears. The price ends in the removed pile, so the played 700 is left alone in the
             // Cemetery.
             t.SetHand(kOpponent, {t.Magic(700, 1074_fx, {.p1 = 720, .p2 = 721})});
             t.SetCemetery(kOpponent, {t.Beast(720, 0, 0)});
             t.Beast(721, 1000, 0);
         },
         {kCardPlay,
          "Your opponent removes this card in his or her Cemetery from the game. | Effect",
          "Your opponent Special Summons this Monster! | Special Summon"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 721);
             EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), std::vector<int>{720});
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
         },
         2,
         {},
         {},
         {{721, 1}}},
        {"329 Set this turn stays Set",
         [](LateStepsTest& t) {
             // turnsInPlay at 0 is what holds the Trap back. The next row leaves that value out
             // and its face-down Traps do activate.
             t.PutMagicTrap(kOpponent, 1, t.Define(730, {.cls = kClassTrap, .effect = 329_fx}),
                            {.faceDown = 1, .turnsInPlay = 0});
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 730); }},
        {"329 first, then 942 in the second pass, both in defence position",
         [](LateStepsTest& t) {
             t.PutMagicTrap(kOpponent, 1, t.Define(731, {.cls = kClassTrap, .effect = 942_fx}),
                            {.faceDown = 1});
             // The 329 lies behind the 942 but takes monster place 1, so the effect sets the order
             // and not the place. Both cards move over to the monster places themselves, which is
             // why no Magic or Trap card remains.
             t.PutMagicTrap(kOpponent, 2, t.Define(730, {.cls = kClassTrap, .effect = 329_fx}),
                            {.faceDown = 1});
         },
         {kTrapActivation, kTrapActivation},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 730);
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 731);
             EXPECT_NE(MonsterAt(kOpponent, 1).Position, kAttackPosition);
             EXPECT_EQ(CountMagicTraps(kOpponent), 0);
         }},
        {"70 picks a Magic card",
         [](LateStepsTest& t) {
             // Once the 70 has left the hand, 701 is the only card to pick, so the outcome does
             // not hang on the random draw. The order in the Cemetery shows that the played card
             // is put away before the picked one.
             t.SetHand(kOpponent, {t.Magic(700, 70_fx, {.p1 = 1000}), Filler(t, 701)});
         },
         {kMagicCard, kCycles,
          "It chooses a Card 701!  It is placed in your opponent's Cemetery! | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppLP, 7000);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{700, 701}));
             EXPECT_EQ(t.d.OppHandCount, 0);
         }},
        {"70 picks a monster, and only one 70 is played a call",
         [](LateStepsTest& t) {
             const int c = t.Magic(700, 70_fx, {.p1 = 1000});
             t.SetHand(kOpponent, {c, t.Beast(740, 1200, 0), c});
             // After the first 70 is played the hand holds 740 and the second 70. The seed makes
             // the draw between those two fall on the first, the monster. The second copy has to
             // remain, although 7000 Life Points would be left to pay from.
             t.g.rng.Seed(LateStepsTest::SeedFor(2, 1));
         },
         {kMagicCard, kCycles, "It chooses a Card 740!  It is put onto the Field! | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 740);
             EXPECT_EQ(MonsterAt(kOpponent, 1).Position, kAttackPosition);
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{700});
         }},
        {"70 as the last hand card pays and picks nothing",
         [](LateStepsTest& t) { t.SetHand(kOpponent, {t.Magic(700, 70_fx, {.p1 = 1000})}); },
         {kMagicCard, kCycles},
         [](LateStepsTest& t) {
             // The cost is taken and the cycling box is shown although the hand is already empty;
             // having nothing to pick does not hold the card back.
             EXPECT_EQ(t.d.OppLP, 7000);
             EXPECT_EQ(t.d.OppHandCount, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
         }},
        {"a cost that ends the duel: nothing is picked and no later block runs",
         [](LateStepsTest& t) {
             // The checks pass with 8000 Life Points, then the answer drops them to 1000 and the
             // cost takes the rest. The cycling box must not follow, and the 77 must stay unplayed
             // although it asks for only 100 and has 741 waiting in the deck.
             t.SetHand(kOpponent, {t.Magic(700, 70_fx, {.p1 = 1000}), Filler(t, 701),
                                   t.Magic(702, 77_fx, {.p1 = 100})});
             t.SetDeck(kOpponent, {t.Beast(741, 1000, 0)});
             // The player's answer takes Life Points from the computer after the checks.
             AfterBox(t, "Your opponent plays this card!", [&t] { t.d.OppLP = 1000; });
         },
         {kMagicCard, "You have won the duel! | End", "You've gained 0 Duel Points! | Duel Points"},
         [](LateStepsTest& t) {
             // The watch holds a reference to this row's fixture, so it is taken down here and
             // cannot fire later on.
             t.ui.SetBoxWatch(nullptr);
             EXPECT_TRUE(DuelIsOver());
         }},
    };
    RunArmCases(cases, oppMiscCards);
}

TEST_F(MiscCardsTest, DeckSummonsAndCosts) {
    const std::vector<Case> cases = {
        {"77 at 4000 Life Points is not played",
         [](LateStepsTest& t) {
             // 4000 is exactly twice the cost and is still refused, with a monster ready in the
             // deck. The next row pays the same 2000 from 8000.
             t.d.OppLP = 4000;
             t.SetHand(kOpponent, {t.Magic(700, 77_fx, {.p1 = 2000})});
             t.SetDeck(kOpponent, {t.Beast(741, 1000, 0)});
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"77 takes the deck's monster in the position its values suit",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 77_fx, {.p1 = 2000})});
             // The Magic card on top is passed over. With 1500 DEF against 500 ATK the monster
             // must not come in attack position.
             t.SetDeck(kOpponent, {Filler(t, 701), t.Beast(741, 500, 1500)});
         },
         {kMagicCard},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppLP, 6000);
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 741);
             EXPECT_NE(MonsterAt(kOpponent, 1).Position, kAttackPosition);
             EXPECT_EQ(t.Cards(DeckPile(kOpponent)), std::vector<int>{701});
         }},
        {"77 without a monster in the deck keeps its cost paid",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 77_fx, {.p1 = 2000})});
             // A deck without monsters does not keep the card from being played. The search fails
             // only after the cost has been paid, so 2000 Life Points and the card are gone while
             // the deck keeps its 701.
             t.SetDeck(kOpponent, {Filler(t, 701)});
         },
         {kMagicCard, "Your opponent has no monsters left in the deck! | Can't"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppLP, 6000);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
         }},
        {"1070 at 4001 Life Points costs 2000",
         [](LateStepsTest& t) {
             // Half of 4001 is 2000.5, and the 2000 paid leaves 2001. The 750 named by p1 is only
             // a condition and stays in the Cemetery, while p2 names the monster taken from the
             // deck. The summon is recorded as kSummonOther and still sets OppNormalSummoned.
             t.d.OppLP = 4001;
             t.SetHand(kOpponent, {t.Magic(700, 1070_fx, {.p1 = 750, .p2 = 751})});
             t.SetCemetery(kOpponent, {t.Beast(750, 0, 0)});
             t.SetDeck(kOpponent, {Filler(t, 701), t.Beast(751, 1800, 0)});
         },
         {kActivation},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppLP, 2001);
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 751);
             EXPECT_EQ(MonsterAt(kOpponent, 1).SummonKind, kSummonOther);
             EXPECT_EQ(t.d.OppNormalSummoned, 1);
             EXPECT_EQ(t.Cards(DeckPile(kOpponent)), std::vector<int>{701});
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{750, 700}));
         }},
        {"1070 at 4003 Life Points is not played",
         [](LateStepsTest& t) {
             // Half of 4003 is 2001.5, above the 2000 paid in the row before. Both 750 and 751 are
             // in place, so only the Life Points can hold the card back.
             t.d.OppLP = 4003;
             t.SetHand(kOpponent, {t.Magic(700, 1070_fx, {.p1 = 750, .p2 = 751})});
             t.SetCemetery(kOpponent, {t.Beast(750, 0, 0)});
             t.SetDeck(kOpponent, {t.Beast(751, 1800, 0)});
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppLP, 4003); }},
        {"1070 with only a card counting as its monster places that card",
         [](LateStepsTest& t) {
             t.d.OppLP = 4000;
             t.SetHand(kOpponent, {t.Magic(700, 1070_fx, {.p1 = 750, .p2 = 751})});
             t.SetCemetery(kOpponent, {t.Beast(750, 0, 0)});
             t.Beast(751, 1800, 0);
             t.Beast(752, 1700, 0);
             // RulesName makes 752 count as 751. The 751 itself is defined but lies in no pile, so
             // a search by card number alone would come back empty. What lands on the field must
             // be 752, the card really taken from the deck, and not the number that was looked
             // for.
             t.g.cards[752].RulesName = 751;
             t.SetDeck(kOpponent, {752, Filler(t, 701)});
         },
         {kActivation},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 752);
             EXPECT_EQ(t.Cards(DeckPile(kOpponent)), std::vector<int>{701});
         }},
        {"697 takes the topmost of the highest Level and gives up the Battle Phase",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 697_fx, {.p1 = 8, .p2 = 1})});
             std::vector<int> deck;
             for (int p = 1; p <= 9; ++p) deck.push_back(Filler(t, 760 + p));
             deck[1] = t.Beast(771, 2000, 0, 1, 6);
             deck[4] = t.Beast(772, 2500, 0, 1, 8);
             // Positions 5 and 9 from the top both hold a Level 8 monster. The upper one, 772, is
             // taken although 773 has 100 more ATK. The Level 6 monster at position 2 lies higher
             // still but loses on Level.
             deck[8] = t.Beast(773, 2600, 0, 1, 8);
             t.SetDeck(kOpponent, deck);
         },
         {kActivation, "Your opponent chooses this card. | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 772);
             EXPECT_EQ(t.d.OppBattleSkips, 1);
             EXPECT_EQ(t.d.OppDeckCount, 8);
         }},
        {"697 whose candidate an answer took summons nothing",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 697_fx, {.p1 = 8, .p2 = 1})});
             // The one candidate is there when the 697 is chosen and gone once its box is
             // answered, so the deck has to be looked at again after the answer. Nothing is
             // summoned and no Battle Phase is given up, but the card is spent all the same.
             t.SetDeck(kOpponent, {t.Beast(771, 2000, 0, 1, 6)});
             AfterBox(t, "Your opponent plays this card!",
                      [] { RemoveDeckCardFromGame(kOpponent, 1); });
         },
         {kActivation},
         [](LateStepsTest& t) {
             t.ui.SetBoxWatch(nullptr);
             EXPECT_EQ(CountMonsters(kOpponent), 0);
             EXPECT_EQ(t.d.OppBattleSkips, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
         }},
        {"1547 with keyword Levels 7 and 9 in the Cemetery summons up to Level 4",
         [](LateStepsTest& t) {
             const int c = t.Magic(700, 1547_fx);
             t.g.cards[c].TextParam1 = "wyrm";
             t.SetHand(kOpponent, {c});
             t.SetCemetery(kOpponent, {t.Define(780, {.name = "Wyrm Seven", .level = 7}),
                                       t.Define(781, {.name = "Old WYRM", .level = 9})});
             // ATK is 900 throughout, so Level and keyword decide. The Level 5 card is over the
             // limit, 785 has Level 4 but lacks the keyword, and of the two that fit, Level 4 goes
             // before Level 3. The keyword is written in small letters and has to match Wyrm and
             // WYRM alike. The Cemetery cards that allow the play stay where they are.
             t.SetDeck(kOpponent, {t.Define(782, {.atk = 900, .name = "Wyrm Pup", .level = 3}),
                                   t.Define(783, {.atk = 900, .name = "Wyrm Cub", .level = 4}),
                                   t.Define(784, {.atk = 900, .name = "Wyrm Lord", .level = 5}),
                                   t.Define(785, {.atk = 900, .name = "Stone", .level = 4})});
         },
         {kActivation, "Your opponent chooses this card from his or her Cemetery. | Effect",
          "Your opponent Special Summons this Monster! | Special Summon"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 783);
             EXPECT_EQ(MonsterAt(kOpponent, 1).EndTurnFate, 1);
             EXPECT_EQ(t.Cards(DeckPile(kOpponent)), (std::vector<int>{782, 784, 785}));
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{780, 781, 700}));
         }},
        {"1547 with only a Level 6 keyword card plays nothing",
         [](LateStepsTest& t) {
             const int c = t.Magic(700, 1547_fx);
             t.g.cards[c].TextParam1 = "wyrm";
             t.SetHand(kOpponent, {c});
             // Level 6 does not open the play, whereas the 7 and 9 of the row before do. The Level
             // 3 keyword monster in the deck shows that the refusal comes from the Cemetery side.
             t.SetCemetery(kOpponent, {t.Define(780, {.name = "Wyrm Six", .level = 6})});
             t.SetDeck(kOpponent, {t.Define(782, {.name = "Wyrm Pup", .level = 3})});
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
    };
    RunArmCases(cases, oppMiscCards);
}

TEST_F(MiscCardsTest, Revivals) {
    const std::vector<Case> cases = {
        {"548 revives the lowest normal monster, which cannot attack",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 548_fx)});
             // 791 has the least ATK, 1000 against 1500 and 2000, and lies in the middle, so
             // picking the first or the last card would not find it. It is kept out of attack
             // position although its DEF is 0, so its values do not decide the position.
             t.SetCemetery(kOpponent, {t.Define(790, {.atk = 2000, .subKind = 1}),
                                       t.Beast(791, 1000, 0), t.Beast(792, 1500, 0)});
         },
         {kCardPlay, kRevives},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 791);
             EXPECT_NE(MonsterAt(kOpponent, 1).Position, kAttackPosition);
             EXPECT_EQ(MonsterAt(kOpponent, 1).CannotAttack, 1);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{790, 792, 700}));
         }},
        {"541 finds its keyword in other letter case",
         [](LateStepsTest& t) {
             const int trap = t.Define(795, {.cls = kClassTrap, .effect = 541_fx, .text1 = "wyrm"});
             t.PutMagicTrap(kOpponent, 1, trap, {.faceDown = 1});
             // The keyword sits inside a longer word and in capitals, so the match must ignore
             // letter case and accept part of a name. 796 lies first and lacks it. The Trap frees
             // its place after the summon and joins the Cemetery behind 796.
             t.SetCemetery(kOpponent, {t.Define(796, {.name = "Stone"}),
                                       t.Define(797, {.name = "Ash WYRMling", .subKind = 1})});
         },
         {"Your opponent activates this card! | Card Play", kRevives},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 797);
             EXPECT_EQ(MonsterAt(kOpponent, 1).CannotAttack, 1);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{796, 795}));
         }},
        {"6 is played by the revive magic",
         [](LateStepsTest& t) {
             // The title of this play ends in a small "card", unlike kMagicCard, so the box is
             // written out. The monster is announced as chosen in the Cemetery and not with the
             // text of kRevives.
             t.SetHand(kOpponent, {t.Magic(700, 6_fx)});
             t.SetCemetery(kOpponent, {t.Beast(798, 1500, 0)});
         },
         {"Your opponent plays this card! | Magic card",
          "Your opponent chooses this card in his or her Cemetery. | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 798);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
         }},
        {"1545 removes itself from play and calls its card from the deck",
         [](LateStepsTest& t) {
             // The card acts from the Cemetery with nothing arranged in the hand. Its price is
             // itself, so it ends among the removed cards, and p1 names the monster that comes out
             // of the deck.
             t.SetCemetery(kOpponent, {t.Define(799, {.effect = 1545_fx, .p1 = 789})});
             t.SetDeck(kOpponent, {t.Beast(789, 1000, 0)});
         },
         {"Your opponent activates this card's effect! | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), std::vector<int>{799});
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 789);
             EXPECT_EQ(t.d.OppDeckCount, 0);
         }},
    };
    RunArmCases(cases, oppMiscCards);
}

TEST_F(MiscCardsTest, SwapSummon) {
    // Common start for the 761 rows: p1 names the monster to give up and p2 the one to bring in.
    // Monster returns a reference to the place on the board, so the attack flag is written
    // straight into the duel. The 801 is only defined here; the row decides whether it lies in the
    // deck or in the hand.
    auto arrange = [](LateStepsTest& t, int attacked) {
        t.SetHand(kOpponent, {t.Magic(700, 761_fx, {.p1 = 800, .p2 = 801})});
        t.Monster(kOpponent, 1, t.Beast(800, 1000, 0)).AttackedThisTurn = attacked;
        t.Beast(801, 2500, 0);
    };
    const std::vector<Case> cases = {
        {"761 waits until its monster has attacked",
         [arrange](LateStepsTest& t) {
             // Everything else is ready, with 800 on the field and 801 in the deck, so the refusal
             // rests on the attack flag alone.
             arrange(t, 0);
             t.SetDeck(kOpponent, {801});
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"761 Sacrifices the monster that attacked for one from the deck",
         [arrange](LateStepsTest& t) {
             arrange(t, 1);
             t.SetDeck(kOpponent, {801});
         },
         {kActivation, "Your opponent sacrifices this Monster. | Sacrifice",
          "Your opponent Special Summons this card! | Special Summon"},
         [](LateStepsTest& t) {
             // The new monster stands in place 1, which the Sacrifice has just freed. The Cemetery
             // order shows that the 800 goes down before the played card.
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 801);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{800, 700}));
         }},
        {"761 takes its monster from behind it in the hand",
         [arrange](LateStepsTest& t) {
             arrange(t, 1);
             // This replaces the hand that arrange has set. Two cards must leave it, and taking
             // one out shifts those behind it; the 802 at the end would be hit if a position from
             // before the shift were used.
             t.SetHand(kOpponent, {700, 801, t.Beast(802, 0, 0)});
         },
         {kActivation, "Your opponent sacrifices this Monster. | Sacrifice",
          "Your opponent Special Summons this card! | Special Summon"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 801);
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{802});
         }},
        {"761 under the player's face-up 769 stays in the hand",
         [arrange](LateStepsTest& t) {
             arrange(t, 1);
             t.SetDeck(kOpponent, {801});
             // The row differs from the one that summons from the deck only by this monster on the
             // player's side, so the refusal comes from it. No box appears and the Sacrifice is
             // not made.
             t.Monster(kPlayer, 1, t.Beast(805, 1000, 0, 0, 4, 769_fx));
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"1074 between the attack passes",
         [](LateStepsTest& t) {
             // The same setup as the 1074 row for oppMiscCards, now run through oppSwapSummonCard.
             // Boxes and Token are expected to be the same, so a change to how this card is played
             // has to hold for both routines.
             t.SetHand(kOpponent, {t.Magic(700, 1074_fx, {.p1 = 720, .p2 = 721})});
             t.SetCemetery(kOpponent, {t.Beast(720, 0, 0)});
             t.Beast(721, 1000, 0);
         },
         {kCardPlay,
          "Your opponent removes this card in his or her Cemetery from the game. | Effect",
          "Your opponent Special Summons this Monster! | Special Summon"},
         [](LateStepsTest& t) { EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 721); },
         2,
         {},
         {},
         {{721, 1}}},
    };
    RunArmCases(cases, oppSwapSummonCard);
}

}  // namespace
}  // namespace vantor
