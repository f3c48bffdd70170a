#pragma once
// The state of a duel: piles, zones, the field card, Life Points and the duel-wide variables.
#include "platform/array1.h"

namespace vantor {

struct DuelState {
    // The decks of the next duel, filled before the duel board opens.
    Array1<int, 40> PlayerDuelDeck{};
    Array1<int, 20> PlayerDuelFusionDeck{};
    Array1<int, 40> OppDuelDeck{};
    Array1<int, 20> OppDuelFusionDeck{};
    int PlayerDeckCount = 0;
    int OppDeckCount = 0;
    int PlayerFusionCount = 0;
    int OppFusionCount = 0;
    Array1<int, 20> PlayerFusionDeck{};
    Array1<int, 20> OppFusionDeck{};
    int DuelResult = 0;  // 0 running, 1 won, 2 lost, 3 draw
};

}  // namespace vantor
