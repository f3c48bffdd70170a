#pragma once
// The battle rules other subsystems ask about. Those not built yet are in least_forms.cpp.
namespace vantor {

// Whether the side's monster in slot would lose its zone in battle against otherSlot (0 asks
// for a prediction only).
bool ResolveBattleDestruction(int side, int slot, int otherSlot);
// Whether the side's monster in slot deals piercing damage.
bool HasPiercing(int side, int slot);
// One attack of the computer's monster, from its declaration to its result; direct 1 attacks
// the player, else the player's monster in targetSlot.
void OpponentMonsterAttack(int attackerSlot, int targetSlot, int direct);
// Whether the side's monster in slot may attack now.
bool CanAttack(int side, int slot);
// Whether the side's monster in slot may be chosen as an attack target.
bool CanBeAttacked(int side, int slot);
// The monster's attack cost: pay false only asks whether it can be paid.
bool PayAttackCost(int side, int slot, bool pay);

}  // namespace vantor
