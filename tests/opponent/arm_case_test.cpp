// The case harness the arms' tables run on: a fault an arm makes fails that arm's own case,
// by name, and what a case declares (its side, its answers, the cards it makes) reaches the
// call and is allowed.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/piles.h"
#include "board/screen/announce.h"
#include "cards/effect_codes.h"
#include "opponent/late_steps_fixture.h"
#include "platform/ui.h"

namespace vantor {
namespace {

using testing::LateStepsTest;
using Case = testing::ArmCase<LateStepsTest>;

class ArmCaseTest : public LateStepsTest {};

// The computer holds card 700 and its deck card 701.
void HandAndDeck(LateStepsTest& t) {
    t.SetHand(kOpponent, {t.Magic(700, 1_fx)});
    t.SetDeck(kOpponent, {t.Beast(701, 0, 0)});
}

// What a sound arm does: the top hand card of the side goes to its Cemetery.
void Discard(int side) {
    PileRef hand = HandPile(side);
    const int card = hand[hand.Count()];
    hand.Release(hand.Count());
    hand[hand.Count()] = 0;
    --hand.Count();
    CemeteryPile(side).Append(card);
}

TEST_F(ArmCaseTest, AFaultOfTheArmFailsItsOwnCase) {
    const struct {
        const char* name;
        void (*arm)();
        const char* failure;
    } faults[] = {
        {"an arm that drops its hand card",
         [] {
             PileRef hand = HandPile(kOpponent);
             hand[hand.Count()] = 0;
             --hand.Count();
         },
         "card 700 lost (-1)"},
        {"an arm that copies its hand card into its Cemetery",
         [] { CemeteryPile(kOpponent).Append(700); }, "card 700 made (+1)"},
        {"an arm that writes below the deck", [] { DeckPile(kOpponent)[0] = 701; },
         "deck(2): element 0 is 701"},
        {"an arm that leaves its effect armed", [] { vantor::Duel().PendingEffect.ArmedCode = 5; },
         "an effect is left armed"},
        {"an arm that shows a box its case does not name", [] { Announce(0, "Unnamed", "Effect"); },
         "Unnamed | Effect"},
    };
    for (const auto& f : faults) {
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &failures);
            RunArmCase(Case{f.name, HandAndDeck, {}}, f.arm);
        }
        ASSERT_EQ(failures.size(), 1) << f.name;
        const std::string message = failures.GetTestPartResult(0).message();
        EXPECT_NE(message.find(f.failure), std::string::npos) << message;
        EXPECT_NE(message.find(f.name), std::string::npos) << message;
    }
}

TEST_F(ArmCaseTest, WhatACaseDeclaresReachesTheCall) {
    Case onSide{
        "the case's side reaches a call that takes one",
        [](LateStepsTest& t) { t.SetHand(kPlayer, {t.Magic(710, 1_fx)}); },
        {},
        [](LateStepsTest& t) { EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{710}); }};
    onSide.side = kPlayer;
    RunArmCase(onSide, &Discard);

    Case answered{"the answer is given to the arm's question",
                  HandAndDeck,
                  {"Discard? | Confirmation"},
                  [](LateStepsTest& t) {
                      EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
                  }};
    answered.answers = {platform::vbYes};
    RunArmCase(answered, [] {
        if (AskYesNo(0, "Discard?")) Discard(kOpponent);
    });

    // A hand card that turns into another card is a change the case must name.
    Case changed{"a declared change of card passes", HandAndDeck, {}};
    changed.made = {{700, -1}, {702, +1}};
    RunArmCase(changed, [] { HandPile(kOpponent)[1] = 702; });
}

}  // namespace
}  // namespace vantor
