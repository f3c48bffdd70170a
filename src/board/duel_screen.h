#pragma once
// The duel screen's services that the board routines call.
namespace vantor {

// Shows a card in the card window (-1 a face-down card); 0 closes the window.
void ShowCard(int card);
// Redraws the duel screen; a flag of 1 redraws that zone row.
void RefreshBoard(int redrawMonsters, int redrawMagicTraps);

}  // namespace vantor
