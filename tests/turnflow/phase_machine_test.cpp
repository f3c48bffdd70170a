// The player's phase machine: the captions of every phase, the refusals of the play commands,
// the skipped Battle Phases and the attack bonus of the effect-990 mark.
#include "board/windows/battle_form.h"
#include "duel/turn_flow.h"
#include "turnflow/turnflow_fixture.h"

namespace vantor::testing {
namespace {

using PhaseMachineTest = TurnFlowTest;

// The rows depend on their order: 0 and 7 expect the captions that phase 6 wrote just before them,
// which shows that ShowPhase leaves all three texts alone for values outside 1 to 6.
TEST_F(PhaseMachineTest, EachPhaseWritesTheLogTheLabelAndTheDoneCaption) {
    struct Row {
        int phase;
        const char *log, *panel, *done;
    };
    const Row rows[] = {
        {1, "Draw Phase", "Draw Phase", "Go to Standby Phase"},
        {2, "Standby Phase", "Standby Phase", "Go to Main Phase"},
        {3, "Main Phase 1", "Main Phase", "Go to Battle Phase"},
        {4, "Battle Phase", "Battle Phase", "Go to Main Phase"},
        {5, "Main Phase 2", "Main Phase", "Go to End Phase"},
        {6, "End Phase", "End Phase", "End Your Turn"},
        {0, "End Phase", "End Phase", "End Your Turn"},  // any other value changes nothing
        {7, "End Phase", "End Phase", "End Your Turn"},
    };
    BattleForm& board = FormOf<BattleForm>();
    // Loaded once outside the loop, so the captions carry over from row to row.
    board.Load();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.phase);
        d.Phase = r.phase;
        ShowPhase();
        EXPECT_EQ(board.DialogueBox.Text, r.log);
        EXPECT_EQ(board.CurrentPhasePanel.Caption, r.panel);
        EXPECT_EQ(board.DoneButton.Caption, r.done);
    }
}

// The code is the index into texts. Codes 0 and 5 have no message of their own, yet a box still
// opens, with empty text and the usual title.
TEST_F(PhaseMachineTest, TheRefusalsOfThePlayCommands) {
    const char* const texts[] = {
        "",
        "You already played a Monster this turn.",
        "You already have five Monsters in play.",
        "You already have five Magic/Traps in play.",
        "You can only play cards during the main phase.",
        "",
    };
    for (int code = 0; code <= 5; ++code) {
        ui.ClearRecords();
        ShowCantPlayMessage(code);
        // A fatal check, because the next lines read Boxes[0].
        ASSERT_EQ(ui.Boxes.size(), 1u);
        EXPECT_EQ(ui.Boxes[0].Text, texts[code]) << code;
        EXPECT_EQ(ui.Boxes[0].Title, "Can't");
    }
}

// Two skips are used up one per turn: leaving phase 3 gives 5, 5 and then 4 once the counter has
// reached 0.
TEST_F(PhaseMachineTest, SkippedBattlePhasesLeadStraightToMainPhase2) {
    d.PlayerBattleSkips = 2;
    const int expected[] = {5, 5, 4};
    for (int turn = 0; turn < 3; ++turn) {
        d.Phase = 3;
        AdvancePhase();
        EXPECT_EQ(d.Phase, expected[turn]) << turn;
    }
    EXPECT_EQ(d.PlayerBattleSkips, 0);
}

// The bonus is 1000 + 1500 = 2500. The guard's 3000 stays out because its Position is 1, and the
// marked monster has no attack of its own here.
TEST_F(PhaseMachineTest, TheMarkedMonsterGainsTheAttackOfTheOtherAttackers) {
    Define(41, "Marked");
    Define(42, "Ally A");
    Define(43, "Ally B");
    Define(44, "Guard");
    MonsterSlot& marked = PutMonster(1, 1, 41);
    marked.EffectArmed = -1;
    PutMonster(1, 2, 42).BaseAttack = 1000;
    PutMonster(1, 4, 43).BaseAttack = 1500;
    MonsterSlot& guard = PutMonster(1, 5, 44);
    guard.BaseAttack = 3000;
    guard.Position = 1;
    // PutMonster leaves both attack values at their defaults, so the current one is brought level
    // with the base set above.
    for (int s = 1; s <= 5; ++s) d.PlayerMonsters[s].CurrentAttack = d.PlayerMonsters[s].BaseAttack;
    d.Phase = 3;
    AdvancePhase();
    EXPECT_EQ(d.Phase, 4);
    EXPECT_EQ(d.PlayerMonsters[1].TurnAttackBonus, 2500);
    EXPECT_EQ(d.BattleFlag, 1);
}

// With TurnSide 2 the call must return before it touches the phase, the side or the screen.
TEST_F(PhaseMachineTest, DoneOutsideThePlayersTurnChangesNothing) {
    d.Phase = 0;
    d.TurnSide = 2;
    AdvancePhase();
    EXPECT_EQ(d.Phase, 0);
    EXPECT_EQ(d.TurnSide, 2);
    EXPECT_TRUE(ui.Boxes.empty());
}

}  // namespace
}  // namespace vantor::testing
