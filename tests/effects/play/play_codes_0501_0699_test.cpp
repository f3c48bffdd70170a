// Pins the player's arms of play_codes_0501_0699.cpp: an arm added there adds its code here,
// one per line, so a row lost or filed in another range shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/queries.h"
#include "cards/effect_codes.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arm_fixture.h"
#include "effects/play/play_tables.h"
#include "support/fx_pins.h"

namespace vantor::play_effects {
namespace {

// The pin compares only which codes have an arm, not what an arm does; the fixture cases below
// exercise behaviour. Adding or removing an arm therefore means changing this list as well as any
// case that plays the code.
TEST(PlayCodes0501To0699Test, HoldsItsPinnedArms) {
    testing::ExpectPinnedCodes({
        {"play effects 501-699",
         [] { return testing::HandledInRange(PlayTable(), 1, 501_fx); },
         {
             // clang-format off
             504_fx,
             519_fx,
             520_fx,
             521_fx,
             539_fx,
             540_fx,
             541_fx,
             542_fx,
             543_fx,
             545_fx,
             546_fx,
             548_fx,
             550_fx,
             560_fx,
             561_fx,
             562_fx,
             564_fx,
             573_fx,
             591_fx,
             593_fx,
             606_fx,
             607_fx,
             608_fx,
             609_fx,
             626_fx,
             627_fx,
             628_fx,
             640_fx,
             644_fx,
             647_fx,
             656_fx,
             659_fx,
             662_fx,
             684_fx,
             685_fx,
             686_fx,
             687_fx,
             689_fx,
             690_fx,
             691_fx,
             692_fx,
             694_fx,
             695_fx,
             696_fx,
             697_fx,
             699_fx,
             // clang-format on
         }},
    });
}

using testing::PlayArmTest;
using testing::PlayCase;
using V = std::vector<int>;
using S = std::vector<std::string>;
// Answers to yes/no boxes, taken in the order the questions appear. In the 542 case {kNo, kYes}
// keeps hand card 311 and discards 312, so an extra question in an arm shifts every later answer.
constexpr int kYes = platform::vbYes, kNo = platform::vbNo;
// Expected boxes are written as message, bar, title. This question follows the choice of a monster
// or the making of a Token, and kYes places it in attack mode.
const char* const kAttackMode =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | Confirmation";
const char* const kHeads = "The coin toss is heads! | Coin Flip";
const char* const kTails = "The coin toss is tails! | Coin Flip";
// The 647 case expects this four times, once for each refused entry. It is a compared value, so it
// has to change together with the message the arm shows.
const char* const kInvald = "That choice is invald. | Can't";

// Adds nothing to the fixture; it gives these cases a suite name of their own. The lambdas take
// the base PlayArmTest, which is why helpers such as Trap work with it directly.
class PlayArms501To699 : public PlayArmTest {};

// Defines the trap under test, fixed at card number 300, and returns the number for SetInZone.
// Only p1 to p3 are passed on: a p4 or text given in `p` would be dropped, so a trap that needs
// text has to call Define itself, as the 541 case does.
int Trap(PlayArmTest& t, int code, testing::Params p = {}) {
    return t.Define(300, {.cls = kClassTrap, .effect = code, .p1 = p.p1, .p2 = p.p2, .p3 = p.p3});
}

// How often a window was shown, and on whose pile.
int opened = 0;
// PickerSide at each opening, in order. Like `opened` it lives at namespace scope and carries over
// from one case to the next, so a case that reads it after an earlier one ran would otherwise see
// old entries.
V sides;
// Closes the window without a pick, counting it.
// Reset `opened` and `sides` in the case's arrange.
testing::FormAnswers Closing(const std::string& form) {
    // One scripted answer, keyed by the form's name; the fixture runs it when a form of that name
    // is shown.
    return {{form, [](platform::Form& f) {
                 ++opened;
                 // Read before the unload, so the entry is the side this window was opened for and
                 // not one set for the window after it.
                 sides.push_back(Duel().PickerSide);
                 f.Unload();
             }}};
}

// An entry gives a name, an arrange step, the boxes expected in order, and optionally a check,
// followed by answers and form scripts. Expected totals rest on both sides starting with 8000 Life
// Points, and card 300 is the one being played. Where the check is left out, the boxes alone
// decide the case.
TEST_F(PlayArms501To699, LifePointsAndChance) {
    Run({
        {"504 near 32000 gains only up to it",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 504_fx, {.p1 = 500})});
             // Three heads at 500 would give 32500. The total stops at 32000, and the message
             // names the 1000 really gained, not the 1500 tossed for.
             t.d.PlayerLP = 31000;
             // Tossing goes on while heads come up, so the fourth value, tails, is what ends the
             // run.
             t.TossesInTurn({true, true, true, false});
         },
         {kHeads, kHeads, kHeads, kTails, "You gain 1000 Life Points! | Effect"},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.PlayerLP, 32000); }},
        {"504 without heads says nothing more and is spent",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 504_fx, {.p1 = 500})});
             // Tails on the first toss means a gain of nothing: no gain message follows, yet the
             // card still goes to the Cemetery.
             t.TossesInTurn({false});
         },
         {kTails},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 8000);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
         }},
        {"561's second effect burns",
         [](PlayArmTest& t) { t.Hand({t.Magic(300, 561_fx, {.p1 = 500, .p2 = 700}, "", 4)}); },
         {"Do you choose the first effect?  If not, the second effect will be chosen. | "
          "Confirmation"},
         [](PlayArmTest& t) {
             // kNo takes the second effect, so Param2 counts: 8000 - 700 = 7300. Param1's 500 must
             // not reach the player's total.
             EXPECT_EQ(t.d.OppLP, 7300);
             EXPECT_EQ(t.d.PlayerLP, 8000);
         },
         1,
         {kNo}},
        {"609 short of Life Points",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 609_fx, {.p1 = 2000, .p2 = 3})});
             // One point below the cost of 2000, the nearest value that must still be refused.
             t.d.PlayerLP = 1999;
         },
         {"You don't have enough Life Points. | Can't"},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.PlayerDelayedEffect[1], 0); }},
        {"609 pays and sets the delayed win",
         [](PlayArmTest& t) { t.Hand({t.Magic(300, 609_fx, {.p1 = 2000, .p2 = 3})}); },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 6000);
             // Entry 1 holds the effect code and entry 2 holds Param2. The refused case above
             // checks that entry 1 stays 0 when the cost can't be met.
             EXPECT_EQ(t.d.PlayerDelayedEffect[1], 609);
             EXPECT_EQ(t.d.PlayerDelayedEffect[2], 3);
         }},
        {"640 with exactly Param1 Cemetery cards",
         [](PlayArmTest& t) {
             // With Param1 at 2, two Cemetery cards are refused and the next case's three are
             // accepted: the count has to exceed Param1, not just reach it.
             t.SetInZone(1, Trap(t, 640_fx, {.p1 = 2, .p2 = 600}));
             t.SetCemetery(kPlayer, t.DefinePlainCards(501, 2));
         },
         {"You don't have enough cards in your Cemetery. | Can't"}},
        {"640 with one more",
         [](PlayArmTest& t) {
             t.SetInZone(1, Trap(t, 640_fx, {.p1 = 2, .p2 = 600}));
             t.SetCemetery(kPlayer, t.DefinePlainCards(501, 3));
         },
         {},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.OppLP, 7400); }},
        {"647 refuses 0, 7, abc and a repeat, reads 2.6 as 3, and draws a hit",
         [](PlayArmTest& t) {
             t.SetInZone(1, Trap(t, 647_fx));
             t.SetDeck(kPlayer, t.DefinePlainCards(501, 6));
             // The entries are read in turn: 0, 7 and abc are refused as the first number, 2.6 is
             // taken as 3, then 3 is refused as a repeat and 5 becomes the second number. That
             // makes four refusals and six prompts.
             for (const char* typed : {"0", "7", "abc", "2.6", "3", "5"}) t.ui.QueueInput(typed);
             // The roll matches the second number, 5, so the hit branch draws as many cards as the
             // roll shows.
             t.NextRolls({5});
         },
         {kInvald, kInvald, kInvald, kInvald, "The roll is a 5! | Die Roll",
          "You draw that many cards! | Effect"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.ui.InputPrompts,
                       (S{"Choose the first number (1-6)", "Choose the first number (1-6)",
                          "Choose the first number (1-6)", "Choose the first number (1-6)",
                          "Choose the second number (1-6)", "Choose the second number (1-6)"}));
             // The trap was played from a zone, so the hand began empty and these five cards are
             // all drawn; the six-card deck covers them.
             EXPECT_EQ(t.d.PlayerHandCount, 5);
         }},
        {"647 missing mills 3 of a roll of 5 straight onto the Cemetery",
         [](PlayArmTest& t) {
             t.SetInZone(1, Trap(t, 647_fx));
             // Fewer cards than the roll of 5, so milling has to stop at the empty deck instead of
             // counting on to five.
             t.SetDeck(kPlayer, t.DefinePlainCards(501, 3));
             t.ui.QueueInput("1");
             t.ui.QueueInput("2");
             t.NextRolls({5});
         },
         {"The roll is a 5! | Die Roll",
          "You put that many cards from the top of your deck into your Cemetery! | Effect"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerDeckCount, 0);
             // Cemetery cards are listed in order of arrival. The milled cards come first and the
             // trap last, which shows the trap is put away only after its effect has run.
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{501, 502, 503, 300}));
         }},
        {"686 with one deck card",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 686_fx, {.p1 = 100, .p2 = 200, .p3 = 300})});
             // A single card is refused, while the next case goes through with two.
             t.SetDeck(kPlayer, t.DefinePlainCards(501, 1));
         },
         {"You do not have enough cards in your deck. | Can't"}},
        {"686 burns by the class of the top card",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 686_fx, {.p1 = 100, .p2 = 200, .p3 = 300})});
             // The first card listed is the top of the deck. It is a trap, so Param3 is the
             // damage, 8000 - 300 = 7700; the monster beneath it must play no part.
             t.SetDeck(kPlayer, {t.Define(501, {.cls = kClassTrap}), t.Monster(502, "Elk")});
         },
         {"This card is put into your Cemetery. | Effect"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.OppLP, 7700);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{501, 300}));
         }},
        {"689 at 8001 pays 4000 and deals 4000",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 689_fx)});
             // An odd total fixes the rounding: half of 8001 is 4000.5, of which 4000 is paid and
             // 4001 kept. The opponent then loses the 4000 paid, not the 4001 left.
             t.d.PlayerLP = 8001;
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 4001);
             EXPECT_EQ(t.d.OppLP, 4000);
         }},
        {"689 negated still pays",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 689_fx)});
             // The cost is taken before the negation counts, so the player still drops to 4000
             // while the damage never happens.
             t.NegateMagic();
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 4000);
             EXPECT_EQ(t.d.OppLP, 8000);
         }},
        {"690 burns, then the opponent draws",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 690_fx, {.p1 = 800, .p2 = 2})});
             // Three cards for a draw of two, so the opponent's deck doesn't run out during the
             // case.
             t.SetDeck(kOpponent, t.DefinePlainCards(601, 3));
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.OppLP, 7200);
             EXPECT_EQ(t.d.OppHandCount, 2);
         }},
        {"695 opens the opponent's hand even without a monster; nothing burns",
         [](PlayArmTest& t) {
             opened = 0;
             t.Hand({t.Magic(300, 695_fx, {.p1 = 200})});
             // The only hand card is a Magic card, so there is no Level to multiply. The window
             // must still open once, and the damage stays at zero.
             t.SetHand(kOpponent, {t.Magic(321, 0)});
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(opened, 1);
             EXPECT_EQ(t.d.OppLP, 8000);
             // With armedAfter at 0 the effect is finished and is not left waiting for a further
             // choice.
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {},
         Closing("OppHandForm")},
        {"695 burns the highest Level times Param1",
         [](PlayArmTest& t) {
             opened = 0;
             t.Hand({t.Magic(300, 695_fx, {.p1 = 200})});
             // The highest Level counts, not the sum: 6 x 200 = 1200 leaves 6800, whereas adding
             // the Levels, 9 x 200, would leave 6200.
             t.SetHand(kOpponent,
                       {t.Monster(320, "Boar", 1000, 0, 3), t.Monster(321, "Wolf", 1000, 0, 6)});
         },
         {},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.OppLP, 6800); },
         1,
         {},
         Closing("OppHandForm")},
        {"695 without a hand card",
         [](PlayArmTest& t) { t.Hand({t.Magic(300, 695_fx, {.p1 = 200})}); },
         {"You can't play that card. | Can't"}},
    });
}

// Most refusals here are a full zone or no legal card. Whether a refused card is also used up
// differs by arm: 550 sends it to the Cemetery, while 541 leaves it in its slot.
TEST_F(PlayArms501To699, SummonsAndFetches) {
    Run({
        {"521 with five monsters",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 521_fx, {.p1 = 7})});
             // Fills all five monster slots, leaving the summon nowhere to go.
             for (int s = 1; s <= 5; ++s) t.PutMonster(kPlayer, s, t.Monster(310, "Ox"));
         },
         {"You Monster Zone is full. | Can't"}},
        {"521 without an opposing Cemetery monster",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 521_fx, {.p1 = 7})});
             // Only the player's Cemetery gets a monster. A legal one is needed on both sides, so
             // this alone is refused.
             t.SetCemetery(kPlayer, {t.Monster(311, "Elk", 1000, 7)});
         },
         {"One Cemetery does not have legal Monsters. | Can't"}},
        {"521 opens the opponent's Cemetery, then the player's",
         [](PlayArmTest& t) {
             opened = 0;
             sides.clear();
             t.Hand({t.Magic(300, 521_fx, {.p1 = 7})});
             t.SetCemetery(kPlayer, {t.Monster(311, "Elk", 1000, 7)});
             t.SetCemetery(kOpponent, {t.Monster(320, "Boar")});
             // Starts from a mode other than plain, so the kPickerPlain expected below shows that
             // the play set the mode back and did not merely leave it alone.
             t.d.PickerMode = kPickerRevive;
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(opened, 2);
             // 2 stands for the opponent's Cemetery and 1 for the player's, so the order of the
             // two windows is checked as well as their number.
             EXPECT_EQ(sides, (V{2, 1}));
             EXPECT_EQ(t.d.PickerMode, kPickerPlain);
             // Both windows close without a pick, and the flag still has to be cleared, or the
             // game would go on treating an effect as in progress.
             EXPECT_EQ(t.d.Play.EffectPlayingFlag, 0);
         },
         1,
         {},
         Closing("ShowDiscardForm")},
        {"541 with five monsters, after the answer",
         [](PlayArmTest& t) {
             // Defined directly because this arm needs text1, which Trap does not pass on.
             t.SetInZone(1, t.Define(300, {.cls = kClassTrap, .effect = 541_fx, .text1 = "elk"}));
             for (int s = 1; s <= 5; ++s) t.PutMonster(kPlayer, s, t.Monster(310, "Ox"));
         },
         {"You already have five Monsters on the Field. | Can't"},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.PlayerMagicTraps[1].CardNumber, 300); }},
        {"548 with both zone kinds full reads the Magic/Trap refusal",
         [](PlayArmTest& t) {
             t.SetInZone(1, t.Magic(300, 548_fx));
             for (int s = 1; s <= 5; ++s) {
                 t.PutMonster(kPlayer, s, t.Monster(310, "Ox"));
                 // Slot 1 holds the played card and must not be overwritten; with slots 2 to 5
                 // added, all five Magic/Trap slots are taken. Both zones being full shows which
                 // refusal comes first.
                 if (s > 1) t.PutMagicTrap(kPlayer, s, t.Magic(330, 0));
             }
         },
         {"You already have five Magic/Trap cards on the Field. | Can't"}},
        {"550 without a deck monster shuffles and is spent",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 550_fx)});
             // A deck with a Magic card only gives no legal choice, yet the card is still spent.
             t.SetDeck(kPlayer, {t.Magic(501, 0)});
         },
         {"You have no legal cards in your deck. | Can't"},
         [](PlayArmTest& t) { EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300})); }},
        {"543 against a face-down target names its slot",
         [](PlayArmTest& t) {
             t.PutMonster(kPlayer, 1, t.Monster(310, "Ox", 1000, 7));
             t.Hand({t.Magic(300, 543_fx, {.p1 = 7}), t.Monster(370, "Drake", 1000, 7)});
             // Face-down, so the last question gives the slot number and not the name. Asking by
             // name would reveal the hidden card.
             t.PutMonster(kOpponent, 2, t.Monster(320, "Boar"), {.faceDown = 1});
         },
         {"Sacrifice this Monster? | Confirmation", "Choose this Monster? | Confirmation",
          kAttackMode, "Would you like to use this card's destruction effect? | Confirmation",
          "Choose this Monster? (Slot 2) | Confirmation"},
         [](PlayArmTest& t) {
             // The Sacrifice empties slot 1, and the monster summoned from the hand takes that
             // same slot.
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 370);
             EXPECT_EQ(t.d.OppMonsters[2].CardNumber, 0);
             EXPECT_EQ(t.d.PlayerHandCount, 0);
             // The played card reaches the Cemetery before the sacrificed monster, the reverse of
             // the order a discard cost gives in the 593 case.
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300, 310}));
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {kYes, kYes, kYes, kYes, kYes}},
        {"560 with five monsters",
         [](PlayArmTest& t) {
             t.PutMagicTrap(kPlayer, 2, t.Magic(300, 560_fx, {.p1 = 4}, "", 6));
             // The card is already face-up in slot 2, so the play has to start from that slot and
             // not from the hand.
             t.fromSlot = 2;
             for (int s = 1; s <= 5; ++s) t.PutMonster(kPlayer, s, t.Monster(310, "Ox"));
         },
         {"Your Monster Zone is full. | Can't"}},
        {"560 without a Union monster of the Level",
         [](PlayArmTest& t) {
             t.PutMagicTrap(kPlayer, 2, t.Magic(300, 560_fx, {.p1 = 4}, "", 6));
             t.fromSlot = 2;
             // It has the Union effect code but Level 5 where Param1 asks for 4, so the Level
             // alone rules it out.
             t.SetHand(kPlayer, {t.Define(370, {.effect = 412_fx, .level = 5})});
         },
         {"You don't have any legal cards in your hand. | Can't'"}},
        {"560 summons a Union monster and stays, Play Card free again",
         [](PlayArmTest& t) {
             t.PutMagicTrap(kPlayer, 2, t.Magic(300, 560_fx, {.p1 = 4}, "", 6));
             t.fromSlot = 2;
             // Card 311 is listed first without the Union code. Only one summon question is
             // expected, so it has to be passed over without being offered.
             t.SetHand(kPlayer,
                       {t.Monster(311, "Elk"), t.Define(370, {.effect = 412_fx, .level = 4})});
         },
         {"Special Summon this Monster? | Confirmation", kAttackMode},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 370);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{311}));
             EXPECT_EQ(t.d.PlayerMagicTraps[2].CardNumber, 300);
             // The card stays in its slot after the summon, with Param2 at 1 as the trace of this
             // use.
             EXPECT_EQ(t.d.PlayerMagicTraps[2].Param2, 1);
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {kYes, kYes}},
        {"697 outside Main Phase 1",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 697_fx, {.p1 = 4, .p2 = 7})});
             // Main Phase 2 is too late for this card, since its price is a Battle Phase.
             t.d.Phase = Phase::Main2;
         },
         {"You can't play that card. | Can't"}},
        {"697 summons from the deck, unshuffled, and skips the next Battle Phase",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 697_fx, {.p1 = 4, .p2 = 7})});
             // Only 502 fits both parameters: 501 shares the 7 but has Level 5, not 4. A single
             // question is expected, so 501 must not be offered.
             t.SetDeck(kPlayer, {t.Monster(501, "Big", 1000, 7, 5),
                                 t.Monster(502, "Elk", 1000, 7, 4), t.Monster(503, "Yak")});
         },
         {"Choose this card? | Confirmation", kAttackMode},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 502);
             // The remaining cards keep their order. A shuffle added to this arm could break the
             // case.
             EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{501, 503}));
             EXPECT_EQ(t.d.PlayerBattleSkips, 1);
         },
         1,
         {kYes, kYes}},
    });
}

// Where a case makes Tokens, its last field pairs the Token's card number with how many are made,
// such as {360, 3}. Tokens come from no pile, so they have to be declared apart from the cards
// that were set up.
TEST_F(PlayArms501To699, TokensAndSacrifices) {
    Run({
        {"591 against 3 opposing monsters",
         [](PlayArmTest& t) {
             t.SetInZone(1, Trap(t, 591_fx, {.p1 = 3, .p2 = 360}));
             // Three monsters leave two free slots, too few for three Tokens; the next case's two
             // monsters leave exactly three.
             for (int s = 1; s <= 3; ++s) t.PutMonster(kOpponent, s, t.Monster(320, "Boar"));
         },
         {"You can't activate that card. | Can't"}},
        {"591 against 2 gives three Tokens in defence",
         [](PlayArmTest& t) {
             t.SetInZone(1, Trap(t, 591_fx, {.p1 = 3, .p2 = 360}));
             // Called for its effect of defining card 360; the return value isn't needed because
             // the trap names the Token through Param2.
             t.Monster(360, "Sheep Token", 0);
             for (int s = 1; s <= 2; ++s) t.PutMonster(kOpponent, s, t.Monster(320, "Boar"));
         },
         {},
         [](PlayArmTest& t) {
             // The opponent's monsters hold slots 1 and 2, so the Tokens fill the remaining three
             // on the opponent's side.
             for (int s = 3; s <= 5; ++s) {
                 EXPECT_EQ(t.d.OppMonsters[s].CardNumber, 360);
                 EXPECT_NE(t.d.OppMonsters[s].Position, 0);
                 // The Tokens stand on the opponent's side but don't count as the opponent's own
                 // cards.
                 EXPECT_EQ(Owned(kOpponent, t.d.OppMonsters[s]), 0);
             }
         },
         1,
         {},
         {},
         {{360, 3}}},
        {"607 without a keyword Sacrifice is refused before anything changes",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 607_fx, {.p1 = 350, .text = "dark"})});
             // The attacker's own name contains the keyword, and Elk's does not. Since the
             // attacker can't be its own Sacrifice, no legal one remains.
             t.PutMonster(kPlayer, 1, t.Monster(350, "Dark Lord"));
             t.PutMonster(kPlayer, 2, t.Monster(311, "Elk"));
         },
         {"You can't play that card. | Can't'"},
         [](PlayArmTest& t) { EXPECT_EQ(CountMonsters(kPlayer), 2); }},
        {"607 never offers the attacker as the Sacrifice",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 607_fx, {.p1 = 350, .text = "dark"})});
             t.PutMonster(kPlayer, 1, t.Monster(350, "Dark Lord"));
             // Now slot 2 matches the keyword too, with case ignored. Just one Sacrifice question
             // is expected, so slot 1 is never offered.
             t.PutMonster(kPlayer, 2, t.Monster(311, "Dark Elk"));
         },
         {"Choose this [Dark Lord] to attack directly? (Slot 1) | Confirmation",
          "Sacrifice this Monster? | Confirmation"},
         [](PlayArmTest& t) {
             // The attacker is marked in its slot, while the Sacrifice has left slot 2.
             EXPECT_EQ(t.d.PlayerMonsters[1].EffectFlag, 1);
             EXPECT_EQ(t.d.PlayerMonsters[2].CardNumber, 0);
         },
         1,
         {kYes, kYes}},
        {"687's second effect with 3 monsters: two Tokens and one draw",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 687_fx, {.p1 = 1000, .p2 = 2, .p3 = 361, .p4 = 362})});
             t.Monster(362, "Goat Token", 0);
             // Three monsters leave slots 4 and 5 free, just enough for the two Tokens. Each Token
             // asks for its own position, hence the two attack-mode questions.
             for (int s = 1; s <= 3; ++s) t.PutMonster(kPlayer, s, t.Monster(310, "Ox"));
             t.SetDeck(kPlayer, t.DefinePlainCards(501, 2));
         },
         {"Would you like to activate this card's first effect?  (If no, the second effect will "
          "be activated) | Confirmation",
          kAttackMode, kAttackMode},
         [](PlayArmTest& t) {
             // The second effect makes the Token named by Param4, 362, and not Param3's 361.
             EXPECT_EQ(t.d.PlayerMonsters[4].CardNumber, 362);
             EXPECT_EQ(t.d.PlayerMonsters[5].CardNumber, 362);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{501}));
             EXPECT_EQ(t.d.PlayerLP, 7000);
         },
         1,
         {kNo, kYes, kYes},
         {},
         {{362, 2}}},
        {"687's second effect with 5 monsters costs nothing",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 687_fx, {.p1 = 1000, .p2 = 2, .p3 = 361, .p4 = 362})});
             for (int s = 1; s <= 5; ++s) t.PutMonster(kPlayer, s, t.Monster(310, "Ox"));
         },
         {"Would you like to activate this card's first effect?  (If no, the second effect will "
          "be activated) | Confirmation",
          "You don't have at least one free Monster Slot. | Can't"},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.PlayerLP, 8000); },
         1,
         {kNo}},
    });
}

TEST_F(PlayArms501To699, FieldWideDestruction) {
    // A shared board that tells the sweeps apart. The player has 351 to 353, the cards 564 and 626
    // ask for; the opponent has one face-up and one face-down card in each zone, a field card and
    // a hand card. 564 spares the face-down cards and the field card, 626 spares the field card
    // only, and 696 takes all of the field.
    const auto wipeBoard = [](PlayArmTest& t) {
        for (int s = 1; s <= 3; ++s) t.PutMonster(kPlayer, s, t.Monster(350 + s, "Part"));
        t.PutMonster(kOpponent, 1, t.Monster(320, "Boar"));
        t.PutMonster(kOpponent, 2, t.Monster(321, "Wolf"), {.faceDown = 1});
        t.PutMagicTrap(kOpponent, 1, t.Magic(330, 0));
        t.PutMagicTrap(kOpponent, 2, t.Magic(331, 0), {.faceDown = 1});
        t.d.FieldCard.CardNo = t.Magic(332, 0, {}, "Mire", 11);
        // Owner 0 makes the field card the opponent's; the 539 cases use 1 for the player's.
        t.d.FieldCard.Owner = 0;
        t.SetHand(kOpponent, {t.Monster(322, "Hare")});
    };
    Run({
        {"564 in the Battle Phase",
         [](PlayArmTest& t) {
             t.SetInZone(1, Trap(t, 564_fx, {.p1 = 351, .p2 = 352, .p3 = 353}));
             t.d.Phase = Phase::Battle;
         },
         {"That card can only be activated during your Main Phase. | Can't"}},
        {"564 in Main Phase 2 empties the hand and spares what is face-down and the field card",
         [&](PlayArmTest& t) {
             t.SetInZone(1, Trap(t, 564_fx, {.p1 = 351, .p2 = 352, .p3 = 353}));
             t.d.Phase = Phase::Main2;
             // Run after the trap is set and the phase chosen; it touches neither, as it places
             // nothing in the player's Magic/Trap slots.
             wipeBoard(t);
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.OppHandCount, 0);
             EXPECT_EQ(t.d.OppMonsters[1].CardNumber, 0);
             EXPECT_EQ(t.d.OppMonsters[2].CardNumber, 321);
             EXPECT_EQ(t.d.OppMagicTraps[1].CardNumber, 0);
             EXPECT_EQ(t.d.OppMagicTraps[2].CardNumber, 331);
             EXPECT_EQ(t.d.FieldCard.CardNo, 332);
         }},
        {"626 without the three cards",
         [](PlayArmTest& t) {
             // Param3 asks for 354 while the board holds 351, 352 and 353, so two of the three
             // required cards are not enough.
             t.Hand({t.Magic(300, 626_fx, {.p1 = 351, .p2 = 352, .p3 = 354})});
             for (int s = 1; s <= 3; ++s) t.PutMonster(kPlayer, s, t.Monster(350 + s, "Part"));
         },
         {"You don't have the required cards on the Field. | Can't"}},
        {"626 sweeps every opposing monster and Magic/Trap card, not the field card",
         [&](PlayArmTest& t) {
             t.Hand({t.Magic(300, 626_fx, {.p1 = 351, .p2 = 352, .p3 = 353})});
             wipeBoard(t);
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(CountMonsters(kOpponent), 0);
             // Unlike 564, this arm also takes the face-down cards, 321 and 331.
             EXPECT_EQ(CountMagicTraps(kOpponent), 0);
             EXPECT_EQ(t.d.FieldCard.CardNo, 332);
         }},
        {"627 needs Param1 removed cards",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 627_fx, {.p1 = 2})});
             t.PutMonster(kPlayer, 1, t.Monster(310, "Ox"));
             // One removed card against a Param1 of 2 is refused; the next case's two are
             // accepted. Here reaching Param1 is enough, whereas 640 needs one more.
             t.SetRemoved(kPlayer, t.DefinePlainCards(501, 1));
         },
         {"You can't play that card. | Can't"}},
        {"627 destroys both sides' monsters",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 627_fx, {.p1 = 2})});
             t.PutMonster(kPlayer, 1, t.Monster(310, "Ox"));
             t.PutMonster(kOpponent, 4, t.Monster(320, "Boar"));
             t.SetRemoved(kPlayer, t.DefinePlainCards(501, 2));
         },
         {},
         [](PlayArmTest& t) { EXPECT_EQ(CountMonsters(kPlayer) + CountMonsters(kOpponent), 0); }},
        {"644 with two Magic cards and a field card deals 3 x Param2",
         [](PlayArmTest& t) {
             // Param1 names the card class to destroy and Param2 the damage for each card
             // destroyed.
             t.Hand({t.Magic(300, 644_fx, {.p1 = kClassMagic, .p2 = 300}, "", 4)});
             t.PutMagicTrap(kOpponent, 1, t.Magic(330, 0));
             t.PutMagicTrap(kOpponent, 3, t.Magic(331, 0));
             // A trap in the same zone must survive, since only the class in Param1 is hit.
             t.PutMagicTrap(kOpponent, 4, t.Define(333, {.cls = kClassTrap}));
             t.d.FieldCard.CardNo = t.Magic(332, 0, {}, "Mire", 11);
             t.d.FieldCard.Owner = 0;
         },
         {},
         [](PlayArmTest& t) {
             // Two Magic cards and the field card make 3 x 300 = 900, and 8000 - 900 = 7100. The
             // field card counts towards the damage as well as being destroyed.
             EXPECT_EQ(t.d.OppLP, 7100);
             EXPECT_EQ(t.d.OppMagicTraps[4].CardNumber, 333);
             EXPECT_EQ(t.d.FieldCard.CardNo, 0);
         }},
        {"696 pays and sweeps the opponent's field, the field card included",
         [&](PlayArmTest& t) {
             t.Hand({t.Magic(300, 696_fx, {.p1 = 1000})});
             wipeBoard(t);
         },
         {},
         [](PlayArmTest& t) {
             // The cost comes from the player's side: 8000 - 1000 = 7000.
             EXPECT_EQ(t.d.PlayerLP, 7000);
             EXPECT_EQ(CountMonsters(kOpponent) + CountMagicTraps(kOpponent), 0);
             EXPECT_EQ(t.d.FieldCard.CardNo, 0);
         }},
    });
}

TEST_F(PlayArms501To699, HandsDiscardsAndDraws) {
    Run({
        {"539 with the opponent's field card is refused and spent",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 539_fx, {.p1 = 332})});
             t.d.FieldCard.CardNo = t.Magic(332, 0, {}, "Mire", 11);
             // The right field card is out but belongs to the opponent, so the arm refuses it. The
             // played card is used up all the same.
             t.d.FieldCard.Owner = 0;
         },
         {"There isn't a [Mire] on your Field. | Can't"},
         [](PlayArmTest& t) { EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300})); }},
        {"539 with monsters before the played card",
         [](PlayArmTest& t) {
             // The played card is third in the hand, with two monsters before it. Discarding them
             // moves it forward, so a position remembered from before the discards would point at
             // the wrong card.
             t.Hand({t.Monster(310, "Ox"), t.Monster(311, "Elk"), t.Magic(300, 539_fx, {.p1 = 332}),
                     t.Magic(321, 0)},
                    3);
             t.d.FieldCard.CardNo = t.Magic(332, 0, {}, "Mire", 11);
             t.d.FieldCard.Owner = 1;
             t.SetHand(kOpponent, {t.Monster(320, "Boar"), t.Magic(322, 0)});
         },
         {"Your opponent discards this card. | Effect"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{321}));
             // The monsters leave in hand order and the played card follows them. Magic card 321
             // stays in the hand, as only monsters are discarded.
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{310, 311, 300}));
             EXPECT_EQ(Cards(HandPile(kOpponent)), (V{322}));
         }},
        {"539 negated: the opponent's hand card still answers the forced discard",
         [](PlayArmTest& t) {
             t.Hand({t.Monster(310, "Ox"), t.Magic(300, 539_fx, {.p1 = 332})}, 2);
             t.d.FieldCard.CardNo = t.Magic(332, 0, {}, "Mire", 11);
             t.d.FieldCard.Owner = 1;
             t.DiscardAnswerInHand();
             t.NegateMagic();
         },
         {PlayArmTest::kDiscardAnswer},
         [](PlayArmTest& t) {
             // The negation spares the player's own monster, while the played card is gone from
             // the hand.
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{310}));
             EXPECT_EQ(Cards(HandPile(kOpponent)), (V{993}));
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{992}));
         }},
        {"542 with fewer hand cards than discards is refused before anything changes",
         [](PlayArmTest& t) { t.SetInZone(1, Trap(t, 542_fx, {.p1 = 1})); },
         {"You don't have enough cards in your hand. | Can't"}},
        {"542 discards by questions and waits for a field card",
         [](PlayArmTest& t) {
             t.SetInZone(1, Trap(t, 542_fx, {.p1 = 1}));
             // With answers No and Yes, 311 is kept and 312 goes, which meets a Param1 of one
             // discard.
             t.SetHand(kPlayer, {t.Monster(311, "Elk"), t.Monster(312, "Yak")});
         },
         {"Discard this card? | Confirmation", "Discard this card? | Confirmation",
          "Choose a card on the Field. | Effect"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{311}));
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{312}));
             // The discard is done but the target isn't chosen yet, so the effect stays armed
             // under its own code and the trap remains in slot 1 until a field card is picked.
             EXPECT_EQ(t.armedAfter, 542);
             EXPECT_EQ(t.d.PlayerMagicTraps[1].CardNumber, 300);
         },
         1,
         {kNo, kYes}},
        {"593 with only the played card",
         [](PlayArmTest& t) { t.Hand({t.Magic(300, 593_fx, {.p1 = 1, .p2 = 2})}); },
         {"You don't have enough cards in your hand. | Can't"},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.PlayedCardValue, 0); }},
        {"593's window will not take the played card",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 593_fx, {.p1 = 1, .p2 = 2}), t.Monster(311, "Elk")});
         },
         {"You can't choose that card. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerHandCount, 0);
             // The discard lands before the played card, so 300 is still in the hand while the
             // window is open. That is why the window has to refuse it.
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{311, 300}));
             // Takes Param2 once the discard is made; the refused case above leaves it at 0.
             EXPECT_EQ(t.d.PlayedCardValue, 2);
         },
         1,
         {},
         {{"DiscardForm",
           [](platform::Form& f) {
               // The cast holds because this script is registered under "DiscardForm" and so
               // receives that form only.
               auto& w = static_cast<DiscardForm&>(f);
               // The first click tries the played card, which stands first in the hand, and is
               // refused. Command3D2 then moves on to Elk, and the last click discards it.
               w.Command3D3_Click();
               // A click that completes the discard closes the window, so each further click first
               // checks that it is still showing.
               if (w.Visible()) w.Command3D2_Click();
               if (w.Visible()) w.Command3D3_Click();
           }}}},
        {"628 with a single Cemetery card, however many are removed",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 628_fx, {.p1 = 2, .p2 = 2})});
             // Five removed cards don't make up for the Cemetery, which holds one card where
             // Param1 asks for two.
             t.SetRemoved(kPlayer, t.DefinePlainCards(501, 5));
             t.SetCemetery(kPlayer, t.DefinePlainCards(511, 1));
         },
         {"You can't play that card. | Can't"}},
        {"662's second effect looks only at the opponent's Spirit monsters",
         [](PlayArmTest& t) {
             t.SetInZone(1, Trap(t, 662_fx, {.p1 = 1, .p2 = 2}));
             // The player's own Spirit monster, marked by effect code 484, must not satisfy the
             // second effect. The trap is refused and keeps its slot.
             t.PutMonster(kPlayer, 1, t.Define(310, {.effect = 484_fx}));
         },
         {"Do you choose the first effect?  If not, the second effect will be chosen. | "
          "Confirmation",
          "You can't choose that effect. | Can't"},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.PlayerMagicTraps[1].CardNumber, 300); },
         1,
         {kNo}},
        {"662's second effect with an opposing Spirit monster draws Param2",
         [](PlayArmTest& t) {
             t.SetInZone(1, Trap(t, 662_fx, {.p1 = 1, .p2 = 2}));
             // The same monster on the opponent's side makes the second effect legal, and Param2
             // gives the two cards drawn.
             t.PutMonster(kOpponent, 1, t.Define(320, {.effect = 484_fx}));
             t.SetDeck(kPlayer, t.DefinePlainCards(501, 3));
         },
         {"Do you choose the first effect?  If not, the second effect will be chosen. | "
          "Confirmation"},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.PlayerHandCount, 2); },
         1,
         {kNo}},
        {"691 with Param1 cards",
         [](PlayArmTest& t) { t.Hand({t.Magic(300, 691_fx, {.p1 = 1, .p2 = 2})}); },
         {"You don't have enough cards in your hand. | Can't"}},
        {"691 with Param1 + 1 discards, then draws",
         [](PlayArmTest& t) {
             // The count includes the played card: with Param1 at 1, two hand cards are the least
             // that will do, and the played card alone is refused.
             t.Hand({t.Magic(300, 691_fx, {.p1 = 1, .p2 = 2}), t.Monster(311, "Elk")});
             t.SetDeck(kPlayer, t.DefinePlainCards(501, 3));
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{501, 502}));
             // Here the played card is put away before the discard, the reverse of 593. It is no
             // longer in the hand when the window opens, so one click takes Elk directly.
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300, 311}));
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {},
         {{"DiscardForm",
           [](platform::Form& f) { static_cast<DiscardForm&>(f).Command3D3_Click(); }}}},
        {"694 with 3 and 5 cards: each draws what the other discarded",
         [](PlayArmTest& t) {
             // The played card doesn't count among the discards: four cards in hand make three.
             t.Hand({t.Magic(300, 694_fx, {.p1 = 500}), t.Monster(311, "Elk"),
                     t.Monster(312, "Yak"), t.Monster(313, "Emu")});
             t.SetHand(kOpponent, t.DefinePlainCards(611, 5));
             t.SetDeck(kPlayer, t.DefinePlainCards(501, 6));
             t.SetDeck(kOpponent, t.DefinePlainCards(601, 4));
         },
         {},
         [](PlayArmTest& t) {
             // The counts cross over: the player draws the opponent's five and the opponent draws
             // the player's three. The decks of six and four cover both draws, and Param1 costs
             // 500, leaving 7500.
             EXPECT_EQ(t.d.PlayerHandCount, 5);
             EXPECT_EQ(t.d.OppHandCount, 3);
             EXPECT_EQ(t.d.PlayerLP, 7500);
             EXPECT_EQ(t.armedAfter, 0);
         }},
    });
}

// Effects that draw plainly: a Set card that answers draws is not offered.
TEST_F(PlayArms501To699, DrawsAnswerNoSetCard) {
    // The empty lists of expected boxes carry the test: an offer to use the Set card would appear
    // as a box and fail the case. An arm moved to a draw that can be answered would show up here.
    Run({
        {"628 draws Param2 cards",
         [](PlayArmTest& t) {
             t.SetDrawAnswers();
             // Param1 at 0 lifts the Cemetery requirement, so the case needs no Cemetery cards and
             // looks at the draw alone.
             t.Hand({t.Magic(300, 628_fx, {.p1 = 0, .p2 = 2})});
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerHandCount, 2);
             EXPECT_EQ(t.d.OppHandCount, 0);
         }},
        {"690 burns, then the opponent draws Param2 cards",
         [](PlayArmTest& t) {
             t.SetDrawAnswers();
             t.Hand({t.Magic(300, 690_fx, {.p1 = 500, .p2 = 2})});
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.OppLP, 7500);
             // The opponent is the one drawing here, so the pair of cases covers a plain draw on
             // both sides.
             EXPECT_EQ(t.d.OppHandCount, 2);
             EXPECT_EQ(t.d.PlayerHandCount, 0);
         }},
    });
}

}  // namespace
}  // namespace vantor::play_effects
