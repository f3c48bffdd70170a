#pragma once
// Field-card actions and duel event handlers used by the board routines.
namespace vantor {

void DiscardTriggers(int side, int card, int effectCode, int secondaryFlag, int triggerFlag);

}  // namespace vantor
