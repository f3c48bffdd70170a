// The road out of a decided area duel: what the area window shows and which unlock flags a win
// earns.
#include "duel/turn/turn_flow.h"
#include "duel/turn/turnflow_fixture.h"
#include "world/area_form.h"

namespace vantor::testing {
namespace {

class AfterDuelTest : public TurnFlowTest {
protected:
    void SetUp() override {
        g.world.DuelStake = 30;
        for (int i = 1; i <= 5; ++i) {
            g.world.WinLines[i] = "Won" + std::to_string(i);
            g.world.LoseLines[i] = "Lost" + std::to_string(i);
        }
    }
};

struct AreaCase {
    int result;
    int area;          // 1 Stage 1, 8 the Side Battle
    const char* text;  // the dialogue box afterwards
    int state;
};

// Until the click on the box every button is locked, whatever the result; after a loss or draw
// the click gives the walk back (in the Side Battle only "To Map").
TEST_F(AfterDuelTest, TheAreaWindowAfterEachResult) {
    const AreaCase cases[] = {
        {1, 1, "Won1 Won2 Won3 Won4 Won5 ", 3},      {2, 1, "Lost1 Lost2 Lost3 Lost4 Lost5 ", 4},
        {3, 1, "Lost1 Lost2 Lost3 Lost4 Lost5 ", 4}, {1, 8, "Won1 Won2 Won3 Won4 Won5 ", 3},
        {2, 8, "Lost1 Lost2 Lost3 Lost4 Lost5 ", 4}, {3, 8, "Lost1 Lost2 Lost3 Lost4 Lost5 ", 4},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE("result " + std::to_string(c.result) + " area " + std::to_string(c.area));
        g.world.CurrentArea = c.area;
        AreaForm& area = FormOf<AreaForm>();
        area.Load();
        // the area's own scene loaded its duelist's lines; these stand in for them
        for (int i = 1; i <= 5; ++i) {
            g.world.WinLines[i] = "Won" + std::to_string(i);
            g.world.LoseLines[i] = "Lost" + std::to_string(i);
        }
        area.DialogueBox.Caption = "greeting";
        for (auto* b : {&area.YesButton, &area.NoButton, &area.MiscButton, &area.LeftButton,
                        &area.RightButton})
            b->Enabled = true;
        d.DuelResult = c.result;
        FinishDuel();
        EXPECT_EQ(area.DialogueBox.Caption, c.text);
        EXPECT_FALSE(area.YesButton.Enabled);
        EXPECT_FALSE(area.NoButton.Enabled);
        EXPECT_FALSE(area.MiscButton.Enabled);
        EXPECT_FALSE(area.LeftButton.Enabled);
        EXPECT_FALSE(area.RightButton.Enabled);
        EXPECT_EQ(area.YesButton.Caption, "Walk Around");
        EXPECT_EQ(area.NoButton.Caption, "To Map");
        EXPECT_EQ(area.MiscButton.Caption, "");
        EXPECT_EQ(g.world.AreaDialogueState, c.state);
        EXPECT_EQ(d.DuelResult, 0);
        if (c.state == 4) {
            ui.Click(area.DialogueBox);
            const bool walk = c.area != 8;
            EXPECT_EQ(area.YesButton.Enabled, walk);
            EXPECT_TRUE(area.NoButton.Enabled);
            EXPECT_FALSE(area.MiscButton.Enabled);
            EXPECT_EQ(area.LeftButton.Enabled, walk);
            EXPECT_EQ(area.RightButton.Enabled, walk);
            EXPECT_EQ(g.world.AreaDialogueState, 0);
        }
        area.Unload();
    }
}

struct UnlockCase {
    const char* name;
    int opponent;
    int finished;    // ProgressFlags(1) before the win
    int flag6;       // ProgressFlags(6) before the win
    int wins15to19;  // OppWins of opponents 15-19
    int wins32, wins2, wins33;
    int flag6After, flag7After, flag8After;
};

TEST_F(AfterDuelTest, LateUnlockFlagsFollowEachOther) {
    const UnlockCase cases[] = {
        {"flag 7 needs flag 6", 32, 1, 0, 0, 20, 40, 40, 0, 0, 0},
        {"flag 7 after flag 6", 32, 1, 1, 20, 20, 40, 40, 1, 1, 1},
        {"flag 6 earned by the same win", 15, 1, 0, 20, 20, 0, 0, 1, 0, 0},
        {"flag 7 needs the game finished", 32, 0, 1, 20, 20, 40, 40, 1, 0, 0},
        {"flag 7 needs 15 wins", 32, 1, 1, 20, 13, 40, 40, 1, 0, 0},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        g.profile = PlayerProfile{};
        g.profile.OppWins.Fill(0);
        g.profile.ProgressFlags[1] = c.finished;
        g.profile.ProgressFlags[6] = c.flag6;
        for (int o = 15; o <= 19; ++o) g.profile.OppWins[o] = c.wins15to19;
        g.profile.OppWins[32] = c.wins32;
        g.profile.OppWins[2] = c.wins2;
        g.profile.OppWins[33] = c.wins33;
        // The win itself adds one to its opponent's count.
        g.profile.OppWins[c.opponent] -= 1;
        g.world.CurrentOpponent = c.opponent;
        d.DuelResult = kDuelWon;
        FinishDuel();
        EXPECT_EQ(g.profile.ProgressFlags[6], c.flag6After);
        EXPECT_EQ(g.profile.ProgressFlags[7], c.flag7After);
        EXPECT_EQ(g.profile.ProgressFlags[8], c.flag8After);
    }
}

}  // namespace
}  // namespace vantor::testing
