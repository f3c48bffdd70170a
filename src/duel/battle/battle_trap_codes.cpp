// The Set cards either side may use in any battle, the player's and the computer's.
#include "duel/battle/battle_tables.h"

namespace vantor::battle {

FxRange<BattleTrapHandler> BattleTrapCodes() {
    return {"Set cards in any battle", {}};
}

}  // namespace vantor::battle
