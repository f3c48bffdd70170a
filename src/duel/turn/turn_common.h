#pragma once
// Small helpers shared by the turn-flow files.
#include <string>

#include "app/game.h"
#include "board/duel_state.h"

namespace vantor::turnflow {

inline DuelState& D() {
    return game().duel;
}

// Shows the card while an OK box speaks of it, then closes the card window.
void Tell(int card, const std::string& text, const std::string& title);
// The same with Yes and No; true on Yes.
bool Ask(int card, const std::string& text, const std::string& title = "Confirmation");
// Shows the discard window until `count` cards are discarded (or a showing discards nothing,
// or the duel ends).
void DiscardThroughWindow(int count);

}  // namespace vantor::turnflow
