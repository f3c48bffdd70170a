#pragma once
// What the computer's late Main Phase 1 steps, its closing steps and its Main Phase 2 share.
#include <functional>

#include "opponent/turn/opponent_turn.h"

namespace vantor {

// The card at a position of the computer's hand; 0 for none.
int OppHandCardAt(int position);
// Plays the hand card against the player's monster in slot: the announcement, the player's
// window, then the targeted monster's answer (asked even after a negation). The effect runs
// only when neither negated the card and the same monster still stands in the slot; the card
// goes to the Cemetery either way. Answers whether the effect ran.
bool OppPlayAgainst(int position, const OppAction& action, int slot,
                    const std::function<void()>& effect);
// The computer's face-up monsters that turn themselves face down again (400, 524, 745, 967).
void OppSelfFlips();
// The computer's monsters not placed or moved this turn take the position that suits the
// player's field: attack when they beat it (a face-down one flipped with its Reverse effect),
// defence when they do not.
void OppPositionPass();
// Whether the player's Magic/Trap card bound to the computer's monster in slot forbids it to
// change its position (178, 427, 439); Binding::FaceUpOnly: a Set card does not count.
enum class Binding { AnyCard, FaceUpOnly };
bool OppPositionHeldByPlayer(int slot, Binding binding);

}  // namespace vantor
