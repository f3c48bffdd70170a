#pragma once
// Least forms of the turn-flow services and the duel board's closing, until they land.
#include "board/screen_min.h"
#include "duel/turn_flow.h"

namespace vantor {

void FinishDuel();
void CheckBoardWin(int side);
// Hides and unloads the duel board window (its unload resets the board).
void HideAndUnloadBattleForm();
// The developer result windows, shown modally: WinForm (won) or LoseForm.
void ShowDeveloperResultWindow(bool won);

}  // namespace vantor
