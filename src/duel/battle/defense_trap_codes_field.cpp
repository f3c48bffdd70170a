// The answers to an attack across the field: the lasting card, positions, redirection, summons.
#include "duel/battle/battle_tables.h"

namespace vantor::battle {

FxRange<DefenseTrapHandler> DefenseTrapCodesField() {
    return {"answers across the field", {}};
}

}  // namespace vantor::battle
