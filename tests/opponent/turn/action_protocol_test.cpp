// The order in which the computer plays its cards, run through a fixture step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/piles.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/turn/turn_flow.h"
#include "opponent/turn/opponent_turn.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using testing::BoardTest;

// Plays the computer's cards through the scan, gate, play, place and set calls, and checks the
// board, the boxes and the Life Points afterwards. The constructor puts the duel in the computer's
// first main phase with 8000 Life Points and records the displayed card whenever a box appears.
// Each test then deals a hand at 1-based positions, makes one call and reads the piles, whose
// order tells which card left and where it went. Tests about negation must place the counter and
// queue its answer before the call.
class ActionProtocolTest : public BoardTest {
protected:
    ActionProtocolTest() {
        // Runs at each box, so shown holds what DisplayCard was while the box was up, not what it
        // is after the call has ended.
        ui.SetBoxWatch(
            [this](const platform::MessageBoxRecord&) { shown.push_back(d.DisplayCard); });
        d.Phase = Phase::Main1;
        d.TurnSide = kOpponent;
        d.OppLP = 8000;
    }
    // The player's window negates the next action: a Set counter that costs nothing, and a Yes.
    void NegateNextWindow() {
        // The answer is queued together with the trap because the question comes up inside the
        // call under test, when the test body can no longer reply.
        PutMagicTrap(kPlayer, 5, Define(690, {.cls = kClassTrap, .effect = 134_fx}),
                     {.faceDown = 1});
        ui.QueueAnswer(platform::vbYes);
    }
    int Magic(int number) { return Define(number, {.cls = kClassMagic, .effect = 1_fx}); }
    std::vector<int> shown;
};

TEST_F(ActionProtocolTest, ACardThatClosesTheGapWaitsForTheNextPass) {
    const int copy = Magic(600);
    const int other = Define(601, {.atk = 100});
    // When the first copy leaves position 1, the second slides into it while the scan moves on to
    // position 2, which now holds the other card. One pass therefore plays one copy and leaves
    // {copy, other}; the second pass starts at position 1 again and plays the remaining copy.
    for (int passes : {1, 2}) {
        SCOPED_TRACE(passes);
        ClearBoard();
        SetHand(kOpponent, {copy, copy, other});
        int effects = 0;
        const int acted = ScanOppHand(passes, ScanEnd::AfterAllPasses, [&](int i) {
            // Returning false tells the scan that nothing was played at this position, so it does
            // not count towards acted.
            if (d.OppHand[i] != copy || !OppGateOpen(copy)) return false;
            return OppPlay(i, {}, [&] { ++effects; });
        });
        EXPECT_EQ(acted, passes);
        EXPECT_EQ(effects, passes);
        const std::vector<int> left =
            passes == 1 ? std::vector<int>{copy, other} : std::vector<int>{other};
        EXPECT_EQ(Cards(HandPile(kOpponent)), left);
        EXPECT_EQ(CountBoxes("Your opponent plays this card!"), passes);
    }
}

// An effect that takes a card before the played one out of the hand (a monster that summons
// itself when the computer takes damage) moves the played card: it still goes, and only it.
TEST_F(ActionProtocolTest, APlayedCardLeavesFromWhereItLiesAfterItsEffect) {
    const int played = Magic(600);
    const int before = Define(601, {.atk = 100});
    const int after = Define(602, {.atk = 200});
    SetHand(kOpponent, {before, played, after});
    // The card is played from position 2, but the effect removes position 1 and shifts it down.
    // Sending position 2 afterwards would discard the wrong card, the one named after.
    EXPECT_TRUE(OppPlay(2, {}, [] { RemoveFromHand(kOpponent, 1, 0); }));
    EXPECT_EQ(Cards(HandPile(kOpponent)), std::vector<int>{after});
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{played});
    // An effect that took the card itself leaves nothing more to send.
    ClearBoard();
    SetHand(kOpponent, {played, after});
    // Here the effect itself sends the played card to the Cemetery. A second send from position 1
    // would take the card that slid into its place, so the hand must still hold it and the
    // Cemetery must have only one entry.
    EXPECT_TRUE(OppPlay(1, {}, [] { RemoveFromHand(kOpponent, 1, kToCemetery); }));
    EXPECT_EQ(Cards(HandPile(kOpponent)), std::vector<int>{after});
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{played});
}

TEST_F(ActionProtocolTest, ANegatedPlacementLeavesTheZoneEmpty) {
    const int card = Magic(600);
    SetHand(kOpponent, {card});
    NegateNextWindow();
    // The result is the zone number filled, and 0 stands for no zone. The card is spent all the
    // same: it leaves the hand for the Cemetery.
    EXPECT_EQ(OppPlace(1, {.title = "Place"}), 0);
    EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{card});
    EXPECT_EQ(d.OppHandCount, 0);
    EXPECT_BOX("Your opponent plays this card!", "Place");
}

TEST_F(ActionProtocolTest, APlacementFillsTheFirstEmptyZoneFaceUp) {
    const int card = Define(600, {.cls = kClassMagic, .effect = 1_fx, .p1 = 7});
    // Zone 1 is occupied beforehand so that the expected answer, 2, proves a search for an empty
    // zone.
    PutNewMagicTrap(kOpponent, 1, 601, 2_fx);
    SetHand(kOpponent, {card});
    EXPECT_EQ(OppPlace(1, {.title = "Place"}), 2);
    const MagicTrapSlot& z = MagicTrapAt(kOpponent, 2);
    EXPECT_EQ(z.CardNumber, card);
    EXPECT_EQ(z.FaceDown, 0);
    EXPECT_EQ(z.Param1, 7);
    EXPECT_EQ(Owned(kOpponent, z), 1);
    EXPECT_EQ(d.OppHandCount, 0);
}

TEST_F(ActionProtocolTest, ASetShowsOnlyTheCardBackAndOpensNoWindow) {
    const int card = Magic(600);
    SetHand(kOpponent, {card});
    // Cleared first so that a nonzero value after the Set could only come from a window opened by
    // it.
    d.ResponseEvent = 0;
    EXPECT_EQ(OppSet(1), 1);
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"Your opponent Sets this card. | M/T Set"});
    // The display holds -1 while the box is up, so the card's number is not given away to the
    // player.
    EXPECT_EQ(shown, std::vector<int>{-1});
    EXPECT_EQ(d.ResponseEvent, 0);
    EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, card);
    EXPECT_EQ(MagicTrapAt(kOpponent, 1).FaceDown, 1);
}

TEST_F(ActionProtocolTest, AFaceUpLockOnEitherSideClosesTheGate) {
    const int card = Magic(600);
    EXPECT_TRUE(OppGateOpen(card));
    const struct {
        const char* name;
        int side, code;
        bool monster, faceDown, open;
    } cases[] = {
        {"162 of the player's", 1, 162_fx, false, false, false},
        {"162 of the computer's", 2, 162_fx, false, false, false},
        {"162 set face down", 1, 162_fx, false, true, true},
        {"162 on a monster", 1, 162_fx, true, false, true},
        {"434 of the player's Magic/Trap zone", 1, 434_fx, false, false, false},
        {"434 on the computer's monster", 2, 434_fx, true, false, false},
        // The activation check counts a 434 monster face-down as well.
        {"434 face down", 2, 434_fx, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        // Phase and side are set again after each ClearBoard, so the lock card is the only thing
        // that differs from the open gate checked above.
        d.Phase = Phase::Main1;
        d.TurnSide = kOpponent;
        if (c.monster) {
            PutNewMonster(c.side, 2, 700, c.code, {}, c.faceDown ? 1 : 0);
        } else {
            PutNewMagicTrap(c.side, 2, 700, c.code, {}, kClassTrap, 8, c.faceDown ? 1 : 0);
        }
        EXPECT_EQ(OppGateOpen(card), c.open);
    }
}

TEST_F(ActionProtocolTest, ACostPaidFirstStaysPaidWhenNegated) {
    const int card = Magic(600);
    SetHand(kOpponent, {card});
    NegateNextWindow();
    bool ran = false;
    // The 1000 points are taken before the window opens, so the negation finds them already gone:
    // 8000 - 1000 = 7000. The effect callback must not run.
    EXPECT_FALSE(OppPlayCostFirst(1, 1000, [&] { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(d.OppLP, 7000);
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{card});
    EXPECT_BOX("Your opponent plays this card!", "Card Activation");
}

TEST_F(ActionProtocolTest, APlayThatDecidesTheDuelEndsTheScanAndItsTurn) {
    const int card = Magic(600);
    SetHand(kOpponent, {card, card});
    ui.Boxes.clear();
    int tried = 0;
    bool after = false;
    // The flag after is set only if ScanOppHand returns normally. It stays false because the
    // decision leaves the whole command, while the test itself goes on after RunCommand.
    ui.RunCommand([&] {
        ScanOppHand(2, ScanEnd::AfterAllPasses, [&](int) {
            ++tried;
            PlayerLosesDuel();
            return true;
        });
        after = true;
    });
    EXPECT_EQ(tried, 1) << "no card is tried after the decision";
    EXPECT_FALSE(after) << "nothing of the computer's turn goes on";
    EXPECT_TRUE(DuelIsOver());
    // The callback never moves a card, so both copies are still in the hand.
    EXPECT_EQ(d.OppHandCount, 2);
}

}  // namespace
}  // namespace vantor
