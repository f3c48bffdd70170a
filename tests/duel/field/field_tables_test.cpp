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

// Guards the tables that map effect codes to handlers, without running a handler. The first test
// hands a shared helper each table's name, a way to read its codes and the list expected of it.
// The other two walk the rows of the Reverse tables: one looks for codes present in both, the
// other checks which sides have a handler. They complement the pins, since a pin knows only codes,
// not how two tables relate or whether a row's player or computer handler is null. No board is set
// up, so the tests depend on the tables alone and can run in any order.
TEST(FieldTables, EachTableBuildsAndHandlesExactlyItsPinnedCodes) {
    // Each entry wraps its accessor in a lambda, so a table is not asked for its codes until the
    // helper calls it. A code may rightly stand in several lists: 20_fx is pinned for clicks on
    // opposing monsters and on Magic and Trap cards of either side, but not for clicks on own
    // monsters. Moving or adding a handler therefore means editing the list of the very table that
    // changed. An empty list is a pin too: the ignition table for own monsters is expected to hold
    // no codes, so its first row has to be entered here.
    ExpectPinnedCodes({
        {"OppMonsterClick (pending)",
         [] { return OppTargetTable().Codes(); },
         {
             // clang-format off
             11_fx,
             12_fx,
             14_fx,
             15_fx,
             20_fx,
             33_fx,
             45_fx,
             51_fx,
             81_fx,
             86_fx,
             87_fx,
             93_fx,
             151_fx,
             160_fx,
             193_fx,
             195_fx,
             250_fx,
             256_fx,
             258_fx,
             269_fx,
             288_fx,
             300_fx,
             323_fx,
             359_fx,
             416_fx,
             417_fx,
             424_fx,
             467_fx,
             482_fx,
             507_fx,
             519_fx,
             520_fx,
             542_fx,
             546_fx,
             562_fx,
             568_fx,
             606_fx,
             622_fx,
             656_fx,
             659_fx,
             678_fx,
             685_fx,
             713_fx,
             717_fx,
             727_fx,
             767_fx,
             876_fx,
             902_fx,
             934_fx,
             941_fx,
             963_fx,
             983_fx,
             999_fx,
             1006_fx,
             1007_fx,
             1014_fx,
             1049_fx,
             1224_fx,
             1278_fx,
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
        {"OppMagicTrapClick (pending)",
         [] { return OppMagicTrapTargetTable().Codes(); },
         {
             // clang-format off
             19_fx,
             20_fx,
             161_fx,
             170_fx,
             325_fx,
             368_fx,
             414_fx,
             415_fx,
             417_fx,
             467_fx,
             507_fx,
             542_fx,
             876_fx,
             964_fx,
             983_fx,
             1007_fx,
             1568_fx,
             // clang-format on
         }},
        {"OwnMagicTrapClick (pending)",
         [] { return OwnMagicTrapTargetTable().Codes(); },
         {
             // clang-format off
             19_fx,
             20_fx,
             368_fx,
             467_fx,
             507_fx,
             949_fx,
             1550_fx,
             1568_fx,
             // clang-format on
         }},
        {"OwnMagicTrapClick (face-up card)",
         [] { return MagicTrapIgnitionTable().Codes(); },
         {
             // clang-format off
             209_fx,
             315_fx,
             412_fx,
             413_fx,
             435_fx,
             436_fx,
             442_fx,
             517_fx,
             555_fx,
             557_fx,
             560_fx,
             572_fx,
             684_fx,
             876_fx,
             885_fx,
             904_fx,
             // clang-format on
         }},
        {"ActivateSetCard",
         [] { return SetCardTable().Codes(); },
         {
             // clang-format off
             28_fx,
             54_fx,
             64_fx,
             65_fx,
             67_fx,
             85_fx,
             88_fx,
             89_fx,
             94_fx,
             96_fx,
             99_fx,
             105_fx,
             126_fx,
             127_fx,
             149_fx,
             162_fx,
             163_fx,
             167_fx,
             200_fx,
             208_fx,
             209_fx,
             246_fx,
             249_fx,
             250_fx,
             258_fx,
             260_fx,
             271_fx,
             272_fx,
             292_fx,
             329_fx,
             388_fx,
             437_fx,
             442_fx,
             481_fx,
             492_fx,
             494_fx,
             517_fx,
             545_fx,
             560_fx,
             585_fx,
             586_fx,
             587_fx,
             625_fx,
             646_fx,
             658_fx,
             698_fx,
             703_fx,
             728_fx,
             767_fx,
             812_fx,
             859_fx,
             874_fx,
             904_fx,
             906_fx,
             942_fx,
             974_fx,
             976_fx,
             977_fx,
             // clang-format on
         }},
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
    // Looking up the ahead rows in the dispatch table is enough, because an overlap shows from
    // either side. For 400_fx, Find must return null. The pins alone would not catch a clash:
    // someone adding 400_fx to the dispatch table and to its pin would satisfy the first test, and
    // only this lookup would fail. The code is printed so the clashing row can be named.
    for (const auto& row : ReverseAheadTable().Rows())
        EXPECT_EQ(ReverseTable().Find(row.code), nullptr) << row.code;
}

// Every Reverse code acts for the player; a few have no computer arm at all.
TEST(FieldTables, OnlyTheListedReverseCodesLackAComputerArm) {
    // Gathers codes from both tables into one list, so a single comparison at the end covers the
    // whole set.
    std::vector<int> playerOnly;
    // Takes addresses so that the loop visits the tables themselves rather than copies; the
    // accessors must go on returning references of one type for this to compile.
    for (const auto* table : {&ReverseTable(), &ReverseAheadTable()}) {
        for (const auto& row : table->Rows()) {
            // An EXPECT rather than an ASSERT, so the walk continues and one run reports each row
            // that lacks a player handler.
            EXPECT_NE(row.player, nullptr) << row.code;
            // A null computer handler is permitted, but only for the codes named in the final
            // comparison.
            if (row.computer == nullptr) playerOnly.push_back(row.code);
        }
    }
    // Codes arrive table by table, so 400_fx from the ahead table would otherwise follow 838_fx
    // from the dispatch table and the vectors would differ by order alone.
    std::sort(playerOnly.begin(), playerOnly.end());
    // Equality works both ways: a new row without a computer handler adds a code and fails, and
    // giving 140_fx a computer handler removes one and fails until the list is shortened. The list
    // must stay ascending to match the sorted vector. Of the ahead codes only 400_fx appears, so
    // 518_fx and 884_fx must have handlers for both sides.
    EXPECT_EQ(playerOnly, (std::vector<int>{140_fx, 305_fx, 353_fx, 400_fx, 838_fx}));
}

}  // namespace
}  // namespace vantor::field_actions
