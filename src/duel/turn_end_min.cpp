// Simple forms of the turn's end and of the board's standing upkeep: a turn end that only ages
// the cards and clears the turn's marks, no field-condition upkeep, a duel end that only
// closes the board, and a position change without locks, answers or Reverse effects. They
// give way to the full turn-end and position-change routines.
#include "app/game.h"
#include "board/leave_field.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "board/zones.h"
#include "duel/turn_flow_min.h"
#include "platform/ui.h"

namespace vantor {

void EndTurn(int side) {
    if (!IsSide(side)) return;
    for (int n = 1; n <= 5; ++n) {
        MonsterSlot& m = MonsterAt(side, n);
        if (m.CardNumber > 0) m.TurnsInPlay += 1;
        m.AttackedThisTurn = 0;
        m.PositionChanged = 0;
        m.PlacedNormally = 0;
        m.EffectFlag = 0;
        for (int t = 1; t <= 5; ++t) m.AttackedTarget[t] = 0;
        MagicTrapSlot& z = MagicTrapAt(side, n);
        if (z.CardNumber > 0) z.TurnsInPlay += 1;
        z.PlacedThisTurn = 0;
    }
}

void CheckFieldConditions() {}

void FinishDuel() {
    platform::ui().StopMusic();
    auto& board = FormOf<BattleForm>();
    if (board.Loaded()) board.Unload();
}

void ChangePlayerMonsterMode(int slot) {
    auto& d = game().duel;
    if (slot < 1 || slot > 5) return;
    MonsterSlot& m = d.PlayerMonsters[slot];
    if (m.PlacedNormally == 1) return;
    if (m.CardNumber > 0 && (d.Phase == 3 || d.Phase == 5) && m.AttackedThisTurn == 0 &&
        m.PositionChanged == 0) {
        if (m.Position == 1) {
            m.FaceDown = 0;
            SetMonsterPosition(1, slot, 0, -1);
        } else {
            SetMonsterPosition(1, slot, 1, -1);
        }
    }
    RefreshBoard(1, 1);
}

}  // namespace vantor
