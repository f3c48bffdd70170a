#pragma once
// What the blocks of the computer's Main Phase 1 share: the hand card at a position, the
// effect code of a hand card, and the run of a block's steps in order.
#include "state/game.h"
#include "state/sides.h"

namespace vantor {

inline int OppHandAt(int position) {
    return position >= 1 && position <= kHandSize ? Duel().OppHand[position] : 0;
}

inline int OppHandCode(int position) {
    const int card = OppHandAt(position);
    return card > 0 ? Card(card).EffectCode : 0;
}

// Runs a block's steps in their order; none acts once the duel is decided.
template <std::size_t N>
void RunMainPhase1Steps(void (*const (&steps)[N])()) {
    for (auto step : steps) {
        step();
    }
}

}  // namespace vantor
