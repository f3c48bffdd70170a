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
         {125,  156,  173,  216,  219,  227,  304,  311,  312,  404,  449,  450,
          455,  466,  469,  624,  648,  666,  668,  839,  851,  899,  913,  915,
          916,  942,  948,  951,  961,  962,  989,  1018, 1099, 1110, 1123, 1125,
          1145, 1155, 1166, 1167, 1286, 1339, 1358, 1361, 1451, 1474, 1492, 1567}},
        {"LeaveFieldEffects, the computer's monsters",
         [] { return HandledBy(LeaveFieldTable(), 2); },
         {125,  156,  173,  450,  648,  899,  913,  915,  916,  942,  948,  961,  962,  1018, 1099,
          1110, 1123, 1125, 1145, 1155, 1166, 1167, 1286, 1339, 1358, 1361, 1451, 1474, 1492}},
        {"LeaveFieldEffects after the 1279 answers, the player's monsters",
         [] { return HandledBy(LeaveFieldLaterTable(), 1); },
         {289, 313, 331, 350, 352, 460, 495, 525}},
        {"LeaveFieldEffects after the 1279 answers, the computer's monsters",
         [] { return HandledBy(LeaveFieldLaterTable(), 2); },
         {216, 219, 227, 304, 350, 352, 404, 449, 455, 460,
          466, 469, 624, 666, 668, 839, 851, 951, 989, 1567}},
    });
}

}  // namespace
}  // namespace vantor::responses
