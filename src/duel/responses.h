#pragma once
// Responses, damage, destruction and the ways onto the Cemetery and the Removed pile.
namespace vantor {

void SendToCemetery(int side, int card);
void DestroyMonster(int side, int slot, int byBattle);
void DestroyMagicTrap(int side, int slot);
void DestroyEquippedCards(int side, int slot);
void DestroyAttachedMonsters(int side, int slot);
void RemoveMonsterFromGame(int side, int slot);
void InflictDamage(int side, int amount, int kind, int unpreventable, int sourceSide);
void CheckTrapResponse(int responder, int kind, int summonKind);
void TriggerSetCards(int side, int effectCode, int value, int situation);
void RecalculateMonsterStats();

}  // namespace vantor
