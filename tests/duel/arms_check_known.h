#pragma once
// The differences the every-arm check knows of, apart from the check's fixture so that the long
// list compiles without the duel's headers.
#include <map>
#include <string>
#include <tuple>

namespace vantor::testing {

// A difference by road, mover ("after a negated play" for that run), side and code.
using DiffKey = std::tuple<std::string, std::string, int, int>;
// The differences the check knows of, with what differs: a mend deletes its line.
const std::map<DiffKey, std::string>& KnownDifferences();

}  // namespace vantor::testing
