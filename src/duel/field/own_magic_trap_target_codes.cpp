// Pending effects completed on the clicked Magic/Trap card of the player.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

FxRange<MagicTrapClickHandler> OwnMagicTrapTargetCodes() {
    return {"own Magic/Trap card as target", {}};
}

}  // namespace vantor::field_actions
