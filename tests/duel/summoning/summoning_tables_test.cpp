// The summoning dispatch tables. The codes each table handles are pinned here, so a row added
// to a range file is a deliberate change of its pin as well.
#include "duel/summoning/summoning_tables.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/fx_pins.h"

namespace vantor::summoning {
namespace {

using testing::ExpectPinnedCodes;

TEST(SummoningTables, EachTableBuildsAndHandlesExactlyItsPinnedCodes) {
    ExpectPinnedCodes({
        {"OnSummonEffects", [] { return OnSummonTable().Codes(); }, {}},
        {"SummonMonster", [] { return SummonRuleTable().Codes(); }, {}},
        {"PlayCardClick",
         [] { return PlayCardTable().Codes(); },
         {
             28_fx,
             127_fx,
             260_fx,
             328_fx,
             812_fx,
             976_fx,
             1021_fx,
         }},
    });
}

}  // namespace
}  // namespace vantor::summoning
