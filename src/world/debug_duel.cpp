/*
 * Overwrites entries 1 to 40 of both duel decks with fixed card numbers and zeroes only the first
 * Fusion Deck entry.
 */
#include "world/debug_duel.h"

#include "state/game.h"

namespace vantor {

void SetDebugDuelDecks() {
    auto& g = game();
    g.rng.Randomize();
    for (int i = 1; i <= 20; ++i) g.duel.PlayerDuelDeck[i] = 1469;
    for (int i = 21; i <= 40; ++i) g.duel.PlayerDuelDeck[i] = 1298;
    for (int i = 1; i <= 40; ++i) g.duel.OppDuelDeck[i] = 7;
    g.duel.PlayerDuelFusionDeck[1] = 0;
    g.duel.OppDuelFusionDeck[1] = 0;
}

}  // namespace vantor
