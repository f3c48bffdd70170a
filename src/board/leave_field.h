#pragma once
// Cards leaving the field for a pile chosen by an effect, and position changes. A card goes
// to its owner's pile; the zone is emptied on the side where it stood.
namespace vantor {

constexpr int kCauseSacrifice = 1;

void SendMonsterToCemetery(int side, int slot);
void DestroyMonsterByEffect(int side, int slot, int cause);
void ReturnMonsterToDeck(int side, int slot, int toTop);
void ReturnMonsterToFusionDeck(int side, int slot, int ownerSide);
void SetMonsterPosition(int side, int slot, int position, int changed);
// Slot 7 sends the field card to its owner's Cemetery.
void SendMagicTrapToCemetery(int side, int slot);
void ReturnMagicTrapToDeckTop(int side, int slot);
void ReturnMagicTrapToDeckBottom(int side, int slot);
void RemoveMagicTrapFromGame(int side, int slot);
// Set effect-1327 traps of the side answer a monster whose name holds their keyword leaving.
void NameKeywordTrapTrigger(int side, int departingCard);

}  // namespace vantor
