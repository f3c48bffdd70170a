#pragma once
// The differences the every-arm check's passes know of: an arm played after an earlier road or
// an owner's end, and an arm pressed with another command while it waits.
#include <map>
#include <string>

#include "duel/arms_check_known.h"

namespace vantor::testing {

// By road, pass (the earlier road, or the command pressed), side and code, with what differs and
// why the game keeps it: a mend deletes its line.
const std::map<DiffKey, std::string>& KnownPassDifferences();

}  // namespace vantor::testing
