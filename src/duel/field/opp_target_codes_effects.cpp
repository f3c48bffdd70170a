// Equipment and the player's monster effects completed on the clicked opponent's monster.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

FxRange<OppMonsterClickHandler> OppTargetCodesEffects() {
    return {"opponent's monster as target: equipment and monster effects", {}};
}

}  // namespace vantor::field_actions
