// Equipment and Union cards attached to the clicked own monster.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

FxRange<OwnMonsterClickHandler> OwnTargetCodesAttach() {
    return {"own monster as target: equipment and Union", 1_fx, 1568_fx, {}};
}

}  // namespace vantor::field_actions
