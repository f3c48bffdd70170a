#pragma once
// The differences the every-arm check's between-commands movers know of.
#include <map>

#include "duel/arms_check_known.h"

namespace vantor::testing {

// By road, mover, side, code and the wait the mover acted at, with what differs; each row names
// the fault that makes it so: a mend deletes its line. Throws on a row whose rule the list does
// not name, or a key listed twice.
const std::map<PlacedKey, PlacedRow>& KnownBetweenDifferences();

}  // namespace vantor::testing
