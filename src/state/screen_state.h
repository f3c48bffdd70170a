#pragma once
// What the duel screen and the small windows around a duel remember between calls. Each cell
// names its owner; see duel/turn/owner_ends.cpp for every cell a duel writes outside the duel
// state.
#include "platform/array1.h"

namespace vantor {

struct ScreenState {
    // The board redraw's. (0) guards the field-condition upkeep against re-entry: -1 while it
    // runs, 0 again on its way out, so every turn's and duel's start finds 0. (1)-(4) are the
    // duel board's while it stands open: the card last drawn on top of the player's and the
    // opponent's Cemetery and Removed pile, so an unchanged top is not loaded again; the board's
    // load forgets them.
    Array1<int, 4> RefreshState{};
    // The Rock-Paper-Scissors window's: the player's throw (1 Rock, 2 Paper, 3 Scissors, 0 none
    // yet), set afresh at its load.
    int RpsChoice = 0;
    // Carried into the coming duel on purpose: the side the throw lets move first, set before the
    // board opens and read by the duel to its end (no attack in the first turn).
    int FirstMover = 0;
};

}  // namespace vantor
