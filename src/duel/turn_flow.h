#pragma once
// Turn flow services used by the board routines: drawing, the shown hand card, the duel-end
// checks, the beginning of a turn and the refusals of the play commands.
namespace vantor {

void DrawCards(int side, int count);
void ShowHandCard(int card);
void CheckOmbrakWin(int side);
void CheckDuelOver();
void BeginTurn(int side);
void ShowCantPlayMessage(int code);

}  // namespace vantor
