// The player's Set cards activated in their zones: codes 329-1568.
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

// LEAST FORM: no row yet for 329, 388, 437, 442, 481, 492, 494, 517, 545, 560, 585, 586, 587, 625, 646, 658, 698, 703, 728, 767, 812, 859, 874, 904, 906, 942, 974, 976, 977
FxRange<SetCardHandler> SetCardCodes0329To1568() {
    return {"Set card activations 329-1568", 329_fx, 1568_fx, {}};
}

}  // namespace vantor::field_actions
