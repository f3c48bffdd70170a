#pragma once
// The differences the every-arm check's passes know of: an arm played after an earlier road or
// an owner's end, and an arm pressed with another command while it waits.
#include <map>
#include <string>

#include "duel/arms_check_known.h"

namespace vantor::testing {

// By road, pass (the earlier road, or the command pressed), side and code, with what differs;
// each row names its card's rule that says why the game keeps it: a mend deletes its line.
// Throws on a row whose rule the list does not name, or a key listed twice.
const std::map<DiffKey, std::string>& KnownPassDifferences();

}  // namespace vantor::testing
