// The every-arm check's own boards for battles, monster effects and the computer's Main Phase.
#include <vector>

#include "duel/arms_check.h"

namespace vantor::testing {

std::vector<ArmBoard> BattleArmBoards() {
    return {};
}

}  // namespace vantor::testing
