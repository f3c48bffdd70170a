#pragma once
#include "opponent/opponent_turn.h"
namespace vantor {

// The computer discards n cards from its hand, each announced; n is counted down.
void OppDiscardCards(int& n);
// The computer puts a Magic/Trap card face-up into its first free zone, bound to target.
void oppPlaceMTCard(int card, int target);

}  // namespace vantor
