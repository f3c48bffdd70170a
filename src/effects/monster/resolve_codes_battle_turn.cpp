// The second stage of the monster effects of battles, damage, turn events and ignitions.
#include "effects/monster/monster_tables.h"

namespace vantor::monster_effects {

FxRange<ResolveHandler> ResolveCodesBattleAndTurn() {
    return {"resolved battle, turn and ignition effects", 1_fx, 500_fx, {}};
}

}  // namespace vantor::monster_effects
