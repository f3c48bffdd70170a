// The equipped cards that are destroyed, or that hold, in place of the beaten monster.
#include "duel/battle/battle_tables.h"

namespace vantor::battle {

FxRange<DestructionHandler> DestructionEquipCodes() {
    return {"equipment taking a battle destruction", {}};
}

}  // namespace vantor::battle
