// A monster taken over until the end of the turn stays with the side that took it until a turn
// of that side ends, whichever side's turn it was taken in: the other side's turn end, and the
// turn's cells ending with it, leave it where it stands.
#include "board/card_ids.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn_effects/turn_fixture.h"

namespace vantor::testing {
namespace {

class TakenUntilEndTest : public TurnFixture {};

// The end of a turn as the turn's hand-over runs it: the turn's own end, then its cells go.
void EndWholeTurn(int side) {
    EndTurn(side);
    EndTurnCells("the test's turn end");
}

TEST_F(TakenUntilEndTest, GoesBackAsItsHoldersTurnEndsWhicheverTurnItWasTakenIn) {
    struct Row {
        const char* name;
        int holder;   // the side that took the monster
        int takenIn;  // whose turn it was taken in
        const char* goesBack;
    };
    const Row rows[] = {
        {"the player's take in the computer's turn", kPlayer, kOpponent,
         "Your Card 520 returns to your opponent!"},
        {"the computer's take in the player's turn", kOpponent, kPlayer,
         "Your opponent's Card 520 returns to your control!"},
        {"the player's take in the player's turn", kPlayer, kPlayer,
         "Your Card 520 returns to your opponent!"},
        {"the computer's take in the computer's turn", kOpponent, kOpponent,
         "Your opponent's Card 520 returns to your control!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ClearBoard();
        ui.Boxes.clear();
        const int other = OtherSide(row.holder);
        DefinePlain(520);
        PutMonster(row.holder, 2, 520, {.owned = -1});
        const int id = MonsterAt(row.holder, 2).Id;
        if (row.takenIn != row.holder) {
            EndWholeTurn(row.takenIn);
            EXPECT_TRUE(ui.Boxes.empty()) << ui.Boxes.front().Text;
            EXPECT_EQ(MonsterAt(row.holder, 2).Id, id) << "gone back at the other side's turn end";
            EXPECT_TRUE(TakenUntilEndOfTurn(id)) << "the take ended with the other side's turn";
        }
        EndWholeTurn(row.holder);
        ASSERT_EQ(ui.Boxes.size(), 1u);
        EXPECT_EQ(ui.Boxes[0].Text, row.goesBack);
        EXPECT_EQ(MonsterAt(row.holder, 2).CardNumber, 0);
        const int zone = SlotOf(other, 520);
        ASSERT_NE(zone, 0);
        EXPECT_EQ(Owned(other, MonsterAt(other, zone)), 1);
        EXPECT_FALSE(TakenUntilEndOfTurn(MonsterAt(other, zone).Id)) << "its mark outlives it";
        // Back with its owner, the monster stays there as the next turns end.
        ui.Boxes.clear();
        EndWholeTurn(other);
        EndWholeTurn(row.holder);
        EXPECT_TRUE(ui.Boxes.empty());
        EXPECT_EQ(SlotOf(other, 520), zone);
    }
}

// The holder's turn end ends only the marks of the monsters it held: a monster the other side
// took in the same turn keeps its mark until the other side's turn ends.
TEST_F(TakenUntilEndTest, TheHoldersTurnEndLeavesTheOtherSidesTakeMarked) {
    DefinePlain(521);
    DefinePlain(522);
    PutMonster(kPlayer, 1, 521, {.owned = -1});
    PutMonster(kOpponent, 1, 522, {.owned = -1});
    const int players = MonsterAt(kPlayer, 1).Id;
    const int computers = MonsterAt(kOpponent, 1).Id;
    EndWholeTurn(kPlayer);
    EXPECT_EQ(SlotOf(kOpponent, 521), 2);
    EXPECT_FALSE(TakenUntilEndOfTurn(players));
    EXPECT_EQ(MonsterAt(kOpponent, 1).Id, computers);
    EXPECT_TRUE(TakenUntilEndOfTurn(computers));
    EndWholeTurn(kOpponent);
    EXPECT_EQ(SlotOf(kPlayer, 522), 1);
    EXPECT_EQ(SlotOf(kOpponent, 521), 2) << "the player's own monster went back again";
}

}  // namespace
}  // namespace vantor::testing
