#pragma once
// A board for the summoning tests: the player's Main Phase 1 in the player's turn, and a check
// that no card was made or lost and every pile is well formed.
#include <gtest/gtest.h>

#include "board/moves.h"
#include "support/board_fixture.h"
#include "support/duel_invariants.h"

namespace vantor::testing {

class SummoningTest : public BoardTest {
public:
    // A clear board in the player's Main Phase 1 with the hand shown from its first card.
    void Fresh(const std::vector<int>& hand = {}) {
        ClearBoard();
        d.Phase = Phase::Main1;
        d.TurnSide = kPlayer;
        SetHand(kPlayer, hand);
        d.CurrentIndex = 1;
    }
    // The shown hand card held as the monster whose summon waits, as SummonMonster holds it, for
    // a case that arms the wait itself.
    void HoldWaitingSummon() {
        d.Summoning.WaitingSummon = HoldCard({kPlayer, PileKind::Hand, d.CurrentIndex});
    }
    // After Note(): no card made or lost, every pile sound.
    void ExpectInvariantsHold() const { ExpectNoCardLost(); }
};

}  // namespace vantor::testing
