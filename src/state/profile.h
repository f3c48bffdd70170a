#pragma once
// The player's profile: everything a save file holds.
#include <cstdint>

#include "platform/array1.h"
#include "state/card_table.h"

namespace vantor {

struct PlayerProfile {
    // The player's results over all duels.
    int WinCount = 0;
    int LossCount = 0;
    int DrawCount = 0;

    int32_t DuelPoints = 0;
    int32_t TotalDuelPoints = 0;
    int DuelistLevel = 0;
    Array1<int, kCardCount> OwnedCopies{};
    // Copies bought through the password shop, per card: each makes the next one dearer.
    Array1<int, kCardCount> PasswordBuys{};
    // The three saved decks: 40 main-deck and 20 Fusion Deck card numbers each.
    Array2<int, 3, 40> SavedDecks{};
    Array2<int, 3, 20> SavedFusionDecks{};
    Array1<int, 3> DeckSlotUsed{};    // 1 when that saved deck exists
    Array1<int, 20> ProgressFlags{};  // the saved unlock words
};

}  // namespace vantor
