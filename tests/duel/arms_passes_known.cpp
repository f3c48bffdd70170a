// The differences the every-arm check's passes find on today's board, by road, pass, side (1 the
// player, 2 the computer) and code, with what differs and why it stays. A mend that makes a run
// end alike deletes its line; a new difference fails the check.
//
// A plain table of literals, turned into the map at the first call (see arms_check_known.cpp).
#include "duel/arms_passes_known.h"

namespace vantor::testing {
namespace {

struct KnownRow {
    const char* road;
    const char* pass;
    int side;
    int code;
    const char* why;
};

// clang-format off
constexpr KnownRow kKnown[] = {
    {"", "", 0, 0, ""},  // no row: the table is never empty
};
// clang-format on

}  // namespace

const std::map<DiffKey, std::string>& KnownPassDifferences() {
    static const std::map<DiffKey, std::string> known = [] {
        std::map<DiffKey, std::string> m;
        for (const KnownRow& r : kKnown)
            if (*r.road) m.emplace(DiffKey{r.road, r.pass, r.side, r.code}, r.why);
        return m;
    }();
    return known;
}

}  // namespace vantor::testing
