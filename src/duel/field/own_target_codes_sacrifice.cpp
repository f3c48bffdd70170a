// The clicked own monster chosen as a Sacrifice or a material.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

FxRange<OwnMonsterClickHandler> OwnTargetCodesSacrifice() {
    return {"own monster as target: Sacrifices and materials", {}};
}

}  // namespace vantor::field_actions
