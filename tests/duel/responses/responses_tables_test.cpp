// Pins the codes the dispatch tables of the responses and destruction handle.
#include "duel/responses/responses_tables.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/fx_pins.h"

namespace vantor::responses {
namespace {

using testing::ExpectPinnedCodes;
using testing::HandledBy;

TEST(ResponsesTables, EachTableBuildsAndHandlesExactlyItsPinnedCodes) {
    ExpectPinnedCodes({
        {"LeaveFieldEffects, the player's monsters",
         [] { return HandledBy(LeaveFieldTable(), 1); },
         {}},
        {"LeaveFieldEffects, the computer's monsters",
         [] { return HandledBy(LeaveFieldTable(), 2); },
         {}},
    });
}

}  // namespace
}  // namespace vantor::responses
