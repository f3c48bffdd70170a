// The dealing monster's own effects once its battle damage is dealt, the same on both sides.
#include "duel/battle/battle_tables.h"

namespace vantor::battle {

FxRange<BattleDamageHandler> AfterDamageCodes() {
    return {"after-damage effects", {}};
}

}  // namespace vantor::battle
