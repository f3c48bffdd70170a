#pragma once
// Pins the codes each dispatching procedure handles: one case per procedure, so a row added,
// lost, filed in the wrong table or given to the wrong side shows as a changed pin.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "cards/effect_codes.h"

namespace vantor::testing {

struct FxPin {
    std::string procedure;
    std::function<std::vector<int>()> codes;  // builds the table: a code standing twice throws
    std::vector<int> expected;
};

inline void ExpectPinnedCodes(std::initializer_list<FxPin> pins) {
    for (const FxPin& pin : pins) {
        std::vector<int> codes;
        ASSERT_NO_THROW(codes = pin.codes()) << pin.procedure;
        EXPECT_EQ(codes, pin.expected) << pin.procedure;
    }
}

// The codes, ascending, whose row has a handler for the side (1 the player, 2 the computer)
// among those the procedure serves (all when serves is null).
template <class Handler>
std::vector<int> HandledBy(const FxTable<Handler>& table, int side, bool (*serves)(int) = nullptr) {
    std::vector<int> codes;
    for (int code : table.Codes())
        if ((!serves || serves(code)) && table.For(side, code)) codes.push_back(code);
    return codes;
}

// The codes, ascending, whose row has a handler for the side among the rows of the range whose
// interval starts at first: the pins of one range file. Fails when no range starts there.
template <class Handler>
std::vector<int> HandledInRange(const FxTable<Handler>& table, int side, int first) {
    const FxRangeInfo* range = table.RangeOf(first);
    EXPECT_TRUE(range && range->first == first) << "no range starts at " << first;
    std::vector<int> codes;
    if (!range || range->first != first) return codes;
    for (int code : HandledBy(table, side))
        if (range->Holds(code)) codes.push_back(code);
    return codes;
}

}  // namespace vantor::testing
