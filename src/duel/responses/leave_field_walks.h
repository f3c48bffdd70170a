#pragma once
// The player's walks through a pile for the leave-field effects and the reactions to a destroyed
// monster: offered card by card until one is accepted.
#include <functional>
#include <string>

#include "state/held_card.h"

namespace vantor::responses {

// Walks the player's deck from the top offering each legal card until one is accepted; with
// none, the refusal (title "Can't"). Answers the chosen copy, held from its question on (the
// deck may move while it stands); nothing held for none.
HeldCard DeckCycle(const std::function<bool(int)>& legal, const std::string& question,
                   const std::string& refusal);

// Offers the copies of the card in the player's hand, then in the deck, in walks until one is
// accepted, and summons it (the position asked); the deck keeps its order. False when neither
// pile holds a copy. `handPosition` receives the hand position the copy left, 0 for none.
bool SummonCopyFromHandOrDeck(int wanted, int* handPosition = nullptr);

}  // namespace vantor::responses
