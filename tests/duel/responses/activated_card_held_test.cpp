// A Set card activated in answer to a draw, a return, a Standby Phase or the end of a turn is
// held across the other side's window: when an answer there takes it away and a copy of it comes
// into its zone, the copy is neither spent with it nor turned up for it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/piles.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn_effects/turn_effects.h"
#include "support/board_fixture.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

using platform::vbYes;
using testing::CopySetCardInWindows;
using testing::StopCopying;

constexpr int kCard = 901;  // the activated card, in Magic/Trap zone 2
constexpr int kZone = 2;

class ActivatedCardTest : public testing::BoardTest {};

TEST_F(ActivatedCardTest, ACopyBroughtIntoTheActivatedCardsZoneStaysAsItCame) {
    const struct {
        const char* name;
        int side;  // whose card
        int code;
        testing::Params params;
        std::function<void(ActivatedCardTest&)> run;
        std::vector<std::string> boxes;
    } cases[] = {
        {"the computer's 335 as the player draws",
         kOpponent,
         335_fx,
         {},
         [](ActivatedCardTest&) { DrawCards(kPlayer, 1); },
         {"Your opponent activates this card! | Trap Activate"}},
        {"the player's 335 as the computer draws",
         kPlayer,
         335_fx,
         {},
         [](ActivatedCardTest&) { DrawCards(kOpponent, 1); },
         {"You have a Answer placed.  Would you like to activate it now? | Confirmation"}},
        {"the player's 1271 sent back to the hand",
         kPlayer,
         1271_fx,
         {},
         [](ActivatedCardTest&) { ReturnMagicTrapToHand(kPlayer, kZone); },
         {"Would you like to activate this card? | Confirmation"}},
        {"the computer's 1271 sent back to the hand",
         kOpponent,
         1271_fx,
         {},
         [](ActivatedCardTest&) { ReturnMagicTrapToHand(kOpponent, kZone); },
         {"Your opponent activates this card! | Card Activation"}},
        {"the player's 390 in the Standby Phase",
         kPlayer,
         390_fx,
         {.p1 = 500},
         [](ActivatedCardTest&) { StandbyEffects(kPlayer); },
         {"You have a face-down Answer. Would you like to activate it now? | Confirmation"}},
        {"the computer's 390 in the Standby Phase",
         kOpponent,
         390_fx,
         {.p1 = 500},
         [](ActivatedCardTest&) { StandbyEffects(kOpponent); },
         {"Your opponent activates this card! | Card Activation"}},
        {"the player's 67 at the end of the turn",
         kPlayer,
         67_fx,
         {.p1 = 500},
         [](ActivatedCardTest&) { EndTurnActivations(kPlayer); },
         {"You have a Answer placed.  Would you like to activate it now? | Confirmation"}},
        {"the computer's 327 at the end of the turn",
         kOpponent,
         327_fx,
         {},
         [](ActivatedCardTest&) { EndTurnActivations(kOpponent); },
         {"Your opponent activates a Answer! | Trap Activate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        d.Phase = Phase::Main1;
        d.TurnSide = c.side;
        SetDeck(kPlayer, DefinePlainCards(910, 3));
        SetDeck(kOpponent, DefinePlainCards(920, 3));
        Define(kCard, {.cls = kClassTrap,
                       .effect = c.code,
                       .p1 = c.params.p1,
                       .p2 = c.params.p2,
                       .name = "Answer"});
        PutMagicTrap(c.side, kZone, kCard, {.faceDown = 1});
        IdentifyCards();
        if (c.side == kPlayer) ui.QueueAnswer(vbYes);
        CopySetCardInWindows(*this, c.side, kZone, 1);
        c.run(*this);
        const testing::CopiesMade made = StopCopying();
        ASSERT_NE(made.copyId, 0);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        const MagicTrapSlot& copy = MagicTrapAt(c.side, kZone);
        EXPECT_EQ(copy.CardNumber, kCard);
        EXPECT_EQ(copy.Id, made.copyId);
        // As the card lay when the window opened: the computer turns its 1271 up first.
        EXPECT_EQ(copy.FaceDown, made.faceDown);
        EXPECT_EQ(copy.FaceDown, c.side == kOpponent && c.code == 1271_fx ? 0 : 1);
        EXPECT_EQ(Cards(CemeteryPile(c.side)), std::vector<int>{kCard});
    }
}

}  // namespace
}  // namespace vantor
