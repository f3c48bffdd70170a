// The dispatch tables of the field-card actions, Reverse effects and event handlers. The codes
// each table handles are pinned here, so a row added to a range file is a deliberate change of
// its pin as well.
#include "duel/field/field_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/fx_pins.h"

namespace vantor::field_actions {
namespace {

using testing::ExpectPinnedCodes;

TEST(FieldTables, EachTableBuildsAndHandlesExactlyItsPinnedCodes) {
    ExpectPinnedCodes({
        {"OppMonsterClick (pending)",
         [] { return OppTargetTable().Codes(); },
         {
             // clang-format off
             33_fx,
             // clang-format on
         }},
        {"OwnMonsterClick (pending)",
         [] { return OwnTargetTable().Codes(); },
         {
             // clang-format off
             5_fx,
             29_fx,
             30_fx,
             31_fx,
             32_fx,
             61_fx,
             83_fx,
             103_fx,
             331_fx,
             421_fx,
             532_fx,
             547_fx,
             949_fx,
             987_fx,
             1017_fx,
             1277_fx,
             1550_fx,
             // clang-format on
         }},
        {"OwnMonsterClick (ignition)", [] { return IgnitionTable().Codes(); }, {}},
        {"OppMagicTrapClick (pending)", [] { return OppMagicTrapTargetTable().Codes(); }, {}},
        {"OwnMagicTrapClick (pending)",
         [] { return OwnMagicTrapTargetTable().Codes(); },
         {
             // clang-format off
             949_fx,
             1550_fx,
             // clang-format on
         }},
        {"OwnMagicTrapClick (face-up card)", [] { return MagicTrapIgnitionTable().Codes(); }, {}},
        {"ActivateSetCard", [] { return SetCardTable().Codes(); }, {}},
        {"ReverseEffects",
         [] { return ReverseTable().Codes(); },
         {
             // clang-format off
             33_fx,
             40_fx,
             75_fx,
             78_fx,
             100_fx,
             107_fx,
             140_fx,
             142_fx,
             143_fx,
             158_fx,
             159_fx,
             186_fx,
             190_fx,
             198_fx,
             210_fx,
             226_fx,
             238_fx,
             239_fx,
             242_fx,
             251_fx,
             252_fx,
             278_fx,
             282_fx,
             283_fx,
             304_fx,
             305_fx,
             344_fx,
             350_fx,
             352_fx,
             353_fx,
             401_fx,
             440_fx,
             441_fx,
             452_fx,
             529_fx,
             535_fx,
             567_fx,
             838_fx,
             918_fx,
             919_fx,
             970_fx,
             1105_fx,
             1106_fx,
             1267_fx,
             1358_fx,
             // clang-format on
         }},
        {"ReverseEffects (ahead)",
         [] { return ReverseAheadTable().Codes(); },
         {
             // clang-format off
             400_fx,
             518_fx,
             884_fx,
             // clang-format on
         }},
        {"DiscardTriggers",
         [] { return DiscardTriggerTable().Codes(); },
         {
             // clang-format off
             1171_fx,
             1172_fx,
             1174_fx,
             1175_fx,
             1184_fx,
             // clang-format on
         }},
    });
}

// The ahead codes run before the dispatch whether or not Reverse effects are stopped; one in both
// tables would run twice.
TEST(FieldTables, NoReverseCodeRunsBothAheadAndInTheDispatch) {
    for (const auto& row : ReverseAheadTable().Rows())
        EXPECT_EQ(ReverseTable().Find(row.code), nullptr) << row.code;
}

// Every Reverse code acts for the player; a few have no computer arm at all.
TEST(FieldTables, OnlyTheListedReverseCodesLackAComputerArm) {
    std::vector<int> playerOnly;
    for (const auto* table : {&ReverseTable(), &ReverseAheadTable()}) {
        for (const auto& row : table->Rows()) {
            EXPECT_NE(row.player, nullptr) << row.code;
            if (row.computer == nullptr) playerOnly.push_back(row.code);
        }
    }
    std::sort(playerOnly.begin(), playerOnly.end());
    EXPECT_EQ(playerOnly, (std::vector<int>{140_fx, 305_fx, 353_fx, 400_fx, 838_fx}));
}

}  // namespace
}  // namespace vantor::field_actions
