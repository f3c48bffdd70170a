#pragma once
// A board for the field-card action tests: the player's turn, past the first, in a phase the
// case names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/board_fixture.h"
#include "support/duel_invariants.h"

namespace vantor::testing {

class FieldTest : public BoardTest {
public:
    using Lines = std::vector<std::string>;

    // A clear board in the player's turn (not the duel's first), in the given phase.
    void Fresh(int phase = Phase::Main1) {
        ClearBoard();
        d.Phase = phase;
        d.TurnSide = kPlayer;
        d.PlayerTurnCount = 3;
        g.screen.FirstMover = kOpponent;
        d.CurrentIndex = 1;
    }
};

}  // namespace vantor::testing
