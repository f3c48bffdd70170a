#pragma once
// Shared vocabulary of the Standby Phase and end-of-turn routines.
#include <string>

#include "board/board_access.h"
#include "duel/announce.h"
#include "platform/ui.h"

namespace vantor::turnfx {

inline MonsterSlot& Mon(int side, int slot) {
    return MonsterAt(side, slot);
}
inline MagicTrapSlot& MT(int side, int slot) {
    return MagicTrapAt(side, slot);
}

bool NameHas(int card, const std::string& keyword);

// An OK box titled `title`; a non-zero card is shown in the card window while it is up.
inline void Say(int card, const std::string& text, const std::string& title = "Effect") {
    Announce(card, text, title);
}
// A Yes/No box; true on Yes.
inline bool Ask(int card, const std::string& text, const std::string& title = "Confirmation") {
    return AskYesNo(card, text, title);
}

// Ends the duel from a card's own win rule (countdowns): result 1 the player won, 2 lost.
// Returns false, doing nothing, when the duel has already ended in this turn step.
bool EndDuelByEffect(int result);
// True once the running duel has been decided.
bool DuelEnded();

// The first position of the card itself in a side's hand or deck, 0 none.
int FirstInHand(int side, int card);
int FirstInDeck(int side, int card);

// The player Special Summons a copy of `card` from the hand or else the deck: each copy is
// offered in turn, hand first, and the offers repeat until one is taken. The caller has made
// sure a copy is there.
void PlayerSummonCopy(int card, const std::string& handQuestion, const std::string& deckQuestion);

}  // namespace vantor::turnfx
