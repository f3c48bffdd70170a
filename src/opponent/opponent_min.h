#pragma once
// Least form of the computer opponent's discard, until it lands.
#include "opponent/opponent_turn.h"

namespace vantor {

void OppDiscardCards(int& n);

}  // namespace vantor
