// Played Magic and Trap cards completed on the clicked opponent's monster.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

FxRange<OppMonsterClickHandler> OppTargetCodesPlayed() {
    return {"opponent's monster as target: played cards", 1_fx, 1568_fx, {}};
}

}  // namespace vantor::field_actions
