#pragma once
// The differences the every-arm check knows of, apart from the check's fixture so that the long
// list compiles without the duel's headers.
#include <map>
#include <span>
#include <string>
#include <tuple>

namespace vantor::testing {

// A difference by road, mover ("after a negated play" for that run), side and code.
using DiffKey = std::tuple<std::string, std::string, int, int>;

// A difference of the moved-board check: by road, mover ("after a negated play" for that run),
// side, code and the box or response window the mover acted at (0 from the start, and for the
// run after a negated play).
using PlacedKey = std::tuple<std::string, std::string, int, int, int>;
// The rule of the arm's card that makes a listed end right, named by a short word that each of
// its rows carries.
struct ListedRule {
    const char* name;
    const char* text;
};
struct PlacedRow {
    const char* rule;
    const char* road;
    const char* mover;
    int side;
    int code;
    int at;
    const char* why;
};
// A list's rows by their key; throws on a row whose rule the list does not name, or a key listed
// twice.
std::map<PlacedKey, PlacedRow> PlacedMap(std::span<const PlacedRow> rows,
                                         std::span<const ListedRule> rules);
// The differences the check knows of at its boxes (arms_check_known.cpp) and in its response
// windows (arms_window_known.cpp): a mend deletes its line.
const std::map<PlacedKey, PlacedRow>& KnownDifferences();
const std::map<PlacedKey, PlacedRow>& WindowDifferences();
// The differences of the boards on which otherwise idle arms act (arms_acting_known.cpp), keyed
// by the road's name after kActingRoad.
inline constexpr const char* kActingRoad = "an acting board: ";
const std::map<PlacedKey, PlacedRow>& ActingDifferences();

}  // namespace vantor::testing
