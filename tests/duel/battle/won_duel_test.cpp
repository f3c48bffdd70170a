// A whole duel on the real duel board won by the player's attacks: the player summons a monster
// each turn and sends every monster straight at an empty field until the computer's Life Points
// are gone; the board closes and the stake is paid once.
#include <string>
#include <vector>

#include "board/windows/battle_form.h"
#include "duel/turn/turnflow_fixture.h"
#include "world/area_form.h"

namespace vantor::testing {
namespace {

constexpr int kStriker = 62;  // a Normal Monster of Level 4, 3000 ATK
constexpr int kBlank = 61;    // a Magic card that does nothing: the computer never fights

class WonDuelTest : public TurnFlowTest {
protected:
    void SetUp() override {
        DefineCard(kBlank, "Blank", kClassMagic);
        DefineCard(kStriker, "Striker").Attack = 3000;
        for (int i = 1; i <= 40; ++i) {
            d.PlayerDuelDeck[i] = kStriker;
            d.OppDuelDeck[i] = kBlank;
        }
        g.screen.FirstMover = 1;
        g.world.DuelStake = 25;
    }

    BattleForm& board() { return FormOf<BattleForm>(); }
    // Done until the Done button reads `caption` (the phase before the one it names).
    void DoneUntil(const std::string& caption) {
        for (int i = 0; i < 6 && board().Loaded() && board().DoneButton.Caption != caption; ++i)
            ui.Click(board().DoneButton);
    }
};

TEST_F(WonDuelTest, ThePlayersAttacksBringTheComputerToZeroAndTheStakeIsPaidOnce) {
    board().Show();
    int turns = 0;
    int attacks = 0;
    while (board().Loaded() && turns < 10) {
        ++turns;
        ASSERT_EQ(d.TurnSide, 1);
        DoneUntil("Go to Battle Phase");  // the Main Phase
        ASSERT_EQ(d.Phase, 3);
        ui.Click(board().PlayButton);
        DoneUntil("Go to Main Phase");  // the Battle Phase
        ASSERT_EQ(d.Phase, 4);
        for (int zone = 0; zone < 5 && board().Loaded(); ++zone) {
            if (d.PlayerMonsters[zone + 1].CardNumber == 0) continue;
            const int lp = d.OppLP;
            ui.MouseDown(board().YourMonPic[zone], platform::kLeftButton);
            if (turns == 1) {
                EXPECT_EQ(d.OppLP, lp) << "the first player does not attack in the first turn";
                continue;
            }
            ++attacks;
            EXPECT_EQ(d.OppLP, lp - 3000);
        }
        if (!board().Loaded()) break;
        DoneUntil("End Your Turn");
        ui.Click(board().DoneButton);  // the computer's turn runs inside this click
    }
    // Two monsters strike in the second turn, the first blow of the third ends the duel.
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(attacks, 3);
    EXPECT_EQ(d.PlayerLP, 8000);
    EXPECT_EQ(d.OppLP, -1000);
    const std::vector<std::string> strike = {
        "Your Striker attacks! | Attack", "Your Striker attacks your opponent directly! | Attack"};
    const std::vector<std::string> computersTurn = {"It's your opponent's turn. | End of Turn",
                                                    "End of your opponent's turn. | End of Turn",
                                                    "Your Turn. | Beginning of Turn"};
    std::vector<std::string> expected = {
        "The first player cannot attack during the first turn. | Can't"};
    expected.insert(expected.end(), computersTurn.begin(), computersTurn.end());
    expected.insert(expected.end(), strike.begin(), strike.end());
    expected.insert(expected.end(), strike.begin(), strike.end());
    expected.push_back(computersTurn[0]);
    expected.push_back("Your opponent discards this card. | Discard");  // its hand limit
    expected.insert(expected.end(), computersTurn.begin() + 1, computersTurn.end());
    expected.insert(expected.end(), strike.begin(), strike.end());
    expected.push_back("You have won the duel! | End");
    expected.push_back("You've gained 25 Duel Points! | Duel Points");
    EXPECT_EQ(TakeBoxes(), expected);
    EXPECT_FALSE(board().Loaded());
    EXPECT_TRUE(FormOf<AreaForm>().Visible());
    EXPECT_EQ(g.profile.DuelPoints, 25);
    EXPECT_EQ(g.profile.TotalDuelPoints, 25);
    EXPECT_EQ(g.profile.WinCount, 1);
    EXPECT_EQ(g.profile.LossCount, 0);
    EXPECT_EQ(g.profile.OppWins[5], 1);
}

}  // namespace
}  // namespace vantor::testing
