#pragma once

namespace vantor {

// Fills both duel decks for a developer test duel.
void SetDebugDuelDecks();

}  // namespace vantor
