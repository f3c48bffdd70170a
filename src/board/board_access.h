#pragma once
// Short names the duel code uses everywhere: the face tests of a zone, the pile counts of a
// side and a card's name.
#include <string>

#include "board/piles.h"
#include "board/zones.h"
#include "state/duel_state.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {

inline bool Occupied(const MonsterSlot& m) {
    return m.CardNumber > 0;
}
inline bool Occupied(const MagicTrapSlot& m) {
    return m.CardNumber > 0;
}
inline bool FaceUp(const MonsterSlot& m) {
    return m.CardNumber > 0 && m.FaceDown == 0;
}
inline bool FaceUp(const MagicTrapSlot& m) {
    return m.CardNumber > 0 && m.FaceDown == 0;
}

// Counts of side 1 or 2 (any other value is a caller's mistake and throws).
inline int& HandCount(Side side) {
    return HandPile(side).Count();
}
inline int& DeckCount(Side side) {
    return DeckPile(side).Count();
}
inline int& CemeteryCount(Side side) {
    return CemeteryPile(side).Count();
}

// The card's name; empty for no card (0) or a number outside the card table.
inline const std::string& CardName(int card) {
    static const std::string none;
    return card > 0 && card <= kCardCount ? Card(card).Name : none;
}

}  // namespace vantor
