// The computer's draw cards, and its Traps that draw from or mill its own deck.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/piles.h"
#include "board/zones.h"
#include "opponent/cards/card_plays.h"
#include "opponent/late_steps_fixture.h"
#include "platform/random.h"

namespace vantor {
namespace {

using testing::LateStepsTest;
using Strings = std::vector<std::string>;

using Case = testing::ArmCase<LateStepsTest>;

// Expected boxes are written as the message and the title joined by " | ". The cards below
// announce themselves under different titles, such as Card Play and Card Activation, so this
// constant serves only the cases for 46, 80 and 123.
const std::string kPlays = "Your opponent plays this card! | Magic Card";

// The die the computer rolls next shows `roll` (the generator is reseeded from the clock).
void NextRoll(LateStepsTest& t, int roll) {
    // Searches one fixed second millisecond by millisecond and returns with the clock left on the
    // first value whose seed gives the roll. The probe looks at the first number after reseeding,
    // so the forecast holds only if the clock stays put and the rolling code reseeds and takes no
    // other random number first.
    for (int ms = 0; ms < 500000; ++ms) {
        t.ui.SetClock(1167652800, ms);
        platform::Random probe;
        probe.Randomize();
        if (probe.RandomInt(6) == roll) return;
    }
    ADD_FAILURE() << "no clock gives the roll";
}

void SetTrap(LateStepsTest& t, int zone, int number, int code, testing::Params p = {}) {
    // The zone receives a new Trap definition lying face down, which is how the cases below tell a
    // Trap that waited from one that was activated. Only p1 and p2 are passed on to the
    // definition.
    t.PutMagicTrap(kOpponent, zone,
                   t.Define(number, {.cls = kClassTrap, .effect = code, .p1 = p.p1, .p2 = p.p2}),
                   {.faceDown = 1});
}

class DrawAndDeckTest : public LateStepsTest {};

TEST_F(DrawAndDeckTest, DrawCardsFromTheHand) {
    const std::vector<Case> cases = {
        {"457 fills its hand to five and leaves a full player hand alone",
         [](LateStepsTest& t) {
             // Three cards start in the hand. Playing 700 leaves two, so three draws reach the
             // five in p1, and the deck of four still has one card left. The player's six cards
             // are already above five and must be neither reduced nor added to.
             std::vector<int> hand = t.DefinePlainCards(710, 2);
             hand.insert(hand.begin(), t.Magic(700, 457_fx, {.p1 = 5}));
             t.SetHand(kOpponent, hand);
             t.SetHand(kPlayer, t.DefinePlainCards(720, 6));
             t.SetDeck(kOpponent, t.DefinePlainCards(740, 4));
         },
         {"Your opponent plays this card! | Card Play"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppHandCount, 5);
             EXPECT_EQ(t.d.PlayerHandCount, 6);
         }},
        {"46 at exactly three times its cost waits",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 46_fx, {.p1 = 1000, .p2 = 2})});
             t.SetDeck(kOpponent, t.DefinePlainCards(740, 4));
             // The Life Points must be strictly above three times the cost in p1: 3 * 1000 = 3000
             // is not enough, while the next case shows that a single point more is.
             t.d.OppLP = 3000;
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"46 above it pays, then draws",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 46_fx, {.p1 = 1000, .p2 = 2})});
             t.SetDeck(kOpponent, t.DefinePlainCards(740, 4));
             t.d.OppLP = 3001;
         },
         {kPlays},
         [](LateStepsTest& t) {
             // 3001 less the cost of 1000 leaves 2001. The hand goes from one card to none when
             // 700 is played and then to two through p2.
             EXPECT_EQ(t.d.OppLP, 2001);
             EXPECT_EQ(t.d.OppHandCount, 2);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
         }},
        {"80 gives the player Life Points and then draws",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 80_fx, {.p1 = 1000, .p2 = 2})});
             // The deck holds exactly the two cards that p2 draws, so taking the last card of the
             // deck is still allowed; only a draw with nothing left ends the duel.
             t.SetDeck(kOpponent, t.DefinePlainCards(740, 2));
         },
         {kPlays},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 9000);
             EXPECT_EQ(t.d.OppHandCount, 2);
         }},
        {"691 with an instant-win piece in hand waits",
         [](LateStepsTest& t) {
             // Card 7 has to be defined under that very number, because the piece is recognised by
             // it. The deck of four could supply the draw, so it is the piece that keeps all four
             // hand cards where they are.
             t.DefinePlain(7);
             std::vector<int> hand = t.DefinePlainCards(710, 2);
             hand.push_back(7);
             hand.insert(hand.begin(), t.Magic(700, 691_fx, {.p1 = 1, .p2 = 2}));
             t.SetHand(kOpponent, hand);
             t.SetDeck(kOpponent, t.DefinePlainCards(740, 4));
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 4); }},
        {"1546 finds the named card one lower once the played card has left",
         [](LateStepsTest& t) {
             t.Define(700, {.cls = kClassMagic, .effect = 1546_fx, .p1 = 2, .text1 = "wyrm"});
             t.Define(711, {.name = "Red Wyrm"});
             // While 700 is in the hand, 711 is third; once 700 has left, it is second and the
             // hand has only two cards. A position remembered from before the play would point
             // past the end.
             t.SetHand(kOpponent, {700, t.Magic(710, 1_fx), 711});
             t.SetDeck(kOpponent, t.DefinePlainCards(740, 3));
         },
         {"Your opponent plays this card! | Card Activation",
          "Your opponent discards this card. | Effect"},
         [](LateStepsTest& t) {
             // The Cemetery order shows that the played card goes there before the discard. The
             // two cards of p1 then come from the front of the deck list, which is its top, and
             // join the end of the hand.
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{710, 740, 741}));
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{700, 711}));
         }},
        {"1546 named by its own keyword discards its second copy, not the played card",
         [](LateStepsTest& t) {
             // The card's own name contains its keyword, so a search that accepted the copy being
             // played would find 700 at once. The second copy has to pay instead, and both end up
             // in the Cemetery.
             t.Define(700, {.cls = kClassMagic,
                            .effect = 1546_fx,
                            .p1 = 2,
                            .name = "Wyrm Call",
                            .text1 = "wyrm"});
             t.DefinePlain(710);
             t.SetHand(kOpponent, {700, 700, 710});
             t.SetDeck(kOpponent, t.DefinePlainCards(740, 3));
         },
         {"Your opponent plays this card! | Card Activation",
          "Your opponent discards this card. | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{710, 740, 741}));
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{700, 700}));
         }},
        // Its own card made it discard: the discarded card's part for a discard the player
        // forced (a second draw) stays out.
        {"1546 discarding its own 1172 card draws that card's first draw only",
         [](LateStepsTest& t) {
             t.Define(700, {.cls = kClassMagic, .effect = 1546_fx, .p1 = 2, .text1 = "wyrm"});
             t.Define(711, {.effect = 1172_fx, .p1 = 1, .p2 = 1, .name = "Wyrm Scholar"});
             t.SetHand(kOpponent, {700, 711});
             t.SetDeck(kOpponent, t.DefinePlainCards(740, 5));
         },
         {"Your opponent plays this card! | Card Activation",
          "Your opponent discards this card. | Effect",
          "Your opponent's card's effect is triggered! | Triggered Effect"},
         [](LateStepsTest& t) {
             // Playing 700 and discarding 711 empties the hand. Two draws for 1546 and one for
             // 1172 take 740 to 742, leaving 5 - 3 = 2 in the deck; the second draw of 1172 would
             // have left only one.
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{740, 741, 742}));
             EXPECT_EQ(t.d.OppDeckCount, 2);
         }},
        {"123 waits at 4001 Life Points",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 123_fx, {.p1 = 2})});
             t.SetDeck(kOpponent, t.DefinePlainCards(740, 4));
             t.d.OppLP = 4001;
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"123 pays half its Life Points after the announcement and draws",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 123_fx, {.p1 = 2})});
             t.SetDeck(kOpponent, t.DefinePlainCards(740, 4));
             t.d.OppLP = 2001;
         },
         {kPlays},
         [](LateStepsTest& t) {
             // Half of 2001 is rounded down, so 1000 is paid and 1001 remains. The case above
             // marks the other side of the condition, where 4001 is already too many.
             EXPECT_EQ(t.d.OppLP, 1001);
             EXPECT_EQ(t.d.OppHandCount, 2);
         }},
        {"1046 discards its last copy of the named card and draws",
         [](LateStepsTest& t) {
             const int named = t.Magic(701, 1_fx);
             // The named card lies on both sides of the played one, so its position depends on
             // whether 700 has already left. One copy pays the cost and one stays, followed by the
             // two cards drawn through p2.
             t.SetHand(kOpponent, {named, t.Magic(700, 1046_fx, {.p1 = 701, .p2 = 2}), named});
             t.SetDeck(kOpponent, t.DefinePlainCards(740, 2));
         },
         {"Your opponent plays this card! | Card Activation",
          "Your opponent discards this card. | Discard"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{701, 740, 741}));
         }},
    };
    RunArmCases(cases, oppDrawAndDeckCards);
}

TEST_F(DrawAndDeckTest, SetTrapsThatDrawOrMill) {
    const std::vector<Case> cases = {
        {"647 rolling a 6 on a deck of six draws it all",
         [](LateStepsTest& t) {
             SetTrap(t, 1, 720, 647_fx);
             // Six cards are the least the Trap accepts, since the highest roll asks for six. The
             // deck may be emptied completely by this draw without ending the duel.
             t.SetDeck(kOpponent, t.DefinePlainCards(740, 6));
             NextRoll(t, 6);
         },
         {"Your opponent activates this card! | Activation", "The roll is a 6! | Die Roll",
          "Your opponent draws that many cards! | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppHandCount, 6);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
         }},
        {"647 rolling a 3 mills three from the top",
         [](LateStepsTest& t) {
             SetTrap(t, 1, 720, 647_fx);
             t.SetDeck(kOpponent, t.DefinePlainCards(740, 6));
             NextRoll(t, 3);
         },
         {"Your opponent activates this card! | Activation", "The roll is a 3! | Die Roll",
          "Your opponent puts that many cards from the top of the deck into the Cemetery! | "
          "Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(DeckPile(kOpponent)), (std::vector<int>{743, 744, 745}));
             // The milled cards arrive in deck order, top card first, and the Trap itself comes
             // last: it leaves its zone only after its effect is done.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{740, 741, 742, 720}));
         }},
        {"647 on a deck of five stays Set",
         [](LateStepsTest& t) {
             SetTrap(t, 1, 720, 647_fx);
             t.SetDeck(kOpponent, t.DefinePlainCards(740, 5));
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(MagicTrapAt(kOpponent, 1).FaceDown, 1); }},
        {"984 counts its Cemetery copies: three to draw needs four in the deck",
         [](LateStepsTest& t) {
             // The count is p1 plus the copies in the Cemetery, here 1 + 2 = 3. A deck of exactly
             // three is refused, so one card must be left over after the draw even though p2
             // returns none.
             SetTrap(t, 2, 720, 984_fx, {.p1 = 1, .p2 = 0});
             t.SetCemetery(kOpponent, {720, 720});
             t.SetDeck(kOpponent, t.DefinePlainCards(740, 3));
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 720); }},
        {"984 draws and puts a random hand card under its deck",
         [](LateStepsTest& t) {
             SetTrap(t, 2, 720, 984_fx, {.p1 = 1, .p2 = 1});
             t.SetCemetery(kOpponent, {720, 720});
             t.SetDeck(kOpponent, t.DefinePlainCards(740, 4));
         },
         {"Your opponent activates this card! | Card Activation",
          "Your opponent puts this card at the bottom of his or her deck. | Effect"},
         [](LateStepsTest& t) {
             // Three draws and one card put back give 3 - 1 = 2 in the hand and 4 - 3 + 1 = 2 in
             // the deck. The Trap is still in its zone when copies are counted, otherwise a fourth
             // card would be drawn. Only counts are compared because the returned card is random.
             EXPECT_EQ(t.d.OppHandCount, 2);
             EXPECT_EQ(t.d.OppDeckCount, 2);
             EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 0);
         }},
    };
    RunArmCases(cases, oppDrawAndDeckCards);
}

TEST_F(DrawAndDeckTest, ADrawFromAnEmptyDeckEndsTheDuelAndNothingFollows) {
    // No deck is set, so the first card's draw finds nothing and ends the duel. The second card
    // has the same effect and could be announced too; the single box shows that the hand is not
    // worked through any further.
    SetHand(kOpponent, {Magic(700, 628_fx, {.p1 = 0, .p2 = 1}), Magic(701, 628_fx, {.p2 = 1})});
    platform::ui().RunCommand([&] { oppDrawAndDeckCards(); });
    EXPECT_TRUE(DuelIsOver());
    EXPECT_EQ(CountBoxes("Your opponent plays this card!"), 1);
}

// The computer's discarder answers the player's counter by discarding the first Magic card of the
// hand, which lies before the named card: the named card is discarded from where it lies now.
TEST_F(DrawAndDeckTest, The1546DiscardFindsTheNamedCardAfterTheHandMoved) {
    Define(700, {.cls = kClassMagic, .effect = 1546_fx, .p1 = 1, .text1 = "wyrm"});
    Define(711, {.cls = kClassMagic, .name = "Red Wyrm"});
    // 711 starts third, moves to second when 700 is played and to first when the counter's answer
    // discards 720. It is a Magic card as well, so the discarder must stop at the first one it
    // meets and leave 711 for the effect.
    SetHand(kOpponent, {700, Magic(720, 0), 711});
    SetDeck(kOpponent, DefinePlainCards(740, 2));
    Monster(kOpponent, 1, Beast(716, 1000, 1000, 0, 4, 1033_fx, {.p1 = 1}));
    NegateNextWindow();
    oppDrawAndDeckCards();
    // The order records the sequence: the played card leaves before the window, the discarder
    // answers with 720, and only then is 711 discarded. The single draw in p1 follows, leaving 740
    // alone in the hand.
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (std::vector<int>{700, 720, 711}));
    EXPECT_EQ(Cards(HandPile(kOpponent)), std::vector<int>{740});
}

}  // namespace
}  // namespace vantor
