#pragma once
// Least forms of the summoning services not yet declared with the others.
#include "duel/card_rules.h"
#include "duel/summoning.h"

namespace vantor {

void OnSummonEffects(int side, int slot, int card, int summonKind);
// Plays the player's hand card at handIndex into a Magic/Trap zone (faceDown 0: face-up).
void SetMagicTrapFromHand(int handIndex, int faceDown);

}  // namespace vantor
