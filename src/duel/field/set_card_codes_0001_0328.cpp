// The player's Set cards activated in their zones: codes 1-328.
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

// LEAST FORM: no row yet for 28, 54, 64, 65, 67, 85, 88, 89, 94, 96, 99, 105, 126, 127, 149, 162, 163, 167, 200, 208, 209, 246, 249, 250, 258, 260, 271, 272, 292
FxRange<SetCardHandler> SetCardCodes0001To0328() {
    return {"Set card activations 1-328", 1_fx, 328_fx, {}};
}

}  // namespace vantor::field_actions
