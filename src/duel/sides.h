#pragma once
// Side-indexed access to the duel state: side 1 the player's records, any other the computer's.
#include "app/game.h"
#include "board/duel_state.h"

namespace vantor::sides {

inline DuelState& D() { return game().duel; }
inline MonsterSlot& Monster(int side, int slot) {
    return side == 1 ? D().PlayerMonsters[slot] : D().OppMonsters[slot];
}
inline MagicTrapSlot& MagicTrap(int side, int slot) {
    return side == 1 ? D().PlayerMagicTraps[slot] : D().OppMagicTraps[slot];
}
inline int& LP(int side) { return side == 1 ? D().PlayerLP : D().OppLP; }
inline int& HandCount(int side) { return side == 1 ? D().PlayerHandCount : D().OppHandCount; }
inline auto& Hand(int side) { return side == 1 ? D().PlayerHand : D().OppHand; }
inline int& DeckCount(int side) { return side == 1 ? D().PlayerDeckCount : D().OppDeckCount; }
inline auto& Deck(int side) { return side == 1 ? D().PlayerDeck : D().OppDeck; }
inline int& CemeteryCount(int side) {
    return side == 1 ? D().PlayerCemeteryCount : D().OppCemeteryCount;
}
inline auto& Cemetery(int side) { return side == 1 ? D().PlayerCemetery : D().OppCemetery; }
inline int& RemovedCount(int side) {
    return side == 1 ? D().PlayerRemovedCount : D().OppRemovedCount;
}
inline auto& Removed(int side) { return side == 1 ? D().PlayerRemoved : D().OppRemoved; }
inline bool Occupied(const MonsterSlot& m) { return m.CardNumber > 0; }
inline bool FaceUp(const MonsterSlot& m) { return m.CardNumber > 0 && m.FaceDown == 0; }
inline bool FaceUp(const MagicTrapSlot& m) { return m.CardNumber > 0 && m.FaceDown == 0; }
inline int Other(int side) { return 3 - side; }

}  // namespace vantor::sides
