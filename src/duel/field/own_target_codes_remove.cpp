// The clicked own monster destroyed, removed, returned or changing control.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

FxRange<OwnMonsterClickHandler> OwnTargetCodesRemove() {
    return {"own monster as target: destroy, remove, return, control", 1_fx, 1568_fx, {}};
}

}  // namespace vantor::field_actions
