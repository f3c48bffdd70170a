#pragma once
// Summoning services used by the board routines.
namespace vantor {

void PlaceMonster(int side, int card, int position, int faceDown, int ownerFlag, int notCounted,
                  int summonKind);
bool CanActivateCard(int side, int cardClass, int mtSlot);

}  // namespace vantor
