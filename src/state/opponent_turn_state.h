#pragma once
// The cells of the computer opponent's turn.
#include "state/held_card.h"

namespace vantor {

struct OpponentTurnState {
    int OppSummonKind = 0;     // the summon kind of the computer's next placement
    int BattleStartCount = 0;  // the player's monsters when the computer's Battle Phase began
    int BattleAfterCount = 0;  // the player's monsters after each attacker
    int RepeatMainPhase1 = 0;  // -1: the pass that ends runs Main Phase 1 again from its start
    HeldCard ScannedCard;      // the hand card a scan of the computer's hand is trying
    bool operator==(const OpponentTurnState&) const = default;
};

}  // namespace vantor
