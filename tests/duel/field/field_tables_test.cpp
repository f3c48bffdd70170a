// The dispatch tables of the field-card actions, Reverse effects and event handlers. The codes
// each table handles are pinned here, so a row added to a range file is a deliberate change of
// its pin as well.
#include "duel/field/field_tables.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantor::field_actions {
namespace {

struct Pin {
    const char* procedure;
    std::vector<int> (*codes)();  // builds the table: a code standing twice throws
    std::vector<int> expected;
};

TEST(FieldTables, EachTableBuildsAndHandlesExactlyItsPinnedCodes) {
    const Pin pins[] = {
        {"OppMonsterClick (pending)", [] { return OppTargetTable().Codes(); }, {}},
        {"OwnMonsterClick (pending)", [] { return OwnTargetTable().Codes(); }, {}},
        {"OwnMonsterClick (ignition)", [] { return IgnitionTable().Codes(); }, {}},
        {"ActivateSetCard", [] { return SetCardTable().Codes(); }, {}},
        {"ReverseEffects", [] { return ReverseTable().Codes(); }, {}},
        {"ReverseEffects (ahead)", [] { return ReverseAheadTable().Codes(); }, {}},
        {"DiscardTriggers", [] { return DiscardTriggerTable().Codes(); }, {}},
    };
    for (const Pin& pin : pins) {
        std::vector<int> codes;
        ASSERT_NO_THROW(codes = pin.codes()) << pin.procedure;
        EXPECT_EQ(codes, pin.expected) << pin.procedure;
    }
}

// The clicks and the Set-card activation are the player's alone: a computer handler there would
// never run.
TEST(FieldTables, ThePlayersOwnDispatchesHaveNoComputerColumn) {
    for (const auto& row : OppTargetTable().Rows()) EXPECT_EQ(row.computer, nullptr) << row.code;
    for (const auto& row : OwnTargetTable().Rows()) EXPECT_EQ(row.computer, nullptr) << row.code;
    for (const auto& row : IgnitionTable().Rows()) EXPECT_EQ(row.computer, nullptr) << row.code;
    for (const auto& row : SetCardTable().Rows()) EXPECT_EQ(row.computer, nullptr) << row.code;
}

// The ahead codes run before the dispatch whether or not Reverse effects are stopped; one in both
// tables would run twice.
TEST(FieldTables, NoReverseCodeRunsBothAheadAndInTheDispatch) {
    for (const auto& row : ReverseAheadTable().Rows())
        EXPECT_EQ(ReverseTable().Find(row.code), nullptr) << row.code;
}

}  // namespace
}  // namespace vantor::field_actions
