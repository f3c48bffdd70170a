#pragma once
// Turn-flow services the duel board calls beyond those of duel/turn_flow.h. Simple forms until
// the turn flow is built in full (turn_flow_min.cpp).
namespace vantor {

// One step of the player's phase walk: the Done button.
void AdvancePhase();
// Writes the phase into the duel log, the phase label and the Done button's caption.
void ShowPhase();
void EndTurn(int side);
// The player's Draw Phase as the opponent hands the turn over.
void PlayerDrawPhase();
// The field-condition upkeep that every redraw runs.
void CheckFieldConditions();
// Books a finished duel and leaves the duel board.
void FinishDuel();
// The pop-up menu's Change Mode on the player's monster in the slot.
void ChangePlayerMonsterMode(int slot);

}  // namespace vantor
