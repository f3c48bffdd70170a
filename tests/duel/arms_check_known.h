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
// The differences the check knows of, with what differs: a mend deletes its line.
const std::map<DiffKey, std::string>& KnownDifferences();

// One line of a list of known differences, written as a plain table of literals: a braced map
// of a list's size takes the compiler minutes under the sanitizers.
struct KnownRow {
    const char* road;
    const char* mover;  // or the pass
    int side;
    int code;
    const char* why;
};
// The differences of the arms with the board moved in their response windows (mover "window" or
// "window copy"), with the rule that makes each one right, or the fault still open.
const std::map<DiffKey, std::string>& WindowDifferences();
std::map<DiffKey, std::string> KnownMap(std::span<const KnownRow> rows);

}  // namespace vantor::testing
