// The answers to an attack aimed at the attack itself or the attacker, with the hand card.
#include "duel/battle/battle_tables.h"

namespace vantor::battle {

FxRange<DefenseTrapHandler> DefenseTrapCodesAttack() {
    return {"answers aimed at the attack", {}};
}

}  // namespace vantor::battle
