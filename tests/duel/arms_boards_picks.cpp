// The every-arm check's own boards for pick windows and the clicks that arm them.
#include <vector>

#include "duel/arms_check.h"

namespace vantor::testing {

std::vector<ArmBoard> PickArmBoards() {
    return {};
}

}  // namespace vantor::testing
