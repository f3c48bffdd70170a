#pragma once
// A board for the field-card action tests: the player's turn, past the first, in a phase the
// case names; a clock that makes the generator draw what a case needs; and the boxes read back
// as "text | title".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/random.h"
#include "support/board_fixture.h"
#include "support/duel_invariants.h"

namespace vantor::testing {

class FieldTest : public BoardTest {
public:
    using Lines = std::vector<std::string>;

    // A clear board in the player's turn (not the duel's first), in the given phase.
    void Fresh(int phase = 3) {
        ClearBoard();
        d.Phase = phase;
        d.TurnSide = 1;
        d.PlayerTurnCount = 3;
        g.screen.FirstMover = 2;
        d.CurrentIndex = 1;
    }
    // Sets the clock so that the generator, reseeded from it at the next toss or roll, draws
    // what `wanted` accepts (it is handed a generator seeded that way).
    void ClockForDraws(const std::function<bool(platform::Random&)>& wanted) {
        for (int ms = 0; ms < 500000; ++ms) {
            ui.SetClock(1167652800, ms);
            platform::Random probe;
            probe.Randomize();
            if (wanted(probe)) return;
        }
        ADD_FAILURE() << "no clock gives the wanted draws";
    }
    // The generator's next die rolls are these.
    void NextRolls(const std::vector<int>& rolls) {
        ClockForDraws([&](platform::Random& r) {
            for (int roll : rolls)
                if (r.RandomInt(6) != roll) return false;
            return true;
        });
    }
    // The next coin tosses are these (true heads).
    void NextTosses(const std::vector<bool>& tosses) {
        ClockForDraws([&](platform::Random& r) {
            for (bool heads : tosses)
                if ((r.RandomInt(100) <= 50) != heads) return false;
            return true;
        });
    }
    void Note() { before_ = CardsInDuel(); }
    void ExpectNoCardLost() const {
        EXPECT_EQ(PileProblems(), "");
        EXPECT_EQ(CardsInDuel(), before_);
    }

private:
    CardTally before_;
};

}  // namespace vantor::testing
