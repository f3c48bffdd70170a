#pragma once
// What the duel screen and the small windows around a duel remember between calls.
#include "platform/array1.h"

namespace vantor {

struct ScreenState {
    // (0) guards the field-condition upkeep against re-entry (-1 while it runs); (1)-(4) the
    // card last drawn on top of the player's and the opponent's Cemetery and Removed pile.
    // (5)-(8) count the departures of the monsters that offer a summon from the hand or deck.
    // Kept for the whole run.
    Array1<int, 8> RefreshState{};
    int RpsChoice = 0;   // the player's throw: 1 Rock, 2 Paper, 3 Scissors, 0 none yet
    int FirstMover = 0;  // the side that moves first in the coming duel
};

}  // namespace vantor
