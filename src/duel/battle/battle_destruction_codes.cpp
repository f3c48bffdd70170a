// The monsters whose own effect keeps them on the field when beaten in battle.
#include "duel/battle/battle_tables.h"

namespace vantor::battle {

FxRange<DestructionHandler> DestructionCodes() {
    return {"monsters kept from battle destruction", {}};
}

}  // namespace vantor::battle
