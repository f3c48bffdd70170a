// Pending effects completed on the clicked Magic/Trap card of the player.
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"
#include "duel/summoning/summoning.h"

namespace vantor::field_actions {

namespace {

// The contact fusions take listed Magic/Trap cards as materials too.
void RemovedMaterial(MagicTrapClickCall& c) {
    SelectRemoveFusionMaterials(3, c.slot);
}

void ReturnedMaterial(MagicTrapClickCall& c) {
    SelectReturnFusionMaterials(3, c.slot);
}

}  // namespace

// LEAST FORM: no row yet for 19, 20, 368, 467, 507, 1568
FxRange<MagicTrapClickHandler> OwnMagicTrapTargetCodes0001To1568() {
    return {"own Magic/Trap clicks 1-1568",
            1_fx,
            1568_fx,
            {{949_fx, &RemovedMaterial, nullptr}, {1550_fx, &ReturnedMaterial, nullptr}}};
}

}  // namespace vantor::field_actions
