#pragma once
// Cards leaving the field for a pile chosen by an effect, and position changes. A card goes
// to its owner's pile; the zone is emptied on the side where it stood.
#include "state/sides.h"

namespace vantor {

constexpr int kCauseSacrifice = 1;

void SendMonsterToCemetery(Side side, int slot);
void DestroyMonsterByEffect(Side side, int slot, int cause);
void ReturnMonsterToDeck(Side side, int slot, int toTop);
void ReturnMonsterToFusionDeck(Side side, int slot, Side ownerSide);
void SetMonsterPosition(Side side, int slot, int position, int changed);
// Slot 7 sends the field card to its owner's Cemetery.
void SendMagicTrapToCemetery(Side side, int slot);
void ReturnMagicTrapToDeckTop(Side side, int slot);
void ReturnMagicTrapToDeckBottom(Side side, int slot);
void RemoveMagicTrapFromGame(Side side, int slot);
// Set effect-1327 traps of the side answer a monster whose name holds their keyword leaving.
void NameKeywordTrapTrigger(Side side, int departingCard);

}  // namespace vantor
