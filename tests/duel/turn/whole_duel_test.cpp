// A whole duel on the real duel board: the player clicks Done through every phase, the
// opponent's turns run inside the click, and the duel ends by deck-out.
#include "board/queries.h"
#include "board/windows/battle_form.h"
#include "board/windows/duel_side_forms.h"
#include "board/windows/reward_forms.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn/turnflow_fixture.h"
#include "effects/play/pick_windows.h"
#include "world/area_form.h"

namespace vantor::testing {
namespace {

class WholeDuelTest : public TurnFlowTest {
protected:
    void SetUp() override {
        // The computer holds only a Magic card that does nothing, so that it never attacks and
        // the duel runs to the deck-out.
        DefineCard(61, "Blank", kClassMagic);
        for (int i = 1; i <= 40; ++i) {
            d.PlayerDuelDeck[i] = 12 + (i - 1) % 40;  // cards 12-51: no instant-win piece
            d.OppDuelDeck[i] = 61;
        }
        g.screen.FirstMover = 1;
        g.world.DuelStake = 25;
        // The hand limit: always discard the first card shown.
        ui.OnModal("DiscardForm", [this](platform::Form& f) {
            EXPECT_GT(d.PlayerHandCount, 6);
            platform::ui().Activate(f);
            auto& form = static_cast<DiscardForm&>(f);
            form.Command3D3_Click();
        });
    }
};

TEST_F(WholeDuelTest, PlayerClicksDoneUntilTheDeckRunsOutAndLoses) {
    BattleForm& board = FormOf<BattleForm>();
    board.Show();
    ASSERT_EQ(d.PlayerHandCount, 6);
    ASSERT_EQ(d.PlayerDeckCount, 34);

    // A set card that answers the opponent's draws: its question comes up inside the
    // opponent's turn, where the player's buttons must be disabled.
    DefineCard(60, "Draw Cutter", kClassTrap, 335_fx);
    PutMagicTrap(1, 1, 60, {.faceDown = 1, .turnsInPlay = 0});
    int asked = 0;
    bool buttonsWereEnabled = false;
    ui.SetBoxPolicy([&](const platform::MessageBoxRecord& box) -> std::optional<int> {
        if (box.Text != "You have a Draw Cutter placed.  Would you like to activate it now?")
            return std::nullopt;
        ++asked;
        buttonsWereEnabled = buttonsWereEnabled || board.DoneButton.Enabled ||
                             board.PlayButton.Enabled || board.PlayButton2.Enabled;
        return platform::vbNo;
    });

    const char* captions[] = {"Go to Main Phase", "Go to Battle Phase", "Go to Main Phase",
                              "Go to End Phase", "End Your Turn"};
    int turns = 0;
    while (board.Loaded() && turns < 60) {
        ASSERT_EQ(d.Phase, 1);
        ASSERT_EQ(d.TurnSide, 1);
        ASSERT_EQ(board.DoneButton.Caption, "Go to Standby Phase");
        for (const char* caption : captions) {
            ui.Click(board.DoneButton);
            ASSERT_EQ(board.DoneButton.Caption, caption);
        }
        ui.Click(board.DoneButton);  // the opponent's whole turn runs inside this click
        ++turns;
        if (board.Loaded()) {
            EXPECT_EQ(d.PlayerHandCount, 7) << "six after the hand limit, then the new draw";
            EXPECT_TRUE(board.DoneButton.Enabled);
        }
    }
    EXPECT_EQ(turns, 35);
    EXPECT_EQ(asked, 35);
    EXPECT_FALSE(buttonsWereEnabled);
    EXPECT_EQ(CountBoxes("It's your opponent's turn."), 35);
    EXPECT_EQ(CountBoxes("Your Turn."), 35);
    EXPECT_EQ(CountBoxes("You have lost the duel!"), 1);
    EXPECT_EQ(ui.LastBox()->Text, "You've gained 12 Duel Points!");  // half of 25, to even
    EXPECT_FALSE(board.Loaded());
    EXPECT_TRUE(FormOf<AreaForm>().Visible());
    EXPECT_EQ(g.profile.DuelPoints, 12);
    EXPECT_EQ(g.profile.TotalDuelPoints, 12);
    EXPECT_EQ(g.profile.LossCount, 1);
    EXPECT_EQ(g.profile.WinCount, 0);
    EXPECT_EQ(g.profile.OppLosses[5], 1);
    EXPECT_EQ(g.world.AreaDialogueState, 4);
    EXPECT_EQ(d.DuelResult, 0);
}

}  // namespace
}  // namespace vantor::testing
