#pragma once
// Shared vocabulary of the Standby Phase and end-of-turn routines.
#include <string>

#include "app/game.h"
#include "board/duel_state.h"
#include "board/zones.h"
#include "platform/ui.h"

namespace vantor::turnfx {

inline DuelState& D() {
    return game().duel;
}
inline bool Occupied(const MonsterSlot& m) {
    return m.CardNumber > 0;
}
inline bool FaceUp(const MonsterSlot& m) {
    return m.CardNumber > 0 && m.FaceDown == 0;
}
inline bool Occupied(const MagicTrapSlot& m) {
    return m.CardNumber > 0;
}
inline bool FaceUp(const MagicTrapSlot& m) {
    return m.CardNumber > 0 && m.FaceDown == 0;
}
inline MonsterSlot& Mon(int side, int slot) {
    return MonsterAt(side, slot);
}
inline MagicTrapSlot& MT(int side, int slot) {
    return MagicTrapAt(side, slot);
}
inline std::string Num(long long n) {
    return std::to_string(n);
}
std::string CardName(int card);
bool NameHas(int card, const std::string& keyword);
int HandCount(int side);
int DeckCount(int side);

// An OK box titled `title`; a non-zero card is shown in the card window while it is up.
void Say(int card, const std::string& text, const std::string& title = "Effect");
// A Yes/No box; true on Yes.
bool Ask(int card, const std::string& text, const std::string& title = "Confirmation");

// Ends the duel from a card's own win rule (countdowns): result 1 the player won, 2 lost.
// Returns false, doing nothing, when the duel has already ended in this turn step.
bool EndDuelByEffect(int result);
// True once the running duel has been decided.
bool DuelEnded();

// The first position of a card (or a card counting as it) in a side's hand or deck, 0 none.
int FirstInHand(int side, int card);
int FirstInDeck(int side, int card);

}  // namespace vantor::turnfx
