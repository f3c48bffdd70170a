// The monster-effect dispatch reads the codes still missing from the constant beside each marker
// line; the two must list the same codes, or a built arm stays guarded or an unbuilt one opens
// the other side's window for nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/monster/monster_tables.h"
#include "support/fx_tables.h"

namespace vantor::testing {
namespace {

TEST(MonsterMissingListsTest, EachListOfMissingCodesMatchesItsMarkerLine) {
    using namespace monster_effects;
    const struct {
        const char* file;
        const std::vector<int>& missing;
    } ranges[] = {
        {"monster_codes_0001_0465.cpp", kMonsterCodes0001To0465Missing},
        {"monster_codes_0466_0671.cpp", kMonsterCodes0466To0671Missing},
        {"monster_codes_0672_0968.cpp", kMonsterCodes0672To0968Missing},
        {"monster_codes_0969_1568.cpp", kMonsterCodes0969To1568Missing},
        {"resolve_codes_0001_1568.cpp", kResolveCodes0001To1568Missing},
    };
    for (const auto& r : ranges) {
        SCOPED_TRACE(r.file);
        std::vector<int> marked;
        for (const FxMissingList& marker :
             MissingRowMarkers(std::string(VANTOR_SOURCE_DIR) + "/src/effects/monster/" + r.file))
            marked.insert(marked.end(), marker.codes.begin(), marker.codes.end());
        EXPECT_EQ(r.missing, marked);
    }
}

}  // namespace
}  // namespace vantor::testing
