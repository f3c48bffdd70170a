// The player's phase machine and Draw Phase: the captions of every phase, the refusals of the
// play commands, skipped Battle Phases, the effect-990 attack bonus and the draw count.
#include "board/windows/battle_form.h"
#include "cards/effect_codes.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn/turnflow_fixture.h"

namespace vantor::testing {
namespace {

using PhaseMachineTest = TurnFlowTest;

TEST_F(PhaseMachineTest, EachPhaseWritesTheLogTheLabelAndTheDoneCaption) {
    struct Row {
        int phase;
        const char *log, *panel, *done;
    };
    // The order matters: rows 0 and 7 expect the texts that row 6 left on the board, so they must
    // come after it.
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

TEST_F(PhaseMachineTest, TheRefusalsOfThePlayCommands) {
    const char* const texts[] = {
        "",
        "You already played a Monster this turn.",
        "You already have five Monsters in play.",
        "You already have five Magic/Traps in play.",
        "You can only play cards during the main phase.",
        "",
    };
    // The code is the index into texts. Codes 0 and 5 must open a box as well, and clearing the
    // records each time keeps the current box at index 0.
    for (int code = 0; code <= 5; ++code) {
        ui.ClearRecords();
        ShowCantPlayMessage(code);
        ASSERT_EQ(ui.Boxes.size(), 1u);
        EXPECT_EQ(ui.Boxes[0].Text, texts[code]) << code;
        EXPECT_EQ(ui.Boxes[0].Title, "Can't");
    }
}

TEST_F(PhaseMachineTest, SkippedBattlePhasesLeadStraightToMainPhase2) {
    d.PlayerBattleSkips = 2;
    // One skip is used up on each way out of Main Phase 1: 2 to 1, 1 to 0, and the third turn
    // finds none left and reaches phase 4.
    const int expected[] = {5, 5, 4};
    for (int turn = 0; turn < 3; ++turn) {
        d.Phase = Phase::Main1;
        AdvancePhase();
        EXPECT_EQ(d.Phase, expected[turn]) << turn;
    }
    EXPECT_EQ(d.PlayerBattleSkips, 0);
}

TEST_F(PhaseMachineTest, TheMarkedMonsterGainsTheAttackOfTheOtherAttackers) {
    DefineCard(41, "Marked");
    DefineCard(42, "Ally A");
    DefineCard(43, "Ally B");
    DefineCard(44, "Guard");
    MonsterSlot& marked = PutMonster(1, 1, 41);
    // Card 41 has no effect code, so this flag on the slot is what marks the monster.
    marked.EffectArmed = -1;
    PutMonster(1, 2, 42).BaseAttack = 1000;
    PutMonster(1, 4, 43).BaseAttack = 1500;
    MonsterSlot& guard = PutMonster(1, 5, 44);
    guard.BaseAttack = 3000;
    guard.Position = 1;
    // BaseAttack was changed after the monsters were placed, so CurrentAttack is brought in line
    // before the phase moves on.
    for (int s = 1; s <= 5; ++s) d.PlayerMonsters[s].CurrentAttack = d.PlayerMonsters[s].BaseAttack;
    d.Phase = Phase::Main1;
    AdvancePhase();
    EXPECT_EQ(d.Phase, 4);
    // 1000 + 1500 from slots 2 and 4; the guard's 3000 is left out because Position 1 is defence.
    EXPECT_EQ(d.PlayerMonsters[1].TurnAttackBonus, 2500);
    EXPECT_EQ(d.BattleFlag, 1);
}

TEST_F(PhaseMachineTest, DoneOutsideThePlayersTurnChangesNothing) {
    d.Phase = Phase::None;
    d.TurnSide = 2;
    AdvancePhase();
    EXPECT_EQ(d.Phase, 0);
    EXPECT_EQ(d.TurnSide, 2);
    EXPECT_TRUE(ui.Boxes.empty());
}

}  // namespace
}  // namespace vantor::testing

namespace vantor::testing {
namespace {

class DrawPhaseTest : public TurnFlowTest {
protected:
    void SetUp() override { SetPile(DeckPile(1), Cards(30, 10)); }
};

TEST_F(DrawPhaseTest, TheDrawCountOfTheDrawPhase) {
    struct Case {
        const char* name;
        int handSize;
        int counterParam1;  // effect 1122: extra draws when the hand holds this many; 0 none
        int extraFaceUp;    // face-up effect-126 cards
        int extraFaceDown;  // face-down effect-126 cards (no extra draw)
        int drawn;
    };
    const Case cases[] = {
        {"plain", 2, 0, 0, 0, 1},
        {"hand matches 1122", 2, 2, 0, 0, 3},
        {"hand does not match 1122", 3, 2, 0, 0, 1},
        {"two face-up 126", 0, 0, 2, 0, 3},
        {"face-down 126 adds nothing", 0, 0, 1, 1, 2},
    };
    DefineCard(44, "Counter", kClassMonster, 1122_fx);
    DefineCard(45, "Extra", kClassMagic, 126_fx);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes hand, field and phase between cases, and with them the pile from SetUp, which is
        // why the deck is laid again. The card definitions live outside d and survive.
        d = DuelState{};
        SetPile(DeckPile(1), Cards(30, 10));
        SetPile(HandPile(1), Cards(20, c.handSize));
        if (c.counterParam1 > 0) {
            MonsterSlot& m = PutMonster(1, 1, 44);
            m.Param1 = c.counterParam1;
            // Param2 is the number of extra cards: a hand of 2 matches Param1 before the normal
            // draw, giving 1 + 2 = 3. A hand of 3 does not match and gets 1.
            m.Param2 = 2;
        }
        int z = 1;
        for (int i = 0; i < c.extraFaceUp; ++i) PutMagicTrap(1, z++, 45, {.turnsInPlay = 0});
        for (int i = 0; i < c.extraFaceDown; ++i)
            PutMagicTrap(1, z++, 45, {.faceDown = 1, .turnsInPlay = 0});
        d.CurrentIndex = 1;
        PlayerDrawPhase();
        EXPECT_EQ(d.PlayerHandCount, c.handSize + c.drawn);
        EXPECT_EQ(d.Phase, 1);
    }
}

TEST_F(DrawPhaseTest, TwoDrawBlockersSkipOneDrawPhaseAndEachCountsAUse) {
    DefineCard(46, "Blocker", kClassMonster, 926_fx);
    for (int s = 1; s <= 2; ++s) PutMonster(2, s, 46).Param1 = 2;
    PlayerDrawPhase();
    EXPECT_EQ(d.PlayerHandCount, 0);
    // Two blockers do not store up a second skip: nothing is left over for the next turn, though
    // each one's Param2 goes up.
    EXPECT_EQ(d.PlayerSkipDraws, 0);
    EXPECT_EQ(d.Phase, 2) << "the turn goes on in the Standby Phase";
    EXPECT_EQ(d.OppMonsters[1].Param2, 1);
    EXPECT_EQ(d.OppMonsters[2].Param2, 1);
    EXPECT_TRUE(ui.Boxes.empty()) << "no message tells of the skip";
}

TEST_F(DrawPhaseTest, TheRepeatCardInTheHandNeedsAnotherCardToPayWith) {
    DefineCard(47, "Again", kClassMagic, 710_fx).Param1 = 1;
    d.CurrentIndex = 1;
    SetPile(DeckPile(1), {47, 30, 31});
    PlayerDrawPhase();
    EXPECT_EQ(CountBoxes("Would you like to activate this card?"), 0) << "one card in hand";
    d.Phase = Phase::None;
    // Queued after the first call, since that one must not ask: it leaves card 47 alone in the
    // hand. The second draws card 30, and the No keeps both.
    ui.QueueAnswer(platform::vbNo);
    PlayerDrawPhase();
    EXPECT_EQ(d.PlayerHandCount, 2);
    EXPECT_EQ(CountBoxes("Would you like to activate this card?"), 1) << "two cards in hand";
}

}  // namespace
}  // namespace vantor::testing
