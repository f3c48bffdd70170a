// Pending effects completed on the clicked Magic/Trap card of the opponent.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

FxRange<MagicTrapClickHandler> OppMagicTrapTargetCodes() {
    return {"opponent's Magic/Trap card as target", 1_fx, 1568_fx, {}};
}

}  // namespace vantor::field_actions
