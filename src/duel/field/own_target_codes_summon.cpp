// Special Summons that use up the clicked own monster.
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"
#include "duel/summoning/summoning.h"

namespace vantor::field_actions {

namespace {

// Passes the clicked zone, c.slot, on to the selection routines for summoning materials. Each
// small function fits one such routine to the click handler's signature, and the table at the end
// ties effect codes to them.
void FusionMaterial(OwnMonsterClickCall& c) {
    SelectFusionMaterials(1, c.slot);
}

void RitualSacrifice(OwnMonsterClickCall& c) {
    SelectRitualSacrifices(1, c.slot);
}

void RemovedMaterial(OwnMonsterClickCall& c) {
    SelectRemoveFusionMaterials(1, c.slot);
}

void ReturnedMaterial(OwnMonsterClickCall& c) {
    SelectReturnFusionMaterials(1, c.slot);
}

}  // namespace

// Codes 5 and 1017 share one handler, as do 29 and 1277, so changing either handler affects both
// codes.
FxRange<OwnMonsterClickHandler> OwnTargetCodesSummon() {
    return {"own monster as target: summons that consume it",
            1_fx,
            1568_fx,
            {{5_fx, &FusionMaterial, nullptr},
             {29_fx, &RitualSacrifice, nullptr},
             {949_fx, &RemovedMaterial, nullptr},
             {1017_fx, &FusionMaterial, nullptr},
             {1277_fx, &RitualSacrifice, nullptr},
             {1550_fx, &ReturnedMaterial, nullptr}}};
}

}  // namespace vantor::field_actions
