// The simple form of the turn flow the duel board calls: the phase walk without the effects
// that belong to its steps (Standby effects, Cemetery offers, skipped phases, the hand limit,
// extra turns) and a Draw Phase of one plain draw. The display routines ShowPhase and
// ShowHandCard are complete.
#include "duel/turn_flow_min.h"

#include <string>

#include "app/game.h"
#include "board/predicates.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "board/zones.h"
#include "duel/turn_flow.h"
#include "opponent/opponent_turn_min.h"
#include "platform/ui.h"

namespace vantor {

namespace {

BattleForm& Board() {
    auto& board = FormOf<BattleForm>();
    board.Load();
    return board;
}

// Drops a declared attack and an armed effect, so that a click awaited in one phase cannot
// complete in the next.
void ClearTurnMarks() {
    auto& d = game().duel;
    d.AttackDeclared = 0;
    d.PendingEffect.ArmedCode = 0;
}

}  // namespace

// Reads Phase, so callers set it first. Outside 1-6, as during the hand-over at Phase 0, the old
// texts stay.
void ShowPhase() {
    struct PhaseText {
        const char* log;
        const char* panel;
        const char* done;
    };
    // Row 0 is a filler that lets the phase number index the table directly.
    static const PhaseText kTexts[7] = {
        {"", "", ""},
        {"Draw Phase", "Draw Phase", "Go to Standby Phase"},
        {"Standby Phase", "Standby Phase", "Go to Main Phase"},
        {"Main Phase 1", "Main Phase", "Go to Battle Phase"},
        {"Battle Phase", "Battle Phase", "Go to Main Phase"},
        {"Main Phase 2", "Main Phase", "Go to End Phase"},
        {"End Phase", "End Phase", "End Your Turn"},
    };
    const int phase = game().duel.Phase;
    if (phase < 1 || phase > 6) return;
    BattleForm& b = Board();
    b.DialogueBox.Text = kTexts[phase].log;
    b.CurrentPhasePanel.Caption = kTexts[phase].panel;
    b.DoneButton.Caption = kTexts[phase].done;
}

// With an empty hand the card argument is ignored and the card back is shown, while the name panel
// keeps its last caption. Once the duel is decided nothing is touched, the hand list included.
void ShowHandCard(int card) {
    const auto& d = game().duel;
    if (d.DuelResult != 0) return;
    BattleForm& b = Board();
    if (d.PlayerHandCount <= 0) {
        LoadPicture(b.PictureBox, CardPicFile("BACK.JPG"));
    } else {
        b.CardNamePanel.Caption = Card(card).Name;
        LoadPicture(b.PictureBox, CardPicFile(CardPictureFile(card)));
    }
    ShowHandList();
}

// Each call takes one step, 1 to 6; the step from 6 ends the player's turn and runs the opponent's
// whole turn before it returns.
void AdvancePhase() {
    auto& d = game().duel;
    BattleForm& b = Board();
    switch (d.Phase) {
        case 1:
            b.PlayButton.Enabled = true;
            b.PlayButton2.Enabled = true;
            ClearTurnMarks();
            d.Phase = 2;
            RefreshBoard(0, 0);
            ShowPhase();
            RefreshPlayButtons();
            break;
        case 2:
            ClearTurnMarks();
            d.Phase = 3;
            ShowPhase();
            RefreshPlayButtons();
            RefreshBoard(0, 0);
            break;
        case 3:
            // BattleFlag is raised here on the way into phase 4 and lowered on the way out;
            // BeginTurn clears it as well.
            d.BattleFlag = 1;
            ClearTurnMarks();
            d.FoundEffect = 0;
            // Here and in case 5 the play buttons are refreshed while Phase still has its old
            // value; the other steps refresh them after the change.
            RefreshPlayButtons();
            d.Phase = 4;
            ShowPhase();
            RefreshBoard(0, 0);
            break;
        case 4:
            d.BattleFlag = 0;
            ClearTurnMarks();
            d.Phase = 5;
            d.MustAttack = 0;
            ShowPhase();
            RefreshPlayButtons();
            RefreshBoard(0, 0);
            break;
        case 5:
            ClearTurnMarks();
            d.FoundEffect = 0;
            RefreshPlayButtons();
            d.Phase = 6;
            ShowPhase();
            RefreshBoard(0, 0);
            break;
        case 6:
            // A decided duel stops here: no turn is counted and the opponent does not play.
            if (d.DuelResult != 0) return;
            d.PlayerTurnCount += 1;
            ClearTurnMarks();
            // The player's turn is closed while Phase is still 6 and before TurnSide passes to 2.
            EndTurn(1);
            // Phase 0 also keeps the player's Change Mode from acting, since it needs phase 3 or
            // 5.
            d.Phase = 0;
            d.TurnSide = 2;
            platform::ui().MsgBox("It's your opponent's turn.", platform::vbOKOnly, "End of Turn");
            RefreshBoard(0, 0);
            // Must come before runOpponentTurn: it clears the Normal Summon marks and sets
            // ActingSide to 2.
            BeginTurn(2);
            ShowOppHandDebug();
            runOpponentTurn();
            // Shows the phase the opponent's turn left behind, which is the Draw Phase if
            // PlayerDrawPhase ran last.
            ShowPhase();
            ShowOppHandDebug();
            break;
        default:
            RefreshBoard(0, 0);
            break;
    }
}

// Phase is set before the draw because DrawCards redraws the board itself.
void PlayerDrawPhase() {
    auto& d = game().duel;
    d.Phase = 1;
    DrawCards(1, 1);
    // The draw can decide the duel, by too small a deck or by the five-card hand; the display
    // steps are then skipped.
    if (d.DuelResult != 0) return;
    ShowPhase();
    ShowHandCard(d.PlayerHand[d.CurrentIndex]);
    RefreshPlayButtons();
    RefreshBoard(0, 0);
}

}  // namespace vantor
