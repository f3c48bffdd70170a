// Special Summons that use up the clicked own monster.
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"
#include "duel/field/own_target_arms.h"
#include "duel/summoning/summoning.h"

namespace vantor::field_actions {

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

}  // namespace vantor::field_actions
