#pragma once
// Least forms of the answer and destruction services not yet declared with the others.
#include "duel/responses.h"

namespace vantor {

void ReturnMonsterToHand(int side, int slot);
void ReturnMagicTrapToHand(int side, int slot);

}  // namespace vantor
