// The player's face-up Magic/Trap cards used by a click, by their own code: codes 1-1568.
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

// LEAST FORM: no row yet for 209, 315, 412, 413, 435, 436, 442, 517, 555, 557, 560, 572, 684, 876, 885, 904
FxRange<MagicTrapClickHandler> MagicTrapIgnitionCodes0001To1568() {
    return {"own face-up Magic/Trap ignitions 1-1568", 1_fx, 1568_fx, {}};
}

}  // namespace vantor::field_actions
