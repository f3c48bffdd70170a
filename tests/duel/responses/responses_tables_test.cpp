// Pins the codes the dispatch tables of the responses and destruction handle.
#include "duel/responses/responses_tables.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/fx_pins.h"

namespace vantor::responses {
namespace {

using testing::ExpectPinnedCodes;
using testing::HandledBy;

// Each row names one table and one side, fetches what that side handles there through HandledBy,
// and sets a literal list of codes beside it. The four rows cover two tables, LeaveFieldTable and
// LeaveFieldLaterTable, each read once with 1 for the player's monsters and once with 2 for the
// computer's. The tables are fetched inside lambdas, so none is asked for while the rows
// themselves are being put together. A code that gains or loses a side, or moves from one table to
// the other, needs its row changed with it.
TEST(ResponsesTables, EachTableBuildsAndHandlesExactlyItsPinnedCodes) {
    // For one side, no code stands in both the earlier and the later list. The sides differ in
    // when a code is answered: 216, for example, is in the first table for the player and in the
    // later one for the computer, while 350, 352 and 460 come later for both. The computer's early
    // list is a subset of the player's. 311 and 312 appear for the player alone, as do 289, 313,
    // 331, 495 and 525 in the later table.
    ExpectPinnedCodes({
        {"LeaveFieldEffects, the player's monsters",
         [] { return HandledBy(LeaveFieldTable(), 1); },
         {
             // clang-format off
             125_fx,
             156_fx,
             173_fx,
             216_fx,
             219_fx,
             227_fx,
             304_fx,
             311_fx,
             312_fx,
             404_fx,
             449_fx,
             450_fx,
             455_fx,
             466_fx,
             469_fx,
             624_fx,
             648_fx,
             666_fx,
             668_fx,
             839_fx,
             851_fx,
             899_fx,
             913_fx,
             915_fx,
             916_fx,
             942_fx,
             948_fx,
             951_fx,
             961_fx,
             962_fx,
             989_fx,
             1018_fx,
             1099_fx,
             1110_fx,
             1123_fx,
             1125_fx,
             1145_fx,
             1155_fx,
             1166_fx,
             1167_fx,
             1286_fx,
             1339_fx,
             1358_fx,
             1361_fx,
             1451_fx,
             1474_fx,
             1492_fx,
             1567_fx,
             // clang-format on
         }},
        {"LeaveFieldEffects, the computer's monsters",
         [] { return HandledBy(LeaveFieldTable(), 2); },
         {
             // clang-format off
             125_fx,
             156_fx,
             173_fx,
             450_fx,
             648_fx,
             899_fx,
             913_fx,
             915_fx,
             916_fx,
             942_fx,
             948_fx,
             961_fx,
             962_fx,
             1018_fx,
             1099_fx,
             1110_fx,
             1123_fx,
             1125_fx,
             1145_fx,
             1155_fx,
             1166_fx,
             1167_fx,
             1286_fx,
             1339_fx,
             1358_fx,
             1361_fx,
             1451_fx,
             1474_fx,
             1492_fx,
             // clang-format on
         }},
        {"LeaveFieldEffects after the 1279 answers, the player's monsters",
         [] { return HandledBy(LeaveFieldLaterTable(), 1); },
         {
             // clang-format off
             289_fx,
             313_fx,
             331_fx,
             350_fx,
             352_fx,
             460_fx,
             495_fx,
             525_fx,
             // clang-format on
         }},
        {"LeaveFieldEffects after the 1279 answers, the computer's monsters",
         [] { return HandledBy(LeaveFieldLaterTable(), 2); },
         {
             // clang-format off
             216_fx,
             219_fx,
             227_fx,
             304_fx,
             350_fx,
             352_fx,
             404_fx,
             449_fx,
             455_fx,
             460_fx,
             466_fx,
             469_fx,
             624_fx,
             666_fx,
             668_fx,
             839_fx,
             851_fx,
             951_fx,
             989_fx,
             1567_fx,
             // clang-format on
         }},
    });
}

}  // namespace
}  // namespace vantor::responses
