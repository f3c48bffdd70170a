// The computer's Life Point cards, its deck search card and its Field Magic cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/piles.h"
#include "board/zones.h"
#include "opponent/cards/card_plays.h"
#include "opponent/late_steps_fixture.h"

namespace vantor {
namespace {

using testing::LateStepsTest;
using Strings = std::vector<std::string>;

using Case = testing::ArmCase<LateStepsTest>;

// Covers two routines of the opponent: oppLifePointCards, which changes the Life Points of one or
// both sides, and oppSearchDeckCard, which fetches a card from the deck and fills the one field
// card slot both sides share. Each row arranges hand, piles and totals, lists the boxes that must
// appear in order, and checks the state afterwards. An empty box list marks a refusal, where the
// card has to stay in the hand. Totals count from 8000 unless a row sets them, decks are listed
// from the top, and FieldCard.Owner is 0 for the opponent and 1 for the player.
class LifePointCardsTest : public LateStepsTest {};

const std::string kMagicCard = LateStepsTest::Played("Magic Card");

TEST_F(LifePointCardsTest, LifePointCards) {
    const std::vector<Case> cases = {
        {"eight 1 cards in a row: the three scans play 4, 2 and 1",
         [](LateStepsTest& t) {
             const int c = t.Magic(700, 1_fx, {.p1 = 100});
             // Each scan plays half of what it finds: 8 cards give 4 plays, the 4 left give 2, and
             // the 2 left give 1. That makes seven plays of 100 each, 8700 in all, and one card
             // that no further scan picks up.
             t.SetHand(kOpponent, std::vector<int>(8, c));
         },
         Strings(7, kMagicCard),
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppHandCount, 1);
             EXPECT_EQ(t.d.OppLP, 8700);
         }},
        {"700 gives Life Points and the player draws",
         [](LateStepsTest& t) {
             // p1 is the opponent's gain and p2 the number of cards the player draws, so the deck
             // of three more than covers the draw.
             t.SetHand(kOpponent, {t.Magic(700, 700_fx, {.p1 = 500, .p2 = 2})});
             t.SetDeck(kPlayer, {t.Beast(710, 0, 0), t.Beast(711, 0, 0), t.Beast(712, 0, 0)});
         },
         {kMagicCard},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppLP, 8500);
             EXPECT_EQ(t.d.PlayerHandCount, 2);
             EXPECT_EQ(t.d.OppHandCount, 0);
         }},
        {"561 says which effect it chose",
         [](LateStepsTest& t) { t.SetHand(kOpponent, {t.Magic(700, 561_fx, {.p1 = 300})}); },
         {kMagicCard, "The first effect is chosen | Magic Card"},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppLP, 8300); }},
        {"48 with six monsters in its own Cemetery and none in the player's",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 48_fx, {.p1 = 200})});
             // The gain is p1 for each monster counted, 6 times 200. The count spans both
             // Cemeteries, so six on one side are enough while the other is empty.
             t.SetCemetery(kOpponent, std::vector<int>(6, t.Beast(720, 0, 0)));
         },
         {kMagicCard},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppLP, 8000 + 1200);
             EXPECT_EQ(t.d.PlayerLP, 8000);
         }},
        {"48 needs more than five monsters in both Cemeteries",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 48_fx, {.p1 = 200})});
             // Five is the highest count that is still refused; the six of the row before is the
             // lowest that plays.
             t.SetCemetery(kOpponent, std::vector<int>(5, t.Beast(720, 0, 0)));
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"115 gives both sides Life Points",
         [](LateStepsTest& t) {
             // The card is defined as a Trap and still has to be played from the hand with the
             // usual box, so the routine must go by the effect and not by the class.
             t.SetHand(kOpponent,
                       {t.Define(700, {.cls = kClassTrap, .effect = 115_fx, .p1 = 400})});
         },
         {kMagicCard},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppLP, 8400);
             EXPECT_EQ(t.d.PlayerLP, 8400);
         }},
        {"770 evens out 301 and 502 to 402, revealing its partner",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 770_fx, {.p1 = 730}), t.Beast(730, 0, 0)});
             // The sum is 803 and its half 401.5, which goes to the even neighbour 402 for both
             // sides. The 730 that p1 names is only shown and stays in the hand, while the 770
             // itself leaves it.
             t.d.OppLP = 301;
             t.d.PlayerLP = 502;
         },
         {"Your opponent activates this card! | Effect",
          "Your opponent reveals this card! | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppLP, 402);
             EXPECT_EQ(t.d.PlayerLP, 402);
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{730});
         }},
        {"770 rounds 400.5 down to the even 400",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 770_fx, {.p1 = 730}), t.Beast(730, 0, 0)});
             // 801 halves to 400.5, where rounding halves up would give 401. Together with the row
             // before, which goes up to 402, this pins the rounding of halves to the even number.
             t.d.OppLP = 300;
             t.d.PlayerLP = 501;
         },
         {"Your opponent activates this card! | Effect",
          "Your opponent reveals this card! | Effect"},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppLP, 400); }},
        {"770 without its partner, or with too many own Life Points, stays",
         [](LateStepsTest& t) {
             // Two refusals share one hand. The 700 names 730, which is not held; the 701 has its
             // partner 731, but 400 and 599 lie only 199 apart, while the two rounding rows above
             // play at a gap of 201.
             t.SetHand(kOpponent, {t.Magic(700, 770_fx, {.p1 = 730}),
                                   t.Magic(701, 770_fx, {.p1 = 731}), t.Beast(731, 0, 0)});
             t.d.OppLP = 400;
             t.d.PlayerLP = 599;
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 3); }},
        {"a negated 770 stays in the hand",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 770_fx, {.p1 = 730}), t.Beast(730, 0, 0)});
             t.d.OppLP = 300;
             // The reveal box is absent from the expected list: the partner is shown only after
             // the counter window, so a negated play stops before it and changes neither hand nor
             // Life Points.
             t.NegateNextWindow();
         },
         {"Your opponent activates this card! | Effect",
          "You have a Card 690 placed. Would you like to activate it now? | Confirmation"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppHandCount, 2);
             EXPECT_EQ(t.d.OppLP, 300);
         }},
    };
    RunArmCases(cases, oppLifePointCards);
}

TEST_F(LifePointCardsTest, DeckSearchAndFieldCards) {
    const std::vector<Case> cases = {
        {"433 takes the card nearest the top; a fetched Field Magic is played next",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 433_fx, {.p1 = 11})});
             // The 11 passed as the last argument of Magic is what p1 of the 433 looks for. The
             // monster on top is therefore passed over, and 711 is taken before 712. It is played
             // straight away, so the hand ends empty with both cards gone.
             t.SetDeck(kOpponent, {t.Beast(710, 0, 0), t.Magic(711, 9999_fx, {}, 11),
                                   t.Magic(712, 9999_fx, {}, 11)});
         },
         {"Your opponent plays this card! | Card Play", "Your opponent chooses this card. | Effect",
          kMagicCard},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.FieldCard.CardNo, 711);
             EXPECT_EQ(t.d.FieldCard.Owner, 0);
             EXPECT_EQ(t.d.OppDeckCount, 2);
             EXPECT_EQ(t.d.OppHandCount, 0);
         }},
        {"433 that finds nothing says so and is spent",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 433_fx, {.p1 = 11})});
             // The only card in the deck does not match, and this comes out after the 433 has been
             // played. The card is therefore spent, while the deck stays as it was.
             t.SetDeck(kOpponent, {t.Beast(710, 0, 0)});
         },
         {"Your opponent plays this card! | Card Play",
          "Your opponent has no legal targets in his or her deck. | Can't"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
             EXPECT_EQ(t.d.OppDeckCount, 1);
         }},
        {"its own field card is not played again",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(711, 9999_fx, {}, 11)});
             t.d.FieldCard.CardNo = 711;
             // Owner 0 makes the card in the slot the opponent's own, and playing the same number
             // over it is refused.
             t.d.FieldCard.Owner = 0;
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"the same card replaces the player's, which goes to the player's Cemetery",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(711, 9999_fx, {.p1 = 7}, 11)});
             t.d.FieldCard.CardNo = 711;
             // The number is the same as in the row before but the owner differs, so the refusal
             // must look at both. Param1 turning to 7 shows that the slot is filled from the newly
             // played card and not just given a new owner.
             t.d.FieldCard.Owner = 1;
         },
         {kMagicCard},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.FieldCard.Owner, 0);
             EXPECT_EQ(t.d.FieldCard.Param1, 7);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{711});
         }},
        {"an answer that discards the card before it: the Field Magic still leaves the hand",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(701, 1_fx), t.Magic(712, 9999_fx, {}, 11)});
             // Playing the Field Magic sets off the player's 602, the opponent's Set 902 answers
             // that, and its discard takes 701 from in front of the 712. The 712 moves from second
             // to first place in the hand, so it has to be removed from where it lies now and not
             // by a remembered position.
             t.Monster(kPlayer, 1, t.Beast(602, 2800, 2000, 0, 4, 1474_fx, {.p2 = 500}));
             t.PutMagicTrap(kOpponent, 2,
                            t.Define(902, {.cls = kClassTrap, .effect = 1089_fx, .p1 = 1}),
                            {.faceDown = 1});
         },
         {kMagicCard, "Your card's effect is triggered! | Confirmation",
          "Your opponent activates this card! | Card Activation",
          "Your opponent discards this card. | Discard"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.FieldCard.CardNo, 712);
             EXPECT_EQ(t.d.OppHandCount, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{701, 902}));
         }},
        {"145 and a Field Magic follow each other, each replacing the one before",
         [](LateStepsTest& t) {
             // The 712 lies first in the hand, yet the result needs the 145 to go first: 713
             // enters the slot, then 712 replaces it and sends it to the Cemetery. The other order
             // would leave 713 as the field card.
             t.SetHand(kOpponent, {t.Magic(712, 9999_fx, {}, 11), t.Magic(713, 145_fx, {}, 11)});
         },
         {kMagicCard, kMagicCard},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.FieldCard.CardNo, 712);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{713});
         }},
    };
    RunArmCases(cases, oppSearchDeckCard);
}

}  // namespace
}  // namespace vantor
