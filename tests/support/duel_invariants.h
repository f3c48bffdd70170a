#pragma once
// Checks that hold for the duel state after every board operation.
#include <map>
#include <string>

namespace vantor::testing {

// How many times each card number appears, Tokens left out.
using CardTally = std::map<int, int>;

// Every pile of both sides: element 0 is 0, cards at 1..count are non-zero, the positions
// above count hold 0, and the count lies within the capacity. Returns "" or what is wrong.
std::string PileProblems();

// Cards in both sides' piles, zones and the field card.
CardTally CardsInDuel();
// Cards of both duel decks and duel Fusion Deck lists.
CardTally CardsOfDuelDecks();

}  // namespace vantor::testing
