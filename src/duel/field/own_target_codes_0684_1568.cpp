// Pending effects completed on the clicked own monster: codes 684-1568.
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"
#include "duel/field/own_target_arms.h"

namespace vantor::field_actions {

// LEAST FORM: no row yet for 684, 692, 699, 720, 741, 761, 764, 767, 771, 855, 856, 858, 876, 885, 906, 935, 963, 990, 992, 999, 1012, 1047, 1049, 1146, 1185, 1202, 1220, 1224, 1250, 1300, 1312, 1317, 1558, 1566
FxRange<OwnMonsterClickHandler> OwnTargetCodes0684To1568() {
    return {"own monster clicks 684-1568",
            684_fx,
            1568_fx,
            {{949_fx, &RemovedMaterial, nullptr},
             {987_fx, &SacrificeForDamage, nullptr},
             {1017_fx, &FusionMaterial, nullptr},
             {1277_fx, &RitualSacrifice, nullptr},
             {1550_fx, &ReturnedMaterial, nullptr}}};
}

}  // namespace vantor::field_actions
