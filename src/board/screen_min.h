#pragma once
namespace vantor {

// Writes both Life Point totals into their panels.
void ShowLifePoints();
// Redraws both sides' monster pictures and ATK/DEF panels.
void RefreshMonsterZones();
// Shows the top card of the side's Cemetery in its pile picture.
void ShowCemeteryTop(int side);

}  // namespace vantor
