// Pending effects completed on the clicked opponent's monster: codes 519-1568.
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

// LEAST FORM: no row yet for 519, 520, 542, 546, 562, 568, 606, 622, 656, 659, 678, 685, 713, 717, 727, 767, 876, 902, 934, 941, 963, 983, 999, 1006, 1007, 1014, 1049, 1224, 1278
FxRange<OppMonsterClickHandler> OppTargetCodes0519To1568() {
    return {"opponent monster clicks 519-1568", 519_fx, 1568_fx, {}};
}

}  // namespace vantor::field_actions
