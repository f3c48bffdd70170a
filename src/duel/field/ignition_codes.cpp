// The ignition effects the player starts by clicking an own face-up monster.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

FxRange<OwnMonsterClickHandler> IgnitionCodes() {
    return {"ignition effects of own monsters", 1_fx, 1568_fx, {}};
}

}  // namespace vantor::field_actions
