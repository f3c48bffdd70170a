#pragma once
// Least forms of the field-card actions, Reverse effects and duel event handlers.
#include "duel/field_actions.h"

namespace vantor {

void OfferSummonFromHandOrDeck(int side, int effectCode, int flag);
void ReverseEffects(int side, int card, int effectCode, int unused, int slot, int card2);
int RollDie(int side, int faces);
void CemeteryLeaveTriggers(int side, int effectCode);

}  // namespace vantor
