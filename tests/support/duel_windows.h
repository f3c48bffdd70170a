#pragma once
// The windows of a duel as a person would meet them, for the checks that a duel played after
// another shows every window as it would alone.
#include <string>
#include <vector>

#include "platform/ui.h"

namespace vantor::testing {

// One line for each window a duel opens beside its board that is loaded (what it shows: its
// caption, close box, and each control's caption, state, picture and list), and one for every
// other window on the screen: with what it shows when `contents`, else by its name. The duel
// board is left out unless `withBoard`. Sorted, so that two screens compare line by line.
std::vector<std::string> DuelWindowLines(const platform::Ui& ui, bool contents, bool withBoard);

}  // namespace vantor::testing
