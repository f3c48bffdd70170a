// Ignition effects of the player's face-up monsters, by the clicked monster's code: codes 1-556.
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

// LEAST FORM: no row yet for 11, 44, 51, 55, 83, 103, 113, 146, 151, 160, 220, 221, 223, 235, 399, 400, 412, 413, 414, 415, 416, 417, 421, 424, 435, 436, 464, 467, 470, 482, 483, 506, 507, 512, 513, 524, 532, 555
FxRange<OwnMonsterClickHandler> IgnitionCodes0001To0556() {
    return {"own monster ignitions 1-556", 1_fx, 556_fx, {}};
}

}  // namespace vantor::field_actions
