// The effects the player starts by clicking an own face-up Magic/Trap card.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

FxRange<MagicTrapClickHandler> MagicTrapIgnitionCodes() {
    return {"ignition effects of own face-up Magic/Trap cards", 1_fx, 1568_fx, {}};
}

}  // namespace vantor::field_actions
