/*
 * Gives thin inline access to the duel state, the piles and their counts, with no state of its
 * own.
 */
#pragma once
// Short names for the duel state and the face tests the answer routines use everywhere.
#include "app/game.h"
#include "board/duel_state.h"
#include "board/piles.h"
#include "board/zones.h"

namespace vantor::sides {

inline DuelState& D() {
    return game().duel;
}
inline bool Occupied(const MonsterSlot& m) {
    return m.CardNumber > 0;
}
// False for an empty zone too, so a negated test does not prove that a face-down monster is there.
inline bool FaceUp(const MonsterSlot& m) {
    return m.CardNumber > 0 && m.FaceDown == 0;
}
inline bool FaceUp(const MagicTrapSlot& m) {
    return m.CardNumber > 0 && m.FaceDown == 0;
}
inline PileRef Hand(int side) {
    return HandPile(side);
}
// Returns a reference: assigning to it changes the count itself and moves no card.
inline int& HandCount(int side) {
    return HandPile(side).Count();
}
inline PileRef Deck(int side) {
    return DeckPile(side);
}
inline int& DeckCount(int side) {
    return DeckPile(side).Count();
}
inline PileRef Cemetery(int side) {
    return CemeteryPile(side);
}
inline int& CemeteryCount(int side) {
    return CemeteryPile(side).Count();
}

}  // namespace vantor::sides
