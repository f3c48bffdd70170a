// The player's Set cards turned face-up, armed for a target or resolved on activation.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

FxRange<SetCardHandler> SetCardCodes() {
    return {"Set card activations", 1_fx, 1568_fx, {}};
}

}  // namespace vantor::field_actions
