// The computer's Magic cards that work on the player's hand and deck.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/piles.h"
#include "board/zones.h"
#include "effects/play/pick_windows.h"
#include "opponent/cards/card_plays.h"
#include "opponent/late_steps_fixture.h"
#include "support/duel_invariants.h"

namespace vantor {
namespace {

using testing::LateStepsTest;
using Strings = std::vector<std::string>;

using Case = testing::ArmCase<LateStepsTest>;

// Runs oppForceDiscardCards against arranged hands, decks and Life Points and compares the message
// boxes and the state it leaves behind. Plays that can be told as a row give RunArmCases a name, a
// function that sets the duel up, the expected boxes in order as text and title, and a function
// that checks the result. The tests after the table arm an answer to a counter window or a click
// on a form first and then call the routine directly. Life Points start at 8000 unless a row sets
// them, and the expected totals build on that.
const std::string kPlays = "Your opponent plays this card! | Magic Card";

class ForcedDiscardTest : public LateStepsTest {};

TEST_F(ForcedDiscardTest, DiscardsAndMills) {
    const std::vector<Case> cases = {
        {"three 124 cards: one per try, two in all",
         [](LateStepsTest& t) {
             // With p1 at 1 each play mills one card, so two plays take the deck from four to two.
             // The third copy must stay in the hand: the number of tries limits the plays, not the
             // number of copies held.
             const int c = t.Magic(700, 124_fx, {.p1 = 1});
             t.SetHand(kOpponent, {c, c, c});
             t.SetDeck(kPlayer, t.DefinePlainCards(750, 4));
         },
         {kPlays, "A Card 750 is discarded from your deck! | Discard", kPlays,
          "A Card 751 is discarded from your deck! | Discard"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppHandCount, 1);
             EXPECT_EQ(t.d.PlayerDeckCount, 2);
         }},
        {"244 with three rounds and a hand of two discards both and halves its Life Points",
         [](LateStepsTest& t) {
             // p1 asks for three rounds but the player holds two cards, so the discarding has to
             // end with the empty hand and show no third discard box. Half of 5001 is 2500.5; the
             // 2501 left over means that 2500 was taken.
             t.SetHand(kOpponent, {t.Magic(700, 244_fx, {.p1 = 3})});
             t.DefinePlain(750, "Lantern");
             t.SetHand(kPlayer, {750, 750});
             t.d.OppLP = 5001;
         },
         {"Your opponent plays this card! | Magic Card)", "Your Lantern is discarded! | Effect",
          "Your Lantern is discarded! | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.PlayerHandCount, 0);
             EXPECT_EQ(t.d.OppLP, 2501);
         }},
        {"90 chooses the stronger DEF among equal ATK and pays first",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 90_fx, {.p1 = 500})});
             // ATK is equal at 1800, so DEF decides: 1200 beats 1000 and 752 goes, although 751
             // lies earlier in the hand. The Magic cards around them are passed over as long as
             // there is a monster.
             t.Define(751, {.atk = 1800, .def = 1000, .name = "Low"});
             t.Define(752, {.atk = 1800, .def = 1200, .name = "High"});
             t.SetHand(kPlayer, {t.Magic(750, 1_fx), 751, t.Magic(753, 1_fx), 752});
         },
         {kPlays, "Your High is chosen.  It is discarded. | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{750, 751, 753}));
             EXPECT_EQ(t.d.OppLP, 7500);
             EXPECT_EQ(t.d.CurrentIndex, 1);
         }},
        {"90 without monsters takes the last Magic card",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 90_fx, {.p1 = 500})});
             t.Define(750, {.cls = kClassMagic, .effect = 1_fx, .name = "First"});
             t.Define(751, {.cls = kClassMagic, .effect = 1_fx, .name = "Second"});
             // The Trap lies behind both Magic cards, so simply taking the last card of the hand
             // would pick 752 and fail the check.
             t.Define(752, {.cls = kClassTrap, .effect = 1_fx, .name = "Snare"});
             t.SetHand(kPlayer, {750, 751, 752});
         },
         {kPlays, "Your Second is chosen.  It is discarded. | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{750, 752}));
         }},
        {"90 waits while its Life Points are below twice the cost",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 90_fx, {.p1 = 500})});
             t.SetHand(kPlayer, t.DefinePlainCards(750, 1));
             // Twice the cost of 500 is 1000, which makes 999 the highest total that still holds
             // the card back. No box may appear.
             t.d.OppLP = 999;
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"174 shuffles the chosen card into the player's deck",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 174_fx)});
             t.Define(751, {.atk = 2000, .name = "Big"});
             t.SetHand(kPlayer, {t.Beast(750, 1000, 0), 751});
             t.SetDeck(kPlayer, t.DefinePlainCards(760, 3));
         },
         {kPlays, "Your Big is chosen.  It is shuffled into your deck. | Choice"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{750});
             // Only the count is compared, three cards plus the returned one, because the shuffle
             // leaves the place of 751 open.
             EXPECT_EQ(t.d.PlayerDeckCount, 4);
         }},
        {"694 swaps the hand sizes: each side draws what the other held",
         [](LateStepsTest& t) {
             std::vector<int> hand = t.DefinePlainCards(710, 3);
             // The 694 sits second of four, so the three cards to discard lie on both sides of it.
             // They and the 694 make four in the opponent's Cemetery, and the player's five make
             // five. The opponent then draws five and the player three, which the decks of six
             // cover.
             hand.insert(hand.begin() + 1, t.Magic(700, 694_fx, {.p1 = 1000}));
             t.SetHand(kOpponent, hand);
             t.SetHand(kPlayer, t.DefinePlainCards(720, 5));
             t.SetDeck(kPlayer, t.DefinePlainCards(730, 6));
             t.SetDeck(kOpponent, t.DefinePlainCards(740, 6));
         },
         {kPlays},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppLP, 7000);
             EXPECT_EQ(t.d.OppHandCount, 5);
             EXPECT_EQ(t.d.PlayerHandCount, 3);
             EXPECT_EQ(t.d.OppCemeteryCount, 4);
             EXPECT_EQ(t.d.PlayerCemeteryCount, 5);
         }},
        {"1050 discards the last copy and mills until the player's deck is empty",
         [](LateStepsTest& t) {
             const int named = t.Magic(701, 1_fx);
             // p2 asks for four cards while the player's deck holds two, so the milling must stop
             // at the empty deck. Of the two 701 copies around the played card, one is discarded
             // and the other stays.
             t.SetHand(kOpponent, {named, t.Magic(700, 1050_fx, {.p1 = 701, .p2 = 4}), named});
             t.SetDeck(kPlayer, t.DefinePlainCards(750, 2));
             t.SetDeck(kOpponent, t.DefinePlainCards(760, 4));
         },
         {"Your opponent plays this card! | Card Activation",
          "Your opponent discards this card. | Discard"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{701});
             EXPECT_EQ(t.d.PlayerDeckCount, 0);
             EXPECT_EQ(t.d.PlayerCemeteryCount, 2);
         }},
    };
    RunArmCases(cases, oppForceDiscardCards);
}

TEST_F(ForcedDiscardTest, ANegatedHandSwapCostsItsLifePointsAndTheCard) {
    SetHand(kOpponent, {Magic(700, 694_fx, {.p1 = 1000}), Magic(701, 1_fx)});
    SetHand(kPlayer, DefinePlainCards(720, 2));
    // The answer is armed before the call because the window opens inside it. The 1000 is gone
    // even though the swap never happens, so the cost does not depend on how the window ends.
    NegateNextWindow();
    oppForceDiscardCards();
    EXPECT_EQ(d.OppLP, 7000);
    EXPECT_EQ(Cards(HandPile(kOpponent)), std::vector<int>{701});
    EXPECT_EQ(d.PlayerHandCount, 2);
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
}

TEST_F(ForcedDiscardTest, NinetyFiveDiscardsAtRandomThenLetsThePlayerChoose) {
    SetHand(kOpponent, {Magic(700, 95_fx, {.p1 = 500, .p2 = 1})});
    DefinePlain(750, "Lantern");
    // Three copies of one card give the same box text whichever is drawn at random, so the test
    // needs no seed.
    SetHand(kPlayer, {750, 750, 750});
    int shown = 0;
    // The form is modal, so its answer is registered beforehand and runs inside the call below.
    // One random discard and one chosen here take the hand from three cards to one.
    ui.OnModal("DiscardForm", [&](platform::Form& f) {
        ++shown;
        ui.Click(static_cast<DiscardForm&>(f).Command3D3);
    });
    const auto before = testing::CardsInDuel();
    oppForceDiscardCards();
    EXPECT_EQ(TakeBoxes(), (Strings{kPlays, "Your Lantern is discarded! | Discard"}));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(d.PlayerHandCount, 1);
    EXPECT_EQ(d.OppLP, 7500);
    // No card may be lost or doubled on its way out of the hand. The first total was taken after
    // the setup, so the comparison covers just the play.
    EXPECT_EQ(testing::CardsInDuel(), before);
}

// The computer's discarder answers the player's counter by discarding the first Magic card of the
// hand, which lies before the played 124: the 124 still leaves the hand, from where it lies now.
TEST_F(ForcedDiscardTest, A124WhoseHandMovedDuringTheWindowStillLeavesIt) {
    SetHand(kOpponent, {Magic(720, 0), Magic(700, 124_fx, {.p1 = 1}), Magic(701, 0)});
    SetDeck(kPlayer, DefinePlainCards(750, 2));
    Monster(kOpponent, 1, Beast(716, 1000, 1000, 0, 4, 1033_fx, {.p1 = 1}));
    NegateNextWindow();
    oppForceDiscardCards();
    // The 124 starts second in the hand; once 720 is gone it is first and 701 has moved up to
    // second. Removing by the old position would send 701 away and keep the 124, so both piles are
    // compared.
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (std::vector<int>{720, 700}));
    EXPECT_EQ(Cards(HandPile(kOpponent)), std::vector<int>{701});
    EXPECT_EQ(d.PlayerDeckCount, 1) << "left in the hand, it was played a second time";
}

}  // namespace
}  // namespace vantor
