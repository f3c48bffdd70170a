#pragma once
// Small boards for the Standby Phase, the end of a turn, the field-condition upkeep and
// Change Mode: card records written for the test's own numbers, zones filled directly.
#include <gtest/gtest.h>

#include <optional>

#include "duel/turn_effects/turn_effects.h"
#include "support/board_fixture.h"
#include "support/case_table.h"

namespace vantor::testing {

class TurnFixture : public BoardTest {
public:
    TurnFixture() {
        d.PlayerLP = d.OppLP = 8000;
        // OK boxes answer themselves; a question nobody queued an answer for fails the test.
        ui.SetBoxPolicy([](const platform::MessageBoxRecord& box) -> std::optional<int> {
            if (box.YesNo()) return std::nullopt;
            return platform::vbOK;
        });
    }
};

// One row of a table of cases of these suites.
using Case = BoxCase<TurnFixture>;

}  // namespace vantor::testing
