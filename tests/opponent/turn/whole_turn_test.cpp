// A whole turn of the computer's that passes through every block from the late Main Phase 1
// steps to Main Phase 2, with Main Phase 1 run twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "opponent/late_steps_fixture.h"

namespace vantor {
namespace {

using testing::LateStepsTest;

TEST_F(LateStepsTest, AWholeTurnWithMainPhase1RunTwice) {
    Define(800, {.cls = kClassMagic});
    SetDeck(kPlayer, std::vector<int>(10, 800));
    SetDeck(kOpponent, std::vector<int>(10, 800));
    g.screen.FirstMover = kPlayer;
    d.OppTurnCount = 1;
    const int boost = Magic(700, 204_fx, {.p1 = 6, .p2 = 300});
    const int permanent = Magic(351, 105_fx, {}, 6);
    const int countdown = Magic(1054, 609_fx, {.p1 = 2000, .p2 = 20});
    const int defenseForAttack = Magic(1187, 741_fx, {.p1 = 6, .p2 = 5});
    SetHand(kOpponent, {boost, boost, permanent, permanent, countdown, defenseForAttack});
    Monster(kOpponent, 1, Beast(710, 1000, 800, 6), {.turnsInPlay = 1});
    Monster(kOpponent, 2, Beast(711, 500, 400, 0, 4, 400_fx), {.turnsInPlay = 1});
    Define(770, {.cls = kClassTrap, .effect = 65_fx, .name = "Old Snare"});
    PutMagicTrap(kOpponent, 5, 770, {.faceDown = 1});

    // A monster effect of the first pass asks for another: the flag the turn reads.
    int passesAsked = 0;
    ui.SetBoxWatch([&](const platform::MessageBoxRecord& b) {
        if (b.Title == "Magic Card" && passesAsked++ == 0) d.OpponentTurn.RepeatMainPhase1 = -1;
    });
    runOpponentTurn();
    ui.SetBoxWatch(nullptr);

    // Side by side, the second 204 waits for the second pass; the tail runs once, so of the
    // two 105 cards side by side only the first is placed.
    EXPECT_EQ(CountBoxes("Your opponent plays this card!"), 4);  // 204 twice, 105, 609
    const int first = BoxIndex("Your opponent plays this card!");
    const int second = BoxIndex("Your opponent plays this card!", first + 1);
    EXPECT_EQ(ui.Boxes[second].Title, "Magic Card");
    const std::vector<int> order = {
        second,
        BoxIndex("Your opponent plays this card!", second + 1),  // 105, Place
        BoxIndex("Your opponent activates this Monster's effect!"),
        BoxIndex("Your opponent Reverse Summons this Monster!"),
        BoxIndex("Your opponent chooses this card"),
        BoxIndex("Your opponent activates Old Snare!"),
        BoxIndex("End of your opponent's turn."),
    };
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(order[i], 0);
        if (i > 0) {
            EXPECT_LT(order[i - 1], order[i]);
        }
    }
    EXPECT_EQ(ui.Boxes[order[1]].Title, "Place");
    EXPECT_EQ(Cards(HandPile(kOpponent)), (std::vector<int>{permanent, 800}));
    EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, permanent);
    EXPECT_EQ(d.OppDelayedEffect[1], 609_fx);
    EXPECT_EQ(d.OppLP, 6000);
    // Two boosts and its DEF: the 741 monster attacked for 2400 and is gone at the end.
    EXPECT_EQ(d.PlayerLP, 8000 - 2400 - 500);
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
    EXPECT_EQ(MagicTrapAt(kOpponent, 5).FaceDown, 0);
    EXPECT_EQ(ui.LastBox()->Text, "Your Turn.");
}

}  // namespace
}  // namespace vantor
