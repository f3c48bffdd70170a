// Special Summons that use up the clicked own monster.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

FxRange<OwnMonsterClickHandler> OwnTargetCodesSummon() {
    return {"own monster as target: summons that consume it", {}};
}

}  // namespace vantor::field_actions
