// Stat and state changes on the clicked own monster.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

FxRange<OwnMonsterClickHandler> OwnTargetCodesStats() {
    return {"own monster as target: stats and state", 1_fx, 1568_fx, {}};
}

}  // namespace vantor::field_actions
