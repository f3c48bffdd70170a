// Least forms of the after-duel routine, the board win and the closing of the duel board.
#include "duel/turnflow_min.h"

#include "app/game.h"
#include "board/zones.h"

namespace vantor {

void FinishDuel() {}

// A face-up 327 counts once however many there are, and each 328 card with Param1 from 1 to 4 adds
// one. A 327 with three such cards gives 4 and no win; with four it gives 5.
void CheckBoardWin(int side) {
    if (!IsSide(side)) return;
    int count = 0;
    for (int k = 1; k <= 5; ++k) {
        const MagicTrapSlot& z = MagicTrapAt(side, k);
        if (z.CardNumber > 0 && z.EffectCode == 327 && z.FaceDown == 0) {
            count = 1;
            break;
        }
    }
    for (int j = 1; j <= 4; ++j)
        for (int k = 1; k <= 5; ++k) {
            const MagicTrapSlot& z = MagicTrapAt(side, k);
            if (z.CardNumber > 0 && z.EffectCode == 328 && z.Param1 == j) ++count;
        }
    if (count != 5) return;
    DuelState& d = game().duel;
    // The board closes before the result is written, so a reset on unload cannot overwrite
    // DuelResult.
    HideAndUnloadBattleForm();
    d.OppPhase = 0;
    d.DuelResult = side == 1 ? 1 : 2;
    if (game().settings.DebugMode == 1)
        ShowDeveloperResultWindow(side == 1);
    else
        FinishDuel();
}

void HideAndUnloadBattleForm() {}

void ShowDeveloperResultWindow(bool won) {}

}  // namespace vantor
