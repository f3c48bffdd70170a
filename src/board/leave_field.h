#pragma once
// Cards leaving the field for a pile chosen by an effect, and position changes. A card goes
// to its owner's pile; the zone is emptied on the side where it stood.
#include "state/sides.h"
#include "state/summon_kinds.h"

namespace vantor {

void SendMonsterToCemetery(Side side, int slot);
// Why the monster goes. Only a Sacrifice for a Sacrifice Summon sets off the sacrificed
// monster's own effect (454); the other two say why for the reader and act alike.
enum class Cause { SacrificeSummon, ByEffect, AsCost };
void DestroyMonsterByEffect(Side side, int slot, Cause cause);
// A Fusion monster goes to its Fusion Deck whatever the end.
enum class DeckEnd { Top, Bottom };
void ReturnMonsterToDeck(Side side, int slot, DeckEnd end);
void ReturnMonsterToFusionDeck(Side side, int slot, Side ownerSide);
// A side's own change of position is the monster's one change of the turn and uses it up; a
// change forced by an effect or a rule leaves it as it was. position: kAttackPosition or
// kDefencePosition.
enum class Changed { Forced, AsTurnsChange };
void SetMonsterPosition(Side side, int slot, int position, Changed changed);
// Slot 7 sends the field card to its owner's Cemetery.
void SendMagicTrapToCemetery(Side side, int slot);
void ReturnMagicTrapToDeckTop(Side side, int slot);
void ReturnMagicTrapToDeckBottom(Side side, int slot);
void RemoveMagicTrapFromGame(Side side, int slot);
// Set effect-1327 traps of the side answer a monster whose name holds their keyword leaving.
void NameKeywordTrapTrigger(Side side, int departingCard);

}  // namespace vantor
