// The differences the every-arm check finds with the board moved as a response window opens, by
// road, mover ("window" or "window copy"), side (1 the player, 2 the computer) and code. An
// answer chain can move the board there, so each line names the rule that makes the arm's end
// right: it acts on every monster of a kind or side at resolution, or it chooses after the
// window. A mend that makes a run end alike deletes its line; a new difference fails the check.
#include "duel/arms_check_known.h"

namespace vantor::testing {
namespace {

// clang-format off
constexpr KnownRow kWindowKnown[] = {
    {"", "", 0, 0, ""},
};
// clang-format on

}  // namespace

const std::map<DiffKey, std::string>& WindowDifferences() {
    static const std::map<DiffKey, std::string> known = [] {
        std::map<DiffKey, std::string> m = KnownMap(kWindowKnown);
        m.erase(DiffKey{"", "", 0, 0});
        return m;
    }();
    return known;
}

}  // namespace vantor::testing
