#pragma once
// The Standby Phase and the end of a turn: countdowns, delayed returns, upkeep costs, the
// end-of-turn activations of Set cards, the field-condition upkeep and the player's position
// changes.
namespace vantor {

// Closes the turn of side 1 (the player) or 2 (the computer opponent).
void EndTurn(int side);
// The Magic/Trap cards that act at the end of a turn; the last stage of EndTurn.
void EndTurnActivations(int side);
// Everything that happens at one side's Standby Phase; may run itself again.
void StandbyEffects(int side);
// The board's standing conditions; RefreshBoard runs it under its re-entry guard.
void CheckFieldConditions();
// Change Mode on the player's monster in zone slot 1-5.
void ChangePlayerMonsterMode(int slot);

}  // namespace vantor
