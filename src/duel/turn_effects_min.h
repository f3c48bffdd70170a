#pragma once
// Simple forms of the end of a turn and the Standby Phase (turn_effects_min.cpp), until the
// turn effects are built in full.
namespace vantor {

// Closes the turn of the side (1 the player, 2 the computer opponent).
void EndTurn(int side);
// The side's Standby Phase effects.
void StandbyEffects(int side);
// The field-condition upkeep that every redraw runs.
void CheckFieldConditions();
// The pop-up menu's Change Mode on the player's monster in the slot.
void ChangePlayerMonsterMode(int slot);

}  // namespace vantor
