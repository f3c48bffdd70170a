// The player's on-summon pass: the computer's answering cards in their order, the player's own
// answers 214, 734 and 900, the counters and damage after the dispatch, the campaign unlock,
// and what the pass leaves behind on every way out.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "collection/after_load.h"
#include "collection/save_file.h"
#include "duel/summoning/on_summon_fixture.h"
#include "effects/texts/display_form.h"
#include "state/game.h"
#include "state/save_format.h"
#include "support/box_styles.h"

namespace vantor::testing {
namespace {

using T = OnSummonTest;
// Boxes are written as the text, a bar, then the title, and a row lists them in the order they are
// shown. In this file the computer's 147, 254 and 549 are announced with this wording, while its
// 109, 214, 259 and 366 use the one below.
const std::string kThisCard = "Your opponent activates this card! | Trap Activation";
const std::string kACard = "Your opponent activates a card! | Trap Activation";
// Asked for the player's own 214 and for a 734 lying in a zone. A 734 in the hand has its own
// wording, so the text alone tells which copy was offered.
const std::string kActivate = "Would you like to activate this card? | Confirmation";
// Shared by the computer's monsters 60, 1220 and 1215. Where two of them lie on the field, the
// number of these boxes shows how many were set off.
const std::string kOppTriggered =
    "Your opponent's Monster's effect is triggered! | Triggered Effect";

// The zone number is part of the text, so the expected list fixes both which monsters 254 offers
// and in which order.
std::string Sacrifice(int zone) {
    return "Sacrifice this Monster? (Monster Slot " + std::to_string(zone) + ") | Confirmation";
}

// Each row puts the computer's cards beside a freshly summoned card 800 in the player's zone 1.
// The list of boxes is as much a check as the board: a card that ought to stay silent would add a
// box and fail the row.
TEST_F(OnSummonTest, TheComputersAnswersFireByTheirRows) {
    // A row holds a name, the board to set up, the boxes expected in order, the checks, the
    // summoning side and the answers, and the later parts may be left out. Answers go only to
    // boxes that ask something, so a row may list more boxes than answers: an announcement uses
    // none up.
    Run({
        {"a set monster meets only 147, which turns it face-up in attack position",
         [](T& t) {
             t.Summoned(0, {}, kSummonSet).FaceDown = 1;
             MonsterAt(kPlayer, 1).Position = 1;
             // This 214, the 109 and the 254 are here to stay silent in the presence of a
             // face-down monster. Only 902 may reach the Cemetery, and the single box rules out a
             // second announcement even after 147 has turned the monster face-up.
             t.SetTrap(kOpponent, 1, 901, 214_fx);
             t.SetTrap(kOpponent, 2, 902, 147_fx);
             t.SetTrap(kOpponent, 3, 903, 109_fx, {.p1 = 5000});
             t.Plain(kOpponent, 1, 950, 100, 100);
             t.SetTrap(kOpponent, 4, 904, 254_fx);
         },
         {kThisCard},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).FaceDown, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{902}));
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 901);
         }},
        {"of two 254 only the first fires; three against one asks twice, No asks again",
         [](T& t) {
             // Records the style of each box, so that the default button can be checked below as
             // well as the wording.
             WatchBoxStyles(t.ui);
             t.Summoned(0).CurrentDefense = 0;
             t.Plain(kPlayer, 2, 951, 500, 500);
             t.Plain(kPlayer, 3, 952, 300, 300);
             t.Plain(kOpponent, 1, 950, 100, 100);
             // Three monsters against one leave two to give up. The answers No, No, No pass zones
             // 1, 2 and 3, the choice returns to zone 1, and Yes, Yes takes zones 1 and 2. Only
             // 952 in zone 3 is left.
             t.SetTrap(kOpponent, 1, 901, 254_fx, {.p1 = 500});
             t.SetTrap(kOpponent, 2, 902, 254_fx, {.p1 = 500});
         },
         {kThisCard, Sacrifice(1), Sacrifice(2), Sacrifice(3), Sacrifice(1), Sacrifice(2)},
         [](T& t) {
             // One cost of 500 from 8000. A second 254 firing would leave 7000 and empty slot 2 as
             // well.
             EXPECT_EQ(t.d.OppLP, 7500);
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 952);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 902);
             // Index 0 is the announcement, so index 1 is the first sacrifice question, whose
             // default must be the second button, No. The size is asserted first because indexing
             // a shorter list would be undefined.
             ASSERT_GE(ShownStyles().size(), 2u);
             EXPECT_EQ(ShownStyles()[1] & platform::vbDefaultButton2, platform::vbDefaultButton2);
         },
         1,
         {kNo, kNo, kNo, kYes, kYes}},
        {"254 whose count takes in zones blocked by 852 ends once no monster is left",
         [](T& t) {
             t.Summoned(0);
             // Both sides have one monster, so the sacrifice comes from the blocked zones being
             // counted. The player may then owe more monsters than he has: the choice must stop
             // after zone 1 is emptied, or it would go round with nothing to offer.
             t.PutNewMonster(kOpponent, 5, 950, 852_fx, {.p1 = 2});
             t.SetTrap(kOpponent, 1, 901, 254_fx, {.p1 = 500});
         },
         {kThisCard, Sacrifice(1)},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
             EXPECT_EQ(t.d.OppLP, 7500);
         },
         1,
         {kYes}},
        {"254 is not paid for with as few Life Points as its cost",
         [](T& t) {
             t.Summoned(0);
             // The boundary case: exactly 500 Life Points against a cost of 500. Having as much as
             // the cost is not enough, so the pass shows no box at all.
             t.d.OppLP = 500;
             t.SetTrap(kOpponent, 1, 901, 254_fx, {.p1 = 500});
         },
         {}},
        {"109 with the card twice in the hand and once in the deck",
         [](T& t) {
             t.Summoned(0);
             t.DefinePlain(970);
             // The two copies of 800 stand on either side of 970, so removing the first shifts the
             // second while the pile is being searched. Both must go and 970 must stay; with the
             // deck copy that makes three cards in the Cemetery and three boxes after the
             // announcement.
             t.SetHand(kPlayer, {800, 970, 800});
             t.SetDeck(kPlayer, {970, 800});
             t.SetTrap(kOpponent, 1, 901, 109_fx, {.p1 = 1000});
         },
         {kACard, "A copy of the card is removed from your hand! | Effect",
          "A copy of the card is removed from your hand! | Effect",
          "A copy of the card is removed from your deck! | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{970}));
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), (std::vector<int>{970}));
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{800, 800, 800}));
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
         }},
        // Each copy has left the deck when it reaches the Cemetery, so the copy's 868 trigger
        // never calls the card itself out of the deck, nor does the walk then blank a neighbour.
        {"109 sends the deck copy of an 868 card; its trigger finds no other",
         [](T& t) {
             t.Summoned(868_fx);
             t.DefinePlain(970);
             t.DefinePlain(971);
             // The copy lies between two different cards, so a removal that hit the wrong position
             // would show up as a missing 970 or 971.
             t.SetDeck(kPlayer, {970, 800, 971});
             t.SetTrap(kOpponent, 1, 901, 109_fx, {.p1 = 1000});
         },
         {kACard, "A copy of the card is removed from your deck! | Effect",
          "Would you like to activate this card's effect? | Confirmation",
          "You have no legal cards in your hand or deck. | Can't"},
         [](T& t) {
             std::vector<int> deck = t.Cards(DeckPile(kPlayer));
             // Sorted because the row is about which cards remain in the deck, not about the order
             // they lie in afterwards.
             std::sort(deck.begin(), deck.end());
             EXPECT_EQ(deck, (std::vector<int>{970, 971}));
             // The copy ends in the removed pile and not in the Cemetery, because the player
             // answered Yes to its trigger. The summoned 800 in zone 1 is untouched, although it
             // has the same card number.
             EXPECT_EQ(t.Cards(RemovedPile(kPlayer)), (std::vector<int>{800}));
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{}));
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 800);
         },
         1,
         {kYes}},
        {"two 376 both fire, each with its own hand card",
         [](T& t) {
             t.Summoned(0);
             t.Define(971, CardDef{.mainType = 3, .level = 3});
             t.Define(972, CardDef{.mainType = 3, .level = 6});
             t.Define(973, CardDef{.mainType = 3, .level = 2});
             // The level 6 card comes first in the hand and must be passed over under the limit of
             // 4. The first 376 takes 971 (level 3) and the second takes 973 (level 2), which
             // shows that the second searches the hand as the first left it.
             t.SetHand(kOpponent, {972, 971, 973});
             t.SetTrap(kOpponent, 1, 901, 376_fx, {.p1 = 4, .p2 = 3});
             t.SetTrap(kOpponent, 2, 902, 376_fx, {.p1 = 4, .p2 = 3});
         },
         {"Your opponent activates this card! | Card Actvation",
          "Your opponent chooses this card! | Selection",
          "Your opponent activates this card! | Card Actvation",
          "Your opponent chooses this card! | Selection"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 971);
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 973);
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{972}));
             // Both traps are used up, in slot order, while the monsters they placed fill zones 1
             // and 2.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{901, 902}));
         }},
        {"259 becomes a monster copying the summoned card after its cost",
         [](T& t) {
             t.Summoned(0).CurrentAttack = 1500;
             t.SetTrap(kOpponent, 1, 901, 259_fx, {.p1 = 300});
         },
         {kACard},
         [](T& t) {
             // The trap card itself moves to the monster zone and keeps its number 901; the copied
             // card is recorded apart from it, in ClonedCard. The slot it left must be empty, or
             // the card would lie on the field twice.
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 901);
             EXPECT_EQ(MonsterAt(kOpponent, 1).ClonedCard, 800);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
             EXPECT_EQ(t.d.OppLP, 7700);
             // The pass must not leave an effect armed once 259 has done its work, as a later step
             // could take it up.
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
         }},
        {"366 destroys a face-up monster strong enough",
         [](T& t) {
             t.Summoned(0);
             t.SetTrap(kOpponent, 1, 901, 366_fx, {.p1 = 1000});
         },
         {kACard},
         [](T& t) { EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0); }},
        {"60 destroys a new monster of low DEF; 1220 then finds no face-up monster",
         [](T& t) {
             // DEF 400 lies under the 500 of 60, so the monster is destroyed first. 1220 comes
             // later and has nothing left to answer, hence one box and not two. The next row runs
             // 1220 without 60 to show that it does fire on its own.
             t.Summoned(0).CurrentDefense = 400;
             t.PutNewMonster(kOpponent, 2, 945, 60_fx, {.p1 = 500});
             t.PutNewMonster(kOpponent, 3, 946, 1220_fx, {.p3 = 960});
         },
         {kOppTriggered},
         [](T& t) { EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0); }},
        {"1220 places its Token for the computer",
         [](T& t) {
             t.Summoned(0);
             t.PutNewMonster(kOpponent, 3, 946, 1220_fx, {.p3 = 960});
             t.DefinePlain(960, "Token");
         },
         {kOppTriggered},
         [](T&) { EXPECT_NE(T::SlotOf(kOpponent, 960), 0); },
         1,
         {},
         {},
         {{960, 1}}},
    });
}

// A card turned face-up by an effect (170) answers as a Set one does; only 376 must lie Set.
TEST_F(OnSummonTest, TheComputersFaceUpCardsAnswerToo) {
    // Lays the card as a Set trap and then turns it up, so these rows differ from the Set ones
    // above in FaceDown and not in how the card got there.
    const auto faceUp = [](T& t, int slot, int card, int code, Params p = {}) {
        t.SetTrap(kOpponent, slot, card, code, p).FaceDown = 0;
    };
    Run({
        {"147 turns the set monster face-up",
         [faceUp](T& t) {
             t.Summoned(0, {}, kSummonSet).FaceDown = 1;
             MonsterAt(kPlayer, 1).Position = 1;
             faceUp(t, 2, 902, 147_fx);
         },
         {kThisCard},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).FaceDown, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{902}));
         }},
        {"254 has the player give up his one monster",
         [faceUp](T& t) {
             t.Summoned(0);
             faceUp(t, 1, 901, 254_fx, {.p1 = 500});
         },
         {kThisCard, Sacrifice(1)},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
             EXPECT_EQ(t.d.OppLP, 7500);
         },
         1,
         {kYes}},
        {"259 becomes a monster copying the summoned card",
         [faceUp](T& t) {
             t.Summoned(0).CurrentAttack = 1500;
             faceUp(t, 1, 901, 259_fx, {.p1 = 300});
         },
         {kACard},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 901);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
             EXPECT_EQ(t.d.OppLP, 7700);
         }},
        {"549 places its Token",
         [faceUp](T& t) {
             t.Summoned(0);
             t.DefinePlain(960, "Token");
             faceUp(t, 1, 901, 549_fx, {.p1 = 960});
         },
         {kThisCard},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 960);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{901}));
         },
         1,
         {},
         {},
         {{960, 1}}},
        {"366 destroys the new monster",
         [faceUp](T& t) {
             t.Summoned(0);
             faceUp(t, 1, 901, 366_fx, {.p1 = 1000});
         },
         {kACard},
         [](T& t) { EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0); }},
        {"the computer's 214 destroys every monster",
         [faceUp](T& t) {
             t.Summoned(0);
             t.Plain(kOpponent, 2, 950, 100, 100);
             faceUp(t, 1, 901, 214_fx);
         },
         {kACard},
         [](T& t) {
             EXPECT_EQ(CountMonsters(kPlayer), 0);
             EXPECT_EQ(CountMonsters(kOpponent), 0);
         }},
        {"the player's own face-up 214 is asked about",
         [](T& t) {
             t.Summoned(0);
             // The player's own card must ask first, even when it lies face-up. The computer's 214
             // in the row before is merely announced.
             t.SetTrap(kPlayer, 1, 901, 214_fx).FaceDown = 0;
         },
         {kActivate},
         [](T& t) {
             EXPECT_EQ(CountMonsters(kPlayer), 0);
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
         },
         1,
         {kYes}},
        {"109 sends the copy in the hand",
         [faceUp](T& t) {
             t.Summoned(0);
             t.SetHand(kPlayer, {800});
             faceUp(t, 1, 901, 109_fx, {.p1 = 1000});
         },
         {kACard, "A copy of the card is removed from your hand! | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{}));
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
         }},
        {"662 draws its cards",
         [faceUp](T& t) {
             t.Define(800, CardDef{.effect = 484_fx});
             // This row fills in the summon by hand instead of through Summoned. The slot and card
             // must agree with the monster put on the board in the next line, since the pass is
             // told of the summon by these numbers.
             t.summon = {1, 800, kSummonNormal};
             t.PutMonster(kPlayer, 1, 800);
             t.DefinePlain(970);
             // The deck holds exactly the one card that p2 = 1 draws, so the check on the hand
             // covers the whole draw.
             t.SetDeck(kOpponent, {970});
             faceUp(t, 1, 901, 662_fx, {.p2 = 1});
         },
         {"Your opponent activates this card's second effect. | Card Activation"},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{970}));
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
         }},
        {"376 does not answer while face-up",
         [faceUp](T& t) {
             t.Summoned(0);
             // The same level, type and parameters that let a Set 376 take 971 further up. With
             // those conditions met, the empty box list can only come from the card lying face-up.
             t.Define(971, CardDef{.mainType = 3, .level = 3});
             t.SetHand(kOpponent, {971});
             faceUp(t, 1, 901, 376_fx, {.p1 = 4, .p2 = 3});
         },
         {},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 901);
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{971}));
         }},
    });
}

TEST_F(OnSummonTest, AFullFieldOfTheComputersOffersNoPlacingAnswer) {
    Run({
        {"259, 549, 376 and 1220 neither fire nor cost",
         [](T& t) {
             t.Summoned(0).CurrentAttack = 1500;
             // Zones 1 to 4 take 941 to 944 and the 1220 monster itself takes zone 5, so the field
             // is full while all four placing answers are present.
             for (int z = 1; z <= 4; ++z) t.Plain(kOpponent, z, 940 + z, 100, 100);
             t.PutNewMonster(kOpponent, 5, 946, 1220_fx, {.p3 = 960});
             t.DefinePlain(960, "Token");
             // The cost of 100 could easily be paid from 8000, so Life Points do not hold 259
             // back. The untouched 8000 at the end shows that the zone is looked for before
             // anything is paid.
             t.SetTrap(kOpponent, 1, 901, 259_fx, {.p1 = 100});
             t.SetTrap(kOpponent, 2, 902, 549_fx, {.p1 = 960});
             t.SetTrap(kOpponent, 3, 903, 376_fx, {.p1 = 4, .p2 = 0});
             t.Define(971, CardDef{.level = 3});
             t.SetHand(kOpponent, {971});
         },
         {},
         [](T& t) {
             for (int z = 1; z <= 3; ++z) EXPECT_NE(MagicTrapAt(kOpponent, z).CardNumber, 0);
             EXPECT_EQ(t.d.OppLP, 8000);
         }},
    });
}

// Unlike the computer's cards, the player's are offered as questions, so the answers steer each
// row. The cards left in each pile afterwards show which copy was taken and that a refusal moves
// nothing.
TEST_F(OnSummonTest, ThePlayersOwnAnswers) {
    const std::string k734Hand =
        "Would you like to activate this card from your hand? | Confirmation";
    // The common board for 734: the summon is by effect and the monster's SubType 7 equals p1 of
    // card 974, while p2 names 975 as the card to bring out. Only 974 is in the hand, so each row
    // adds copies of 975 where it wants them found.
    const auto with734 = [](T& t) {
        t.Summoned(0, {}, kSummonByEffect).SubType = 7;
        t.Define(974, CardDef{.cls = kClassMagic, .effect = 734_fx, .p1 = 7, .p2 = 975});
        t.DefinePlain(975);
        t.SetHand(kPlayer, {974});
    };
    Run({
        {"214 is asked once, default No; No leaves every 214 in place",
         [](T& t) {
             WatchBoxStyles(t.ui);
             t.Summoned(0);
             // Two copies and one question: a single No answers for both, and the second 214 must
             // not ask again.
             t.SetTrap(kPlayer, 1, 901, 214_fx);
             t.SetTrap(kPlayer, 2, 902, 214_fx);
         },
         {kActivate},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 901);
             EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 902);
             ASSERT_FALSE(ShownStyles().empty());
             EXPECT_EQ(ShownStyles()[0] & platform::vbDefaultButton2, platform::vbDefaultButton2);
         },
         1,
         {kNo}},
        {"214 answered destroys every monster and goes itself",
         [](T& t) {
             t.Summoned(0);
             t.Plain(kOpponent, 2, 950, 100, 100);
             t.SetTrap(kPlayer, 1, 901, 214_fx);
         },
         {kActivate},
         [](T& t) {
             EXPECT_EQ(CountMonsters(kPlayer) + CountMonsters(kOpponent), 0);
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
         },
         1,
         {kYes}},
        {"734 from the hand: X from the deck after No to the hand copy, 735 adding the ATK",
         [with734](T& t) {
             with734(t);
             // Replaces the plain 975 of the shared board with one that carries 735. The hand is
             // set anew too, so it has to name 974 again beside the extra copy.
             t.Define(975, CardDef{.effect = 735_fx, .p2 = 500});
             t.SetHand(kPlayer, {974, 975});
             t.SetDeck(kPlayer, {975});
         },
         {k734Hand, "Special Summon this card from your hand? | Confirmation",
          "Special Summon this card from your deck? | Confirmation"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 975);
             EXPECT_EQ(MonsterAt(kPlayer, 1).SummonKind, kSummonOther);
             // The order matters: 974 goes to the Cemetery first and the summoned 800 after it,
             // which frees zone 1 for 975.
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{974, 800}));
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{975}));
             EXPECT_EQ(DeckPile(kPlayer).Count(), 0);
             EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, 1500);
             // The sum used for the ATK has to be back at 0, or the next summon that reads it
             // would start from this one's value.
             EXPECT_EQ(t.d.Summoning.SacrificeAtkSum, 0);
         },
         1,
         {kYes, kNo, kYes}},
        {"734 takes X from the Cemetery, the choice going round once",
         [with734](T& t) {
             with734(t);
             // The only copy is refused once and offered again, so a No to the last candidate
             // starts the choice over. The player has agreed to 734 already, and going round does
             // not ask him for that a second time.
             t.SetCemetery(kPlayer, {975});
         },
         {k734Hand, "Special Summon this card from your Cemetery? | Confirmation",
          "Special Summon this card from your Cemetery? | Confirmation"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 975);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{974, 800}));
         },
         1,
         {kYes, kNo, kYes}},
        {"734 asks every copy of one pile: a No to the first deck copy asks the second",
         [with734](T& t) {
             with734(t);
             t.DefinePlain(976);
             t.SetDeck(kPlayer, {975, 976, 975});
         },
         {k734Hand, "Special Summon this card from your deck? | Confirmation",
          "Special Summon this card from your deck? | Confirmation"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 975);
             // The order tells which copy was taken. Taking the second leaves 975, 976; had the
             // refused first copy gone, the deck would read 976, 975.
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), (std::vector<int>{975, 976}));
         },
         1,
         {kYes, kNo, kYes}},
        {"734 in no pile: nothing summoned, nothing asked again",
         [with734](T& t) { with734(t); },
         {k734Hand},
         [](T& t) { EXPECT_EQ(CountMonsters(kPlayer), 0); },
         1,
         {kYes}},
        {"734 in a zone is asked when the hand holds none",
         [](T& t) {
             // Set up without the shared board because the hand must stay empty here. The box
             // wording then shows that the zone copy was offered, not one from the hand.
             t.Summoned(0, {}, kSummonByEffect).SubType = 7;
             t.PutNewMagicTrap(kPlayer, 2, 974, 734_fx, {.p1 = 7, .p2 = 975}, kClassTrap, 8, 1);
             t.DefinePlain(975);
             t.SetDeck(kPlayer, {975});
         },
         {kActivate, "Special Summon this card from your deck? | Confirmation"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 975);
             EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 0);
         },
         1,
         {kYes, kYes}},
        {"734 in the computer's turn: the hand copy stays, the Set one answers",
         [with734](T& t) {
             with734(t);
             // The same hand copy that is asked about in the rows above must be passed over now
             // that it is the computer's turn. The card in slot 2 answers instead, and 974 is
             // still in the hand at the end.
             t.d.TurnSide = kOpponent;
             t.PutNewMagicTrap(kPlayer, 2, 973, 734_fx, {.p1 = 7, .p2 = 975}, kClassTrap, 8, 1);
             t.SetDeck(kPlayer, {975});
         },
         {kActivate, "Special Summon this card from your deck? | Confirmation"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 975);
             EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 0);
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{974}));
         },
         1,
         {kYes, kYes}},
        {"900 through the rules name: the player picks among every card, the field card last",
         [](T& t) {
             t.Summoned(0);
             // The field card names 777 while the summoned card's number is 800, so the two can
             // match only through the rules name.
             t.g.cards[800].RulesName = 777;
             // Choices run from the computer's slot 3 to the player's slot 2 to the field card.
             // Three times No passes them all, the fourth question is slot 3 again, and Yes takes
             // 903. The player's own 904 and the field card 980 stay.
             t.SetTrap(kOpponent, 3, 903, 0);
             t.PutNewMagicTrap(kPlayer, 2, 904, 0, {}, kClassMagic, 6);
             t.Define(980, "Field", kClassMagic, kFieldMagic, 900_fx);
             t.d.FieldCard.CardNo = 980;
             t.d.FieldCard.EffectCode = 900_fx;
             t.d.FieldCard.Param2 = 777;
         },
         {"This card's effect is triggered! | Triggered Effect",
          "Choose this card of your opponent's? (Opponent's slot 3) | Confirmation",
          "Choose this card of yours? | Confirmation", "Choose this Field card? | Confirmation",
          "Choose this card of your opponent's? (Opponent's slot 3) | Confirmation"},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(kOpponent, 3).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 904);
             EXPECT_EQ(t.d.FieldCard.CardNo, 980);
         },
         1,
         {kNo, kNo, kNo, kYes}},
    });
}

// These rows leave the answering cards out, so what they see comes from the steps after the
// dispatch: counters, damage and the clearing of markers.
TEST_F(OnSummonTest, AfterTheDispatch) {
    Run({
        {"a normal summon adds a counter to each face-up 1254, the player's first per zone",
         [](T& t) {
             t.Summoned(0);
             t.PutNewMagicTrap(kPlayer, 1, 990, 1254_fx, {}, kClassMagic, 6);
             t.PutNewMagicTrap(kOpponent, 1, 991, 1254_fx, {}, kClassMagic, 6);
         },
         {"Your card's effect is triggered! | Triggered Effect",
          "Your opponent's card's effect is triggered! | Triggered Effect"},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).Counters, 1);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).Counters, 1);
         }},
        {"a Reverse summon sets off 1215 of the same Main-Type, the player's first",
         [](T& t) {
             t.Summoned(0, {}, kSummonReverse);
             t.g.cards[800].MainType = 4;
             // The computer's monster is placed first, yet the player's must be announced first,
             // so the order comes from the pass and not from the setup. Each strikes the other
             // side: 8000 - 300 = 7700 for the player and 8000 - 200 = 7800 for the computer.
             t.PutNewMonster(kOpponent, 2, 993, 1215_fx, {.p1 = 4, .p2 = 300});
             t.PutNewMonster(kPlayer, 2, 994, 1215_fx, {.p1 = 4, .p2 = 200});
             // Here to show that a Reverse summon adds no counter; a Normal Summon in the row
             // above gives the same card one.
             t.PutNewMagicTrap(kPlayer, 1, 990, 1254_fx, {}, kClassMagic, 6);
         },
         {"Your Monster's effect is triggered! | Triggered Effect", kOppTriggered},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 7700);
             EXPECT_EQ(t.d.OppLP, 7800);
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).Counters, 0);
         }},
        {"the markers 1291 and 1292 are used up and mark the monster, the flag cleared",
         [](T& t) {
             t.Summoned(1291_fx);
             // Both markers start away from 0, so the zeros checked below prove that the pass
             // cleared them. The effect lives on only in the monster's SendAtEndTurn.
             t.d.PendingEffect.ArmedCode = 1291_fx;
             t.d.Summoning.AltSummonFlag = -1;
         },
         {},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).SendAtEndTurn, 1);
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
             EXPECT_EQ(t.d.Summoning.AltSummonFlag, 0);
         }},
    });
}

// The card in the card window while each trigger that names no card is announced. After the
// player's summon the computer's 1220, 1254 and 1215 are announced over the summoned card; the
// player's own cards, and both sides' cards after the computer's summon, show themselves.
TEST_F(OnSummonTest, TheCardShownWithEachTriggersBox) {
    constexpr int kMine = 990, kTheirs = 991, kMyMonster = 994, kTheirMonster = 993;
    const std::string mineCounts = "Your card's effect is triggered! | Triggered Effect";
    const std::string theirsCount =
        "Your opponent's card's effect is triggered! | Triggered Effect";
    const std::string mineTriggered = "Your Monster's effect is triggered! | Triggered Effect";
    std::vector<int> shown;
    // Notes one entry per box at the moment it is shown, with 0 standing for a hidden card window.
    // Looking after the pass would be too late, since a later box may have changed the card.
    ui.SetBoxWatch([&](const platform::MessageBoxRecord&) {
        shown.push_back(FormOf<DisplayForm>().Visible() ? d.DisplayCard : 0);
    });
    // The summoner's new monster, by the kind, with the two 1254 cards or the two 1215 monsters.
    const auto board = [&shown](T& t, int summoner, int kind) {
        // The rows share one list, so each setup has to empty it or it would still hold the cards
        // of the row before.
        shown.clear();
        if (summoner == kOpponent) {
            t.d.TurnSide = kOpponent;
            t.d.OppPhase = Phase::Main1;
        }
        t.summon = {1, T::kNew, kind};
        t.PutNewMonster(summoner, 1, T::kNew, 0);
        // Must equal p1 = 4 of the two 1215 monsters, or neither would be set off by the Reverse
        // summon.
        t.g.cards[T::kNew].MainType = 4;
        if (kind == kSummonNormal) {
            // Both sides' cards lie in the same zone, so the order of the boxes depends only on
            // which side the pass takes first.
            t.PutNewMagicTrap(kPlayer, 2, kMine, 1254_fx, {}, kClassMagic, 6);
            t.PutNewMagicTrap(kOpponent, 2, kTheirs, 1254_fx, {}, kClassMagic, 6);
        } else {
            t.PutNewMonster(kPlayer, 2, kMyMonster, 1215_fx, {.p1 = 4, .p2 = 200});
            t.PutNewMonster(kOpponent, 2, kTheirMonster, 1215_fx, {.p1 = 4, .p2 = 300});
        }
    };
    // The summoner's new monster by a Normal Summon, and the other side's face-up 1220.
    const auto with1220 = [&shown](T& t, int summoner) {
        shown.clear();
        if (summoner == kOpponent) {
            t.d.TurnSide = kOpponent;
            t.d.OppPhase = Phase::Main1;
        }
        t.summon = {1, T::kNew, kSummonNormal};
        t.PutNewMonster(summoner, 1, T::kNew, 0);
        // 1220 answers the other side's summon, so it is put opposite the summoner, with a card
        // number that tells whose it is.
        const int other = summoner == kPlayer ? kOpponent : kPlayer;
        t.PutNewMonster(other, 2, other == kPlayer ? kMyMonster : kTheirMonster, 1220_fx,
                        {.p3 = 960});
        t.DefinePlain(960, "Token");
    };
    // The cases capture the local list and setup helpers by reference, so they have to be run
    // before this test returns. The last argument makes the call under test from the summon that
    // each setup filled in.
    RunArmCases(
        std::vector<ArmCase<T>>{
            {"the player's Normal Summon: the computer's 1220 shows the summoned card",
             [&](T& t) { with1220(t, kPlayer); },
             {kOppTriggered},
             [&](T&) {
                 EXPECT_EQ(shown, (std::vector<int>{T::kNew}));
                 EXPECT_NE(T::SlotOf(kOpponent, 960), 0);
             },
             kPlayer,
             {},
             {},
             {{960, 1}}},
            {"the computer's Normal Summon: the player's 1220 shows itself",
             [&](T& t) { with1220(t, kOpponent); },
             {mineTriggered,
              "Play this Monster in attack mode? (If no, it will be played in "
              "defense mode) | Confirmation"},
             [&](T&) {
                 // The second entry is 0 because the question about attack or defence mode comes
                 // up with the card window hidden. Only the player is asked it; the computer's
                 // Token in the row above is placed without a box.
                 EXPECT_EQ(shown, (std::vector<int>{kMyMonster, 0}));
                 EXPECT_NE(T::SlotOf(kPlayer, 960), 0);
             },
             kOpponent,
             {kYes},
             {},
             {{960, 1}}},
            {"the player's Normal Summon: the computer's 1254 shows the summoned card",
             [&](T& t) { board(t, kPlayer, kSummonNormal); },
             {mineCounts, theirsCount},
             [&](T&) {
                 // The player's card shows itself, but the computer's box keeps the summoned card
                 // in the window, so 991 must not appear here.
                 EXPECT_EQ(shown, (std::vector<int>{kMine, T::kNew}));
             },
             kPlayer},
            {"the player's Reverse summon: the computer's 1215 shows the summoned card",
             [&](T& t) { board(t, kPlayer, kSummonReverse); },
             {mineTriggered, kOppTriggered},
             [&](T& t) {
                 EXPECT_EQ(shown, (std::vector<int>{kMyMonster, T::kNew}));
                 EXPECT_EQ(t.d.PlayerLP, 7700);
                 EXPECT_EQ(t.d.OppLP, 7800);
             },
             kPlayer},
            {"the computer's Normal Summon: each 1254 shows itself",
             [&](T& t) { board(t, kOpponent, kSummonNormal); },
             {theirsCount, mineCounts},
             [&](T&) {
                 // With the computer summoning, its own card comes first and both cards show
                 // themselves. Compare the player's summon above, where the order is reversed and
                 // the computer's card is not shown.
                 EXPECT_EQ(shown, (std::vector<int>{kTheirs, kMine}));
             },
             kOpponent},
            {"the computer's Reverse summon: each 1215 shows itself",
             [&](T& t) { board(t, kOpponent, kSummonReverse); },
             {kOppTriggered, mineTriggered},
             [&](T& t) {
                 EXPECT_EQ(shown, (std::vector<int>{kTheirMonster, kMyMonster}));
                 // The damage is the same as after the player's summon: who summoned changes the
                 // order and the card shown, not who is hit.
                 EXPECT_EQ(t.d.PlayerLP, 7700);
                 EXPECT_EQ(t.d.OppLP, 7800);
             },
             kOpponent},
        },
        [this](int side) { OnSummonEffects(side, summon.slot, summon.card, summon.kind); });
    // The watch refers to the local list, which ends with this test, so it has to be taken off
    // before returning.
    ui.SetBoxWatch(nullptr);
}

// A side that is neither the player nor the computer still ends the pass: the optional summon
// rule is forgotten, and nothing is asked or announced.
TEST_F(OnSummonTest, ASideThatIsNeitherStillForgetsTheOptionalRule) {
    // Starts at -1 so that the 0 below can only come from the pass itself.
    d.Summoning.AltSummonFlag = -1;
    OnSummonEffects(3, 1, 800, kSummonNormal);
    EXPECT_EQ(d.Summoning.AltSummonFlag, 0);
    EXPECT_TRUE(ui.Boxes.empty());
}

// The summon is a Normal one, which would otherwise give the 1254 card a counter. Negation by 1089
// has to cut off both the summoned card's own 1292 and that trigger, and still clear what was
// noted for the summon.
TEST_F(OnSummonTest, ANegatedEffectMeetsNeitherItsArmNorTheTriggers) {
    Run({
        {"1292 and 1254 after the computer negates",
         [](T& t) {
             t.Summoned(1292_fx);
             t.d.Summoning.SummonScratch = 1292_fx;
             t.PutNewMagicTrap(kPlayer, 1, 990, 1254_fx, {}, kClassMagic, 6);
             t.SetTrap(kOpponent, 2, 902, 1089_fx);
         },
         {"Your opponent activates this card! | Card Activation"},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).Counters, 0);
             // Cleared on this way out too; a code left here would outlive the monster, which is
             // gone.
             EXPECT_EQ(t.d.Summoning.SummonScratch, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 0);
         },
         1},
    });
}

// The unlock asks for every condition at once.
TEST_F(OnSummonTest, TheUnlockNeedsEveryConditionAndSurvivesASave) {
    struct Row {
        const char* name;
        int opponent, turns, card, position, word;
        bool unlocks;
    };
    // The first row meets all the conditions and each of the others changes a single column of it,
    // so a failing row names the condition that is not being looked at.
    const Row rows[] = {
        {"every condition", 38, 3, 470, 0, kMarkerWord14, true},
        {"another opponent", 37, 3, 470, 0, kMarkerWord14, false},
        {"the fourth turn", 38, 4, 470, 0, kMarkerWord14, false},
        {"another card", 38, 3, 471, 0, kMarkerWord14, false},
        {"defence position", 38, 3, 470, 1, kMarkerWord14, false},
        {"without the earlier unlock", 38, 3, 470, 0, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A fresh board for each row, so that the monster placed for the row before does not count
        // in the next one.
        NewCaseBoard();
        g.world.CurrentOpponent = r.opponent;
        d.PlayerTurnCount = 2;
        // The turns are the sum of both sides' counts: 3 becomes 2 + 1 and passes, 4 becomes 2 + 2
        // and is too late.
        d.OppTurnCount = r.turns - 2;
        g.profile.ProgressFlags[15] = 0;
        // The marker slot holds the word of the earlier unlock, and a successful pass overwrites
        // it with the new word. A refused one must leave it as it was, which is why the row's own
        // word is expected back.
        g.profile.UnlockMarkers[5] = r.word;
        DefinePlain(r.card);
        PutMonster(kPlayer, 1, r.card, {.position = r.position});
        OnSummonEffects(1, 1, r.card, kSummonNormal);
        EXPECT_EQ(g.profile.ProgressFlags[15], r.unlocks ? 1 : 0);
        EXPECT_EQ(g.profile.UnlockMarkers[5], r.unlocks ? kMarkerWord15 : r.word);
        if (!r.unlocks) continue;
        // Sets the earlier unlock's flag beside the new one, so the saved profile holds both
        // before the flags are validated on loading.
        g.profile.ProgressFlags[14] = 1;
        DecodedSave loaded;
        // An empty result means the file was read. This is an assertion because the checks after
        // it would otherwise look at a profile that was not filled.
        ASSERT_EQ(DecodeSaveFile(EncodeSaveFile(g.profile), loaded), "");
        ValidateProgressFlags(loaded.profile);
        // Flag and marker are checked together after validation: the unlock lasts only if the pair
        // written by the pass is accepted on loading and not reset.
        EXPECT_EQ(loaded.profile.ProgressFlags[15], 1);
        EXPECT_EQ(loaded.profile.UnlockMarkers[5], kMarkerWord15);
    }
}

}  // namespace
}  // namespace vantor::testing
