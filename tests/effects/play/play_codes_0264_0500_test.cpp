// Pins the player's arms of play_codes_0264_0500.cpp: an arm added there adds its code here,
// one per line, so a row lost or filed in another range shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "effects/play/play_arm_fixture.h"
#include "effects/play/play_tables.h"
#include "support/box_styles.h"
#include "support/fx_pins.h"

namespace vantor::play_effects {
namespace {

TEST(PlayCodes0264To0500Test, HoldsItsPinnedArms) {
    testing::ExpectPinnedCodes({
        {"play effects 264-500",
         [] { return testing::HandledInRange(PlayTable(), 1, 264_fx); },
         {
             // clang-format off
             265_fx,
             266_fx,
             267_fx,
             269_fx,
             274_fx,
             275_fx,
             276_fx,
             279_fx,
             288_fx,
             299_fx,
             300_fx,
             306_fx,
             309_fx,
             315_fx,
             317_fx,
             322_fx,
             323_fx,
             325_fx,
             333_fx,
             334_fx,
             337_fx,
             359_fx,
             362_fx,
             368_fx,
             393_fx,
             406_fx,
             408_fx,
             422_fx,
             425_fx,
             429_fx,
             430_fx,
             431_fx,
             433_fx,
             442_fx,
             443_fx,
             457_fx,
             475_fx,
             476_fx,
             479_fx,
             498_fx,
             500_fx,
             // clang-format on
         }},
    });
}

using testing::PlayArmTest;
using testing::PlayCase;
using V = std::vector<int>;
// Scripted replies to Yes/No boxes. A case lists them in the order the questions appear, one per
// question; boxes that merely inform take none.
constexpr int kYes = platform::vbYes, kNo = platform::vbNo;

// Adds nothing to PlayArmTest but a suite name for these cases. Each TEST_F hands Run a table: a
// case builds the duel in its first lambda, lists the boxes expected in order as "text | title",
// checks the board in its second lambda and may end with the replies to give. An empty box list is
// a check too: it means that the play runs without showing a box.
class PlayArms264To500 : public PlayArmTest {};

// A deck of ten cards, 401-410, the 40x of `subTypeCards` of Sub-Type 7 and Level 3.
V TenCardDeck(PlayArmTest& t, const V& subTypeCards = {}) {
    // Collects the numbers in the order they are dealt into the deck, 401 first, which is the
    // order the searches walk.
    V deck;
    for (int n = 401; n <= 410; ++n) {
        // The Sub-Type is what tells the cards apart: with {402, 407} those two get 7 and the
        // other eight get 1, while Level 3 is the same for all ten and so filters nothing out.
        const bool typed =
            std::find(subTypeCards.begin(), subTypeCards.end(), n) != subTypeCards.end();
        deck.push_back(t.Monster(n, "Deck " + std::to_string(n), 1000, typed ? 7 : 1, 3));
        // A RulesName lets one card count as another. Clearing it leaves none of the ten counting
        // as card 380, so the 274 cases start without a match until one of them sets it on 405.
        t.g.cards[n].RulesName = 0;
    }
    // The deck holds card numbers, not card data, so a case may redefine a number afterwards
    // without touching the deck: 274 turns 405 into "Twin", and 433 turns 404 into a Magic card of
    // sub-kind 11.
    t.SetDeck(kPlayer, deck);
    return deck;
}

// The deck order as TenCardDeck builds it. Comparing with EXPECT_EQ shows that no shuffle took
// place, and with EXPECT_NE that one did. Ten cards make that usable: after one is taken, nine
// have 362,880 orders, so an even shuffle would hardly hand back the old one.
const V kTen = {401, 402, 403, 404, 405, 406, 407, 408, 409, 410};

// Takes the deck by value, so kTen stays whole, and removes the first copy of the card while
// keeping the order of the rest. The card must be in the deck, because erasing at end() is
// undefined.
V Without(V deck, int card) {
    deck.erase(std::find(deck.begin(), deck.end(), card));
    return deck;
}

// These cases also fix the pile order that later ones rely on: a used card goes behind what was
// already in the Cemetery, so 311 followed by the played 300 reads {311, 300}.
TEST_F(PlayArms264To500, Revivals) {
    Run({
        {"265 with no own monster still sets the opponent's newest one",
         [](PlayArmTest& t) {
             // The Magic card 322 lies behind both monsters, so taking the last card of the pile
             // would be wrong: the search has to step back over it to 321, the newest monster, and
             // leave 320 alone.
             t.Hand({t.Magic(300, 265_fx)});
             t.SetCemetery(kOpponent,
                           {t.Monster(320, "Old"), t.Monster(321, "New"), t.Magic(322, 0)});
         },
         {"Your opponent chooses this card. | Effect"},
         [](PlayArmTest& t) {
             // The monster goes to the opponent's own first zone, face-down. Position has to be
             // set as well as FaceDown, hence the check that it is not 0; the piles then show that
             // 321 left and that nothing but the played card reached the player's Cemetery.
             const MonsterSlot& m = t.d.OppMonsters[1];
             EXPECT_EQ(m.CardNumber, 321);
             EXPECT_EQ(m.FaceDown, 1);
             EXPECT_NE(m.Position, 0);
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{320, 322}));
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
         }},
        {"266 negated pays nothing",
         [](PlayArmTest& t) {
             // Param1 is the price of 800 Life Points. A reviving monster is on hand, so the play
             // would go through if it were not negated; the total staying at 8000 shows that
             // payment comes after the answer. The card itself is still used up.
             t.Hand({t.Magic(300, 266_fx, {.p1 = 800})});
             t.SetCemetery(kPlayer, {t.Monster(311, "Elk")});
             t.NegateMagic();
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 8000);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{311, 300}));
         }},
        {"267 with five monsters is used under Effect",
         [](PlayArmTest& t) {
             // The trap is legal in every other way, with 311 waiting in the Cemetery, so the full
             // field alone stops it. The box is titled Effect and not Can't, and the trap leaves
             // its zone for the Cemetery instead of staying Set.
             t.SetInZone(1, t.Define(300, {.cls = kClassTrap, .effect = 267_fx, .subKind = 8}));
             // Filling all five zones is what matters here, so they share the one card number 310.
             for (int s = 1; s <= 5; ++s) t.PutMonster(kPlayer, s, t.Monster(310, "Ox"));
             t.SetCemetery(kPlayer, {t.Monster(311, "Elk")});
         },
         {"You already have five Monsters on the Field. | Effect"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMagicTraps[1].CardNumber, 0);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{311, 300}));
         }},
    });
}

// The searches differ in three ways that the checks keep apart: whether the deck is shuffled
// afterwards, whether the played card is spent when there is no match, and whether the choice
// comes before or after the opponent's answer.
TEST_F(PlayArms264To500, Searches) {
    Run({
        {"274 takes a deck card that only counts as Param1, and shuffles",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 274_fx, {.p1 = 380})});
             TenCardDeck(t);
             // Card 405 keeps its own number and merely counts as 380. The hand then has to show
             // 405, not 380: the effect moves the card it found and does not create the one named
             // in Param1.
             t.Define(405, "Twin").RulesName = 380;
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{405}));
             EXPECT_EQ(t.d.PlayerDeckCount, 9);
             // With the size already checked as nine, this comparison is about order alone: the
             // remaining cards must no longer stand as they were dealt.
             EXPECT_NE(Cards(DeckPile(kPlayer)), Without(kTen, 405));
         }},
        {"274 without the card is refused, shuffles and is used",
         [](PlayArmTest& t) {
             // None of the ten counts as 380. The box says Can't, yet the deck is still searched
             // and shuffled and the card is spent, unlike 393 below, which hands the card back
             // after a Can't.
             t.Hand({t.Magic(300, 274_fx, {.p1 = 380})});
             TenCardDeck(t);
         },
         {"You have no legal cards in your deck. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
             EXPECT_NE(Cards(DeckPile(kPlayer)), kTen);
         }},
        {"393 chooses before the answer; negated, the chosen card stays",
         [](PlayArmTest& t) {
             // Two candidates let the replies prove a real choice: No to 311, then Yes to 312.
             // Both questions appear although the play is negated, so the choosing happens first;
             // the negation then leaves 312 where it was, with 300 behind it.
             t.Hand({t.Magic(300, 393_fx, {.p1 = 7})});
             t.SetCemetery(kPlayer,
                           {t.Monster(311, "Elk", 1000, 7), t.Monster(312, "Yak", 1000, 7)});
             t.NegateMagic();
         },
         {"Choose this card? | Confirmation", "Choose this card? | Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{311, 312, 300}));
         },
         1,
         {kNo, kYes}},
        {"393 takes the card chosen",
         [](PlayArmTest& t) {
             // Card 310 is not of Sub-Type 7 and is passed over in silence, so one question is
             // enough, about 311.
             t.Hand({t.Magic(300, 393_fx, {.p1 = 7})});
             t.SetCemetery(kPlayer, {t.Monster(310, "Ox"), t.Monster(311, "Elk", 1000, 7)});
         },
         {"Choose this card? | Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{311}));
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{310, 300}));
         },
         1,
         {kYes}},
        {"393 without a match keeps the card",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 393_fx, {.p1 = 7})});
             t.SetCemetery(kPlayer, {t.Monster(310, "Ox")});
         },
         {"You don't have any legal cards in your Cemetery. | Can't"},
         [](PlayArmTest& t) {
             // Here the refusal costs nothing: the card is still in the hand, and armedAfter at 0
             // shows that the play has been let go.
             EXPECT_EQ(t.armedAfter, 0);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{300}));
         }},
        {"422 negated says nothing and leaves the deck",
         [](PlayArmTest& t) {
             // The keyword "deck 40" fits nine of the ten names, "Deck 401" to "Deck 409". There
             // is plenty to find, so the empty box list and the untouched deck come from the
             // negation and not from a lack of matches.
             t.Hand({t.Magic(300, 422_fx, {.text = "deck 40"})});
             TenCardDeck(t);
             t.NegateMagic();
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(DeckPile(kPlayer)), kTen);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
         }},
        {"422 walks the keyword's cards from the top and does not shuffle",
         [](PlayArmTest& t) {
             // The keyword is in capitals while the card is named "Deck 410", so matching ignores
             // case. It fits that one name, and the nine cards above it are passed without a
             // question.
             t.Hand({t.Magic(300, 422_fx, {.text = "DECK 41"})});
             TenCardDeck(t);
         },
         {"Choose this card? | Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{410}));
             // Equality in order is the point: the nine cards left must stand as before, where 429
             // and 433 expect a changed order.
             EXPECT_EQ(Cards(DeckPile(kPlayer)), Without(kTen, 410));
         },
         1,
         {kYes}},
        {"429 asks again from the top after a pass of Noes, and shuffles",
         [](PlayArmTest& t) {
             // Param1 is the Sub-Type and Param2 the Level, which leaves 402 and 407. The replies
             // run No to 402, No to 407, then Yes to 402 on the second pass: declining every
             // candidate does not end the search, it starts it over.
             t.Hand({t.Magic(300, 429_fx, {.p1 = 7, .p2 = 3})});
             TenCardDeck(t, {402, 407});
         },
         {"Choose this card? | Confirmation", "Choose this card? | Confirmation",
          "Choose this card? | Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{402}));
             EXPECT_NE(Cards(DeckPile(kPlayer)), Without(kTen, 402));
         },
         1,
         {kNo, kNo, kYes}},
        {"433 takes a card of the sub-kind without an answer, and shuffles",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 433_fx, {.p1 = 11})});
             TenCardDeck(t);
             // Redefines a card that is already in the deck as a Magic card of sub-kind 11, the
             // value in Param1. It becomes the single match, so one question is expected.
             t.Magic(404, 0, {}, "Swamp", 11);
         },
         {"Choose this card? | Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{404}));
             EXPECT_NE(Cards(DeckPile(kPlayer)), Without(kTen, 404));
         },
         1,
         {kYes}},
    });
}

// The third reply, for boxes that offer a Cancel button. Just the 406 case that breaks off after
// its first summon uses it.
constexpr int kCancel = platform::vbCancel;
// The question that follows a summon in many cases below. It needs its own entry in the replies,
// after the one that picked the monster: Yes for attack mode, No for defense.
const char* const kAttackMode =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | Confirmation";

// Defines card 300 as a Trap and returns its number, ready for SetInZone. It passes on the four
// numeric parameters and nothing else from Params, so a text set there would be lost. The fixed
// 300 is what the checks look for in zones and Cemetery.
int Trap(PlayArmTest& t, int code, testing::Params p = {}) {
    return t.Define(
        300, {.cls = kClassTrap, .effect = code, .p1 = p.p1, .p2 = p.p2, .p3 = p.p3, .p4 = p.p4});
}

// Common to these cases is that zones are walked in rising order and that a rule decides who is
// asked, hit or skipped. The checks therefore name zones, not just counts.
TEST_F(PlayArms264To500, FieldWideEffectsAndSacrifices) {
    Run({
        {"275 without an opposing monster",
         [](PlayArmTest& t) {
             // The effect needs a monster on each side, and this case and the next each leave one
             // side empty. The refusal comes before anything is spent, so the card is still in the
             // hand.
             t.Hand({t.Magic(300, 275_fx)});
             t.PutMonster(kPlayer, 1, t.Monster(310, "Ox"));
         },
         {"Your opponent does not have any monsters on the Field. | Can't"},
         [](PlayArmTest& t) { EXPECT_EQ(Cards(HandPile(kPlayer)), (V{300})); }},
        {"275 without an own monster",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 275_fx)});
             t.PutMonster(kOpponent, 1, t.Monster(320, "Boar"));
         },
         {"You do not have any monsters on the Field. | Can't"}},
        {"275: the player chooses, the opponent gives its weakest, the lower zone on a tie",
         [](PlayArmTest& t) {
             // The player says No to 310 and Yes to 311, so zone 2 empties. The opponent is not
             // asked: of 1500, 900 and 900 the lowest is 900, held in zones 3 and 4, and the lower
             // zone gives way, so 321 goes and 322 stays.
             t.Hand({t.Magic(300, 275_fx)});
             t.PutMonster(kPlayer, 1, t.Monster(310, "Ox"));
             t.PutMonster(kPlayer, 2, t.Monster(311, "Elk"));
             t.PutMonster(kOpponent, 1, t.Monster(320, "Boar", 1500));
             t.PutMonster(kOpponent, 3, t.Monster(321, "Wolf", 900));
             t.PutMonster(kOpponent, 4, t.Monster(322, "Hare", 900));
         },
         {"Choose this card? | Confirmation", "Choose this card? | Confirmation",
          "Your opponent sacrifices this card. | Effect"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 310);
             EXPECT_EQ(t.d.PlayerMonsters[2].CardNumber, 0);
             EXPECT_EQ(t.d.OppMonsters[3].CardNumber, 0);
             EXPECT_EQ(t.d.OppMonsters[4].CardNumber, 322);
         },
         1,
         {kNo, kYes}},
        {"279 tosses one coin per zone, the opponent's first",
         [](PlayArmTest& t) {
             // The tosses are heads, tails, heads. Heads destroys 320 in the opponent's zone 2,
             // face-down or not; tails spares 321 in zone 4; the last heads destroys the player's
             // 310. Empty zones use up no toss, which is why three are enough.
             t.Hand({t.Magic(300, 279_fx)});
             t.PutMonster(kPlayer, 1, t.Monster(310, "Ox"));
             t.PutMonster(kOpponent, 2, t.Monster(320, "Boar"), {.faceDown = 1});
             t.PutMonster(kOpponent, 4, t.Monster(321, "Wolf"));
             t.TossesInTurn({true, false, true});
         },
         {"The coin toss is heads! | Coin Flip", "Your opponent's Monster is destroyed! | Effect",
          "The coin toss is tails! | Coin Flip", "The coin toss is heads! | Coin Flip",
          "Your Monster is destroyed! | Effect"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.OppMonsters[2].CardNumber, 0);
             EXPECT_EQ(t.d.OppMonsters[4].CardNumber, 321);
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 0);
         }},
        {"309 at 17500 adds, at 20000 caps at 35000",
         [](PlayArmTest& t) {
             // The effect doubles attack for monsters of Sub-Type 5, Param1, up to a total of
             // 35000. 17500 gains 17500 and lands exactly on the limit; 20000 would reach 40000,
             // so its bonus is cut to 15000. Card 313 is of Sub-Type 6 and gets neither the bonus
             // nor the EndTurnFate mark that goes with it.
             t.Hand({t.Magic(300, 309_fx, {.p1 = 5})});
             t.PutMonster(kPlayer, 1, t.Monster(310, "Ox", 17500, 5));
             t.PutMonster(kPlayer, 2, t.Monster(311, "Elk", 20000, 5));
             t.PutMonster(kPlayer, 4, t.Monster(313, "Emu", 1000, 6));
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].TurnAttackBonus, 17500);
             EXPECT_EQ(t.d.PlayerMonsters[2].TurnAttackBonus, 15000);
             EXPECT_EQ(t.d.PlayerMonsters[4].TurnAttackBonus, 0);
             for (int s : {1, 2}) EXPECT_EQ(t.d.PlayerMonsters[s].EndTurnFate, 1);
             EXPECT_EQ(t.d.PlayerMonsters[4].EndTurnFate, 0);
         }},
        {"333 with Tokens only is used all the same",
         [](PlayArmTest& t) {
             t.SetInZone(1, Trap(t, 333_fx, {.p1 = kClassMagic}));
             // A card with effect 480 is a Token, and Tokens do not count as Sacrifices. The
             // player thus has a monster but nothing to give: the box says Can't, the Token stays,
             // and the trap is used up all the same.
             t.PutMonster(kPlayer, 1, t.Define(360, {.effect = 480_fx, .name = "Token"}));
         },
         {"You can't activate that card. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMagicTraps[1].CardNumber, 0);
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 360);
         }},
        {"333 with more Sacrifices than Magic cards mills every Magic card and stops",
         [](PlayArmTest& t) {
             // Param1 names the class to mill, here Magic. Zones 1 and 3 are offered and the Token
             // in zone 2 is skipped, which makes two Sacrifices. They would mill two cards, but
             // the deck holds one Magic card, 321, so milling has to end after it instead of
             // searching on.
             t.SetInZone(1, Trap(t, 333_fx, {.p1 = kClassMagic}));
             t.PutMonster(kPlayer, 1, t.Monster(310, "Ox"));
             t.PutMonster(kPlayer, 2, t.Define(360, {.effect = 480_fx, .name = "Token"}));
             t.PutMonster(kPlayer, 3, t.Monster(311, "Elk"));
             t.SetDeck(kOpponent,
                       {t.Monster(320, "Boar"), t.Magic(321, 0), t.Monster(322, "Hare")});
             // Scripts the random pick: of the three deck cards the second comes up, which is 321.
             // Without it the card found would depend on chance.
             t.NextPicks({{3, 2}});
         },
         {"Sacrifice this card? | Confirmation", "Sacrifice this card? | Confirmation",
          "Your opponent puts this card into the Cemetery. | Effect"},
         [](PlayArmTest& t) {
             // The one monster left is the Token, and the opponent's two monster cards are still
             // in the deck.
             EXPECT_EQ(CountMonsters(kPlayer), 1);
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{321}));
             EXPECT_EQ(t.d.OppDeckCount, 2);
         },
         1,
         {kYes, kYes}},
        {"333 insists on one Sacrifice; no Magic card to mill",
         [](PlayArmTest& t) {
             // No to the Ox and No to more would leave zero Sacrifices, so the effect objects and
             // asks from the start; the Yes then ends it without another question, as nobody is
             // left to offer. Three replies serve five boxes because the two Can't boxes take
             // none. The Ox is not given back when the deck turns out to hold no Magic card.
             t.SetInZone(1, Trap(t, 333_fx, {.p1 = kClassMagic}));
             t.PutMonster(kPlayer, 1, t.Monster(310, "Ox"));
             t.SetDeck(kOpponent, {t.Monster(320, "Boar")});
         },
         {"Sacrifice this card? | Confirmation",
          "Would you like to sacrifice any more Monsters? | Confirmation",
          "You must sacrifice at least one legal Monster. | Can't",
          "Sacrifice this card? | Confirmation",
          "Your opponent has no legal targets in his or her deck. | Can't"},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 0); },
         1,
         {kNo, kNo, kYes}},
    });
}

// An answer chain in 333's window takes every monster of the player's away.
void TakePlayerMonsters(int, int, int) {
    // Has the listener's signature but needs none of its arguments. The card number check skips
    // empty zones, so just occupied ones are sent to the Cemetery.
    for (int s = 1; s <= 5; ++s)
        if (MonsterAt(kPlayer, s).CardNumber > 0) SendMonsterToCemetery(kPlayer, s);
}
// Ties the listener to a scope. It is set through a free function and so outlives a single duel;
// clearing it in the destructor keeps it from answering in later tests, even when a check returns
// early. It resets to no listener and does not bring back an earlier one, so two of these must not
// be nested.
struct WindowAnswer {
    explicit WindowAnswer(ResponseWindowListener answer) { SetResponseWindowListener(answer); }
    ~WindowAnswer() { SetResponseWindowListener(nullptr); }
};

// The Sacrifices are counted as they stand after the window: with none left, nothing is asked
// (an endless "sacrifice at least one" before) and nothing milled.
TEST_F(PlayArms264To500, SacrificesCountedAfterTheWindow) {
    // Has to be a named object: an unnamed temporary would be destroyed at the end of this
    // statement, and the listener would be gone before Run starts.
    const WindowAnswer answer(&TakePlayerMonsters);
    Run({
        {"333 whose only monster an answer took",
         [](PlayArmTest& t) {
             // The Ox makes the trap legal when it is played, then the answer removes it. The
             // effect must count again, find zero and finish in silence: the trap is spent, and
             // the opponent's deck keeps both cards although 321 would have been a target.
             t.SetInZone(1, Trap(t, 333_fx, {.p1 = kClassMagic}));
             t.PutMonster(kPlayer, 1, t.Monster(310, "Ox"));
             t.SetDeck(kOpponent, {t.Monster(320, "Boar"), t.Magic(321, 0)});
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMagicTraps[1].CardNumber, 0);
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{}));
             EXPECT_EQ(t.d.OppDeckCount, 2);
         },
         1},
    });
}

// Most checks here are sums and pile orders. Both players start at 8000 Life Points unless a case
// sets them, so each expected total is 8000 less the cost or damage.
TEST_F(PlayArms264To500, HandsDecksAndLifePoints) {
    Run({
        {"322 with one hand card is refused",
         [](PlayArmTest& t) {
             // The played card is the whole hand and does not count as one to give, so the
             // exchange is refused even though the opponent has a card.
             t.Hand({t.Magic(300, 322_fx)});
             t.SetHand(kOpponent, {t.Monster(320, "Boar")});
         },
         {"You wouldn't have any other cards in your hand. | Can't"}},
        {"322 with two hand cards: the opponent takes the one left",
         [](PlayArmTest& t) {
             // The player looks through the opponent's hand, No to 320 and Yes to 321. The
             // opponent then takes from what the player has left once 300 is set aside, which is
             // 311. Each taken card goes to the end of its new hand.
             t.Hand({t.Magic(300, 322_fx), t.Monster(311, "Elk")});
             t.SetHand(kOpponent, {t.Monster(320, "Boar"), t.Monster(321, "Wolf")});
         },
         {"Choose this card? | Confirmation", "Choose this card? | Confirmation",
          "Your opponent chooses this card. | Effect"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{321}));
             EXPECT_EQ(Cards(HandPile(kOpponent)), (V{320, 311}));
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {kNo, kYes}},
        {"334 with an empty deck: the Cemetery becomes the deck in its order",
         [](PlayArmTest& t) {
             // Param1 is the least number of Cemetery cards, 2, and three are there; Param2 is the
             // price, 500, so 8000 becomes 7500. Both players swap deck and Cemetery: the opponent
             // has no Cemetery, so 320 leaves an empty deck behind. The trap reaches the Cemetery
             // after the swap, or it would have become part of the new deck.
             t.SetInZone(1, Trap(t, 334_fx, {.p1 = 2, .p2 = 500}));
             t.SetCemetery(kPlayer,
                           {t.Monster(311, "Elk"), t.Monster(312, "Yak"), t.Monster(313, "Emu")});
             t.SetDeck(kOpponent, {t.Monster(320, "Boar")});
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{311, 312, 313}));
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
             EXPECT_EQ(Cards(DeckPile(kOpponent)), (V{}));
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{320}));
             EXPECT_EQ(t.d.PlayerLP, 7500);
         }},
        {"334 with 45 Cemetery cards: 40 make the deck, 5 stay behind the former deck",
         [](PlayArmTest& t) {
             // A deck holds at most 40 cards. Of 601 to 645 the first 40 move over, ending at 640;
             // 641 to 645 stay and come to lie behind the old deck 501 to 503, with the trap last.
             t.SetInZone(1, Trap(t, 334_fx, {.p1 = 2}));
             t.SetDeck(kPlayer, t.DefinePlainCards(501, 3));
             t.SetCemetery(kPlayer, t.DefinePlainCards(601, 45));
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerDeckCount, 40);
             EXPECT_EQ(t.d.PlayerDeck[1], 601);
             EXPECT_EQ(t.d.PlayerDeck[40], 640);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)),
                       (V{501, 502, 503, 641, 642, 643, 644, 645, 300}));
         }},
        {"334 below Param1 Cemetery cards stays Set",
         [](PlayArmTest& t) { t.SetInZone(1, Trap(t, 334_fx, {.p1 = 2})); },
         {"You can't activate that card yet. | Can't"},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.PlayerMagicTraps[1].CardNumber, 300); }},
        {"337 onto a full deck goes to the Cemetery, and Play Card is free again",
         [](PlayArmTest& t) {
             // The card normally goes into the deck when used, but here it would be the 41st. It
             // has to end up somewhere, so the Cemetery takes it, and the hand and armedAfter must
             // both be cleared on this path too.
             t.Hand({t.Magic(300, 337_fx)});
             t.SetDeck(kPlayer, t.DefinePlainCards(501, 40));
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerDeckCount, 40);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
             EXPECT_EQ(t.d.PlayerHandCount, 0);
             EXPECT_EQ(t.armedAfter, 0);
         }},
        {"337 from a zone goes into the deck",
         [](PlayArmTest& t) {
             // The same card played from a zone: it is itself the third deck card, so zone 2 must
             // be empty and the Cemetery must stay at 0, or the card would exist twice.
             t.SetInZone(2, t.Magic(300, 337_fx));
             t.SetDeck(kPlayer, t.DefinePlainCards(501, 2));
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerDeckCount, 3);
             EXPECT_EQ(t.d.PlayerMagicTraps[2].CardNumber, 0);
             EXPECT_EQ(t.d.PlayerCemeteryCount, 0);
             EXPECT_EQ(t.armedAfter, 0);
         }},
        {"442 deals the counted Standby Phases times Param1 and leaves",
         [](PlayArmTest& t) {
             // The count is kept in the Param2 of the zone, not in that of the card, which is why
             // it is set on the slot after placing. Three phases times Param1 300 make 900, and
             // 8000 becomes 7100.
             t.PutMagicTrap(kPlayer, 3, t.Magic(300, 442_fx, {.p1 = 300}, "", 6)).Param2 = 3;
             // Names the zone the play comes from and must match the zone filled above. Cases that
             // place the card with SetInZone do not set it themselves.
             t.fromSlot = 3;
         },
         {"You do 900 damage to your opponent! | Effect"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.OppLP, 7100);
             EXPECT_EQ(t.d.PlayerMagicTraps[3].CardNumber, 0);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
             EXPECT_EQ(t.armedAfter, 0);
         }},
        {"442 at once deals 0 and says so",
         [](PlayArmTest& t) {
             // A count of 0 gives 0 times 300. The damage box still appears, with its 0, and the
             // Life Points stay at 8000.
             t.PutMagicTrap(kPlayer, 1, t.Magic(300, 442_fx, {.p1 = 300}, "", 6)).Param2 = 0;
             t.fromSlot = 1;
         },
         {"You do 0 damage to your opponent! | Effect"},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.OppLP, 8000); }},
        {"443 at low Life Points deals Param3",
         [](PlayArmTest& t) {
             // Exactly 2000 Life Points, equal to Param2, already count as low, so the limit is
             // inclusive. Param3 applies: 8000 less 1500 is 6500.
             t.Hand({t.Magic(300, 443_fx, {.p1 = 500, .p2 = 2000, .p3 = 1500})});
             t.d.PlayerLP = 2000;
         },
         {},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.OppLP, 6500); }},
        {"443 above Param2 deals Param1",
         [](PlayArmTest& t) {
             // The player has the full 8000, above the limit of 2000, so the smaller Param1
             // applies and 500 is dealt.
             t.Hand({t.Magic(300, 443_fx, {.p1 = 500, .p2 = 2000, .p3 = 1500})});
         },
         {},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.OppLP, 7500); }},
        {"457 fills both hands up to Param1, the played card counted",
         [](PlayArmTest& t) {
             // Once 300 is played the hand is down to 311, so two draws, 501 and 502 off the top,
             // bring it to Param1's three. The opponent already holds three and gains nothing.
             t.Hand({t.Magic(300, 457_fx, {.p1 = 3}), t.Monster(311, "Elk")});
             t.SetHand(kOpponent,
                       {t.Monster(320, "Boar"), t.Monster(321, "Wolf"), t.Monster(322, "Hare")});
             t.SetDeck(kPlayer, t.DefinePlainCards(501, 5));
             t.SetDeck(kOpponent, t.DefinePlainCards(601, 5));
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{311, 501, 502}));
             EXPECT_EQ(t.d.OppHandCount, 3);
         }},
    });
}

// Card 350 stands face-up on the opponent's field; the hand holds the played card and three
// monsters of Sub-Type 7.
void LordAndThree(PlayArmTest& t, int code, int limit) {
    // The card named in Param1 stands on the opponent's side on purpose: 406 accepts it there, and
    // the 408 cases place it on the player's.
    t.PutMonster(kOpponent, 1, t.Monster(350, "Lord"));
    // Param1 is the card that must be on the field, Param2 the most summons allowed and Param3 the
    // Sub-Type. All three monsters qualify, so the limit and the replies decide who comes.
    t.Hand({t.Magic(300, code, {.p1 = 350, .p2 = limit, .p3 = 7}), t.Monster(311, "Elk", 1000, 7),
            t.Monster(312, "Yak", 1000, 7), t.Monster(313, "Emu", 1000, 7)});
}

const char* const kSummonThis = "Special Summon this Monster? | Confirmation";

TEST_F(PlayArms264To500, SummonsOfSeveral) {
    Run({
        {"406 without the face-up card",
         [](PlayArmTest& t) {
             LordAndThree(t, 406_fx, 2);
             // Turned over after the helper has placed it, so the card is still on the field and
             // being face-down is the sole reason for the refusal.
             t.d.OppMonsters[1].FaceDown = 1;
         },
         {"There isn't a face-up [Lord] on the Field. | Can't"},
         [](PlayArmTest& t) { EXPECT_EQ(t.armedAfter, 0); }},
        {"406 with Param2 2 and three candidates asks no third question",
         [](PlayArmTest& t) { LordAndThree(t, 406_fx, 2); },
         {kSummonThis, kSummonThis},
         [](PlayArmTest& t) {
             // Two Yes replies fill zones 1 and 2 and reach the limit of 2, so 313 stays in the
             // hand unasked. However many monsters come, the effect uses up the Normal Summon.
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 311);
             EXPECT_EQ(t.d.PlayerMonsters[2].CardNumber, 312);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{313}));
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
             EXPECT_EQ(t.d.PlayerNormalSummoned, 1);
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {kYes, kYes}},
        {"406: No before the first summon asks again; Cancel after one ends it",
         [](PlayArmTest& t) {
             // The limit is 3, so it does not end the summoning here. No to 311, 312 and 313
             // leaves nothing summoned and the walk starts again; Yes brings 311, then Cancel at
             // 312 ends it, with 312 and 313 still in the hand.
             LordAndThree(t, 406_fx, 3);
             testing::WatchBoxStyles(t.ui);
         },
         {kSummonThis, kSummonThis, kSummonThis, kSummonThis, kSummonThis},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 311);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{312, 313}));
             const std::vector<int>& styles = testing::ShownStyles();
             // ASSERT and not EXPECT, because the next two lines index the list and would read
             // past its end if fewer boxes had been shown.
             ASSERT_EQ(styles.size(), 5u);
             // The low three bits of a box style hold its button set; the mask drops icon and
             // default button. The fourth box, before a summon, offers Yes and No; the fifth has
             // 3, which is Yes, No and Cancel, so the way out appears once a monster has been
             // summoned.
             EXPECT_EQ(styles[3] & 7, platform::vbYesNo);
             EXPECT_EQ(styles[4] & 7, 3);
         },
         1,
         {kNo, kNo, kNo, kYes, kCancel}},
        {"408 revives from the Cemetery and wakes the player's Cemetery triggers",
         [](PlayArmTest& t) {
             t.PutMonster(kPlayer, 1, t.Monster(350, "Lord"));
             t.Hand({t.Magic(300, 408_fx, {.p1 = 350, .p2 = 2, .p3 = 7})});
             t.SetCemetery(kPlayer, {t.Monster(311, "Elk", 1000, 7), t.Monster(312, "Yak")});
             // Both players get the same trigger card in zone 2. A monster leaving the player's
             // Cemetery wakes the player's copy, which draws 501; the opponent's hand staying at 0
             // shows that the other copy kept still.
             t.PutMagicTrap(kPlayer, 2, t.Magic(330, 215_fx, {.p1 = 1}));
             t.PutMagicTrap(kOpponent, 2, t.Magic(331, 215_fx, {.p1 = 1}));
             t.SetDeck(kPlayer, {t.Monster(501, "Top")});
             t.SetDeck(kOpponent, {t.Monster(601, "Their top")});
         },
         {kSummonThis, "Your card is activated! | Effect"},
         [](PlayArmTest& t) {
             // Zone 1 is taken by card 350, so the revived monster lands in zone 2. Card 312 lacks
             // the Sub-Type and stays in the Cemetery without being offered.
             EXPECT_EQ(t.d.PlayerMonsters[2].CardNumber, 311);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{501}));
             EXPECT_EQ(t.d.OppHandCount, 0);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{312, 300}));
             EXPECT_EQ(t.d.PlayerNormalSummoned, 1);
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {kYes}},
        {"408 without a monster of the Sub-Type",
         [](PlayArmTest& t) {
             t.PutMonster(kPlayer, 1, t.Monster(350, "Lord"));
             t.Hand({t.Magic(300, 408_fx, {.p1 = 350, .p2 = 2, .p3 = 7})});
             t.SetCemetery(kPlayer, {t.Monster(312, "Yak")});
         },
         {"You don't have any legal Monsters in your Cemetery. | Can't"}},
    });
}

// What to watch in these cases is where the monster is taken from, in what order the places are
// asked, and whether the summon uses up the Normal Summon: 430 does, while 425, 431, 476, 479 and
// 500 leave it free.
TEST_F(PlayArms264To500, SummonsOfOne) {
    Run({
        {"425 with a single candidate always removes it from play",
         [](PlayArmTest& t) {
             // The opponent names a monster, and a right guess removes it from play. The Magic
             // card 310 is no candidate, so Elk is the one name that can be said and the guess
             // cannot miss.
             t.Hand({t.Magic(300, 425_fx)});
             t.SetCemetery(kPlayer, {t.Magic(310, 0), t.Monster(311, "Elk")});
         },
         {"Your opponent says '[Elk]'. | Effect"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(RemovedPile(kPlayer)), (V{311}));
             EXPECT_EQ(CountMonsters(kPlayer), 0);
         }},
        {"425 guessed wrong summons the bottom candidate",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 425_fx)});
             t.SetCemetery(kPlayer, {t.Monster(311, "Elk"), t.Monster(312, "Yak")});
             // Makes the opponent's guess the second of two candidates, Yak. The monster in
             // question is 311, the older one, so the guess is wrong and 311 is summoned while 312
             // stays.
             t.NextPicks({{2, 2}});
         },
         {"Your opponent says '[Yak]'. | Effect", kAttackMode},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 311);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{312, 300}));
             EXPECT_EQ(t.d.PlayerNormalSummoned, 0);
         },
         1,
         {kYes}},
        {"430 at 1 Life Point halves to 0 and ends the duel",
         [](PlayArmTest& t) {
             // Half of 1 is 0.5, which rounds to the even number 0. The deck holds the target 370,
             // yet no summon question may follow: the duel ends on the payment.
             t.Hand({t.Magic(300, 430_fx, {.p1 = 370})});
             t.d.PlayerLP = 1;
             t.SetDeck(kPlayer, {t.Monster(370, "Drake")});
         },
         {"You have lost the duel! | End", "You've gained 0 Duel Points! | Duel Points"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 0);
             EXPECT_TRUE(DuelIsOver());
         }},
        {"430 halves to even and summons as the Normal Summon",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 430_fx, {.p1 = 370, .p2 = 371})});
             // Half of 7999 is 3999.5, which rounds to the even 4000; cutting off the fraction
             // would give 3999. Together with the case of 1 becoming 0 this fixes the rounding.
             t.d.PlayerLP = 7999;
             // Both Param1 and Param2 name acceptable cards. Card 311 is passed over, 370 is
             // declined and 371 accepted, and the last Yes is for attack mode.
             t.SetDeck(kPlayer,
                       {t.Monster(311, "Elk"), t.Monster(370, "Drake"), t.Monster(371, "Wyrm")});
         },
         {"Special Summon this card? | Confirmation", "Special Summon this card? | Confirmation",
          kAttackMode},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 4000);
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 371);
             EXPECT_EQ(t.d.PlayerNormalSummoned, 1);
             EXPECT_EQ(t.d.PlayerDeckCount, 2);
         },
         1,
         {kNo, kYes, kYes}},
        {"430 without a target still halves",
         [](PlayArmTest& t) { t.Hand({t.Magic(300, 430_fx, {.p1 = 370})}); },
         {"You have no legal targets in your deck. | Can't"},
         [](PlayArmTest& t) {
             // The price stands even without a summon: 8000 is halved and the card is spent.
             EXPECT_EQ(t.d.PlayerLP, 4000);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
         }},
        {"430 without a target is refused before the answer that would negate it",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 430_fx, {.p1 = 370})});
             t.SetDeck(kPlayer, {t.Monster(311, "Elk")});
             // Arms a negation that would cut the play short. The Can't box still appears, which
             // places the target check ahead of the answer.
             t.NegateMagic();
         },
         {"You have no legal targets in your deck. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 4000);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
             EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{311}));
         }},
        {"431 with nothing left after the Sacrifice is used in silence",
         [](PlayArmTest& t) {
             // Card 370 is neither in the hand nor in the deck. The Sacrifice is taken before that
             // is found out and is not returned, and no box tells the player.
             t.Hand({t.Magic(300, 431_fx, {.p1 = 370})});
             t.PutMonster(kPlayer, 1, t.Monster(310, "Ox"));
         },
         {"Sacrifice this Monster? | Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(CountMonsters(kPlayer), 0);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{310, 300}));
         },
         1,
         {kYes}},
        {"431 Sacrifices, then summons from the hand, not as the Normal Summon",
         [](PlayArmTest& t) {
             // Copies of 370 lie in both hand and deck. The hand is asked first, and the Yes there
             // leaves the deck copy in place. The Sacrifice also frees zone 1 for the summon, and
             // 310 ahead of 300 in the Cemetery confirms that it came first.
             t.Hand({t.Magic(300, 431_fx, {.p1 = 370}), t.Monster(370, "Drake")});
             t.PutMonster(kPlayer, 1, t.Monster(310, "Ox"));
             t.SetDeck(kPlayer, {t.Monster(370, "Drake")});
         },
         {"Sacrifice this Monster? | Confirmation",
          "Special Summon this card from your hand? | Confirmation", kAttackMode},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 370);
             EXPECT_EQ(t.d.PlayerHandCount, 0);
             EXPECT_EQ(t.d.PlayerDeckCount, 1);
             EXPECT_EQ(t.d.PlayerNormalSummoned, 0);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{310, 300}));
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {kYes, kYes, kYes}},
        {"476 from a zone takes the hand copy and leaves no gap",
         [](PlayArmTest& t) {
             t.PutMonster(kPlayer, 1, t.Monster(350, "Lord"));
             t.SetInZone(1, t.Magic(300, 476_fx, {.p1 = 350, .p2 = 370}));
             // The wanted card sits between two others, so taking it out must close the hand up to
             // {311, 312}; a copy at the end would not show a gap.
             t.SetHand(kPlayer,
                       {t.Monster(311, "Elk"), t.Monster(370, "Drake"), t.Monster(312, "Yak")});
         },
         {"Special Summon this Monster from your hand? | Confirmation", kAttackMode},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[2].CardNumber, 370);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{311, 312}));
             EXPECT_EQ(t.d.PlayerNormalSummoned, 0);
         },
         1,
         {kYes, kYes}},
        {"476 declined in the hand takes the deck copy",
         [](PlayArmTest& t) {
             // A No to the hand copy does not end the effect but moves on to the deck. The
             // declined 370 stays in the hand, and here card 350 counts from the opponent's field.
             t.PutMonster(kOpponent, 1, t.Monster(350, "Lord"));
             t.Hand({t.Magic(300, 476_fx, {.p1 = 350, .p2 = 370}), t.Monster(370, "Drake")});
             t.SetDeck(kPlayer, {t.Monster(311, "Elk"), t.Monster(370, "Drake")});
         },
         {"Special Summon this Monster from your hand? | Confirmation",
          "Special Summon this Monster from your deck? | Confirmation", kAttackMode},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 370);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{370}));
             EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{311}));
         },
         1,
         {kNo, kYes, kYes}},
        {"479 with five monsters",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 479_fx, {.p1 = 360})});
             for (int s = 1; s <= 5; ++s) t.PutMonster(kPlayer, s, t.Monster(310, "Ox"));
         },
         {"You don't have an empty Monster slot. | Can't"}},
        {"479 places the Token card, not as the Normal Summon",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 479_fx, {.p1 = 360})});
             // Defines the Token without dealing it anywhere: the effect places it straight from
             // the number in Param1, so it needs to be in neither hand nor deck.
             t.Monster(360, "Sheep Token", 0);
         },
         {kAttackMode},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 360);
             // The reply was No, defense mode; a zone that was filled but given no mode would
             // still have 0 here.
             EXPECT_NE(t.d.PlayerMonsters[1].Position, 0);
             EXPECT_EQ(t.d.PlayerNormalSummoned, 0);
         },
         1,
         {kNo},
         {},
         {{360, 1}}},
        {"498 without a destroyed monster of the Level",
         [](PlayArmTest& t) {
             t.SetInZone(1, Trap(t, 498_fx, {.p1 = 5, .p2 = 370}));
             // Param1 asks for Level 5 and the highest destroyed this turn is 4, one short. The
             // next case sets 5, which is enough.
             t.d.PlayerHighestDestroyedLevel = 4;
         },
         {"A legal Monster has not gone to the Cemetery this turn. | Can't"}},
        {"498 from a zone: a No ends the hand walk, the deck copy comes",
         [](PlayArmTest& t) {
             // Unlike a walk that offers each copy, one No here covers both copies in the hand.
             // The second reply goes to the deck question and the third to attack mode, so the
             // hand keeps two cards and the deck runs empty.
             t.SetInZone(1, Trap(t, 498_fx, {.p1 = 5, .p2 = 370}));
             t.d.PlayerHighestDestroyedLevel = 5;
             t.SetHand(kPlayer, {t.Monster(370, "Drake"), t.Monster(370, "Drake")});
             t.SetDeck(kPlayer, {t.Monster(370, "Drake")});
         },
         {"Special Summon this card from your hand? | Confirmation",
          "Special Summon this card from your deck? | Confirmation", kAttackMode},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 370);
             EXPECT_EQ(t.d.PlayerHandCount, 2);
             EXPECT_EQ(t.d.PlayerDeckCount, 0);
         },
         1,
         {kNo, kYes, kYes}},
        {"500 without every piece",
         [](PlayArmTest& t) {
             // The pieces are the five cards numbered 7 to 11. Four of them, 7 to 10, are not
             // enough, even with the monster to be summoned ready in the hand.
             t.Hand({t.Magic(300, 500_fx, {.p1 = 370}), t.Monster(370, "Drake")});
             t.SetCemetery(kPlayer, t.DefinePlainCards(7, 4));
         },
         {"You don't have all of the parts of Ombrak in your Cemetery. | Can't"}},
        {"500 from a zone summons the last copy in the hand and leaves no gap",
         [](PlayArmTest& t) {
             t.SetInZone(1, t.Magic(300, 500_fx, {.p1 = 370}));
             t.SetCemetery(kPlayer, t.DefinePlainCards(7, 5));
             // Two copies of 370 show which one goes: removing the last leaves {370, 311, 312},
             // while removing the first would leave {311, 370, 312}. The copy is not at the end,
             // so the hand must also close up behind it.
             t.SetHand(kPlayer, {t.Monster(370, "Drake"), t.Monster(311, "Elk"),
                                 t.Monster(370, "Drake"), t.Monster(312, "Yak")});
         },
         {kAttackMode},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 370);
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{370, 311, 312}));
             EXPECT_EQ(t.d.PlayerNormalSummoned, 0);
         },
         1,
         {kYes}},
    });
}

// Effects that draw plainly: a Set card that answers draws is not offered.
TEST_F(PlayArms264To500, DrawsAnswerNoSetCard) {
    Run({
        {"457 draws both hands up to Param1",
         [](PlayArmTest& t) {
             // Puts the draw-answering cards in place before the play. The empty box list is the
             // real check here, since an offer to use one of them would show up as a box.
             t.SetDrawAnswers();
             t.Hand({t.Magic(300, 457_fx, {.p1 = 3})});
         },
         {},
         [](PlayArmTest& t) {
             // The played card was the whole hand, so all three cards here come from draws.
             EXPECT_EQ(t.d.PlayerHandCount, 3);
             EXPECT_EQ(t.d.OppHandCount, 3);
         }},
    });
}

}  // namespace
}  // namespace vantor::play_effects
