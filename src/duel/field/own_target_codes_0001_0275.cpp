// Pending effects completed on the clicked own monster: codes 1-275.
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"
#include "duel/field/own_target_arms.h"

namespace vantor::field_actions {

// LEAST FORM: no row yet for 9, 10, 12, 13, 17, 45, 54, 73, 79, 81, 86, 87, 88, 89, 96, 97, 110, 118, 148, 183, 193, 200, 209, 220, 221, 231, 232, 233, 236, 249, 269
FxRange<OwnMonsterClickHandler> OwnTargetCodes0001To0275() {
    return {"own monster clicks 1-275",
            1_fx,
            275_fx,
            {{5_fx, &FusionMaterial, nullptr},
             {29_fx, &RitualSacrifice, nullptr},
             {30_fx, &ListedSacrifice, nullptr},
             {31_fx, &NamedSacrifice, nullptr},
             {32_fx, &NamedSacrifice, nullptr},
             {61_fx, &SacrificeForSummon, nullptr},
             {83_fx, &SacrificeForWipe, nullptr},
             {103_fx, &SacrificeForDamage, nullptr}}};
}

}  // namespace vantor::field_actions
