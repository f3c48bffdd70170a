#pragma once
// The battle rules other subsystems ask about. Those not built yet are in least_forms.cpp.
namespace vantor {

// Whether the side's monster in slot would lose its zone in battle against otherSlot (0 asks
// for a prediction only).
bool ResolveBattleDestruction(int side, int slot, int otherSlot);
// Whether the side's monster in slot deals piercing damage.
bool HasPiercing(int side, int slot);

}  // namespace vantor
