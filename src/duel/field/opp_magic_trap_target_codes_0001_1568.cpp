// Pending effects completed on the clicked Magic/Trap card of the opponent: codes 1-1568.
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

// LEAST FORM: no row yet for 19, 20, 161, 170, 325, 368, 414, 415, 417, 467, 507, 542, 876, 964, 983, 1007, 1568
FxRange<MagicTrapClickHandler> OppMagicTrapTargetCodes0001To1568() {
    return {"opponent Magic/Trap clicks 1-1568", 1_fx, 1568_fx, {}};
}

}  // namespace vantor::field_actions
