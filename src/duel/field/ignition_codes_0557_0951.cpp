// Ignition effects of the player's face-up monsters, by the clicked monster's code: codes 557-951.
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

// LEAST FORM: no row yet for 557, 559, 568, 569, 570, 572, 577, 620, 622, 654, 672, 678, 680, 683, 706, 713, 714, 715, 716, 732, 733, 745, 753, 754, 773, 775, 779, 783, 786, 843, 844, 846, 876, 880, 881, 885, 895, 928
FxRange<OwnMonsterClickHandler> IgnitionCodes0557To0951() {
    return {"own monster ignitions 557-951", 557_fx, 951_fx, {}};
}

}  // namespace vantor::field_actions
