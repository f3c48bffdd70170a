// Pending effects completed on the clicked own monster: codes 276-683.
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"
#include "duel/field/own_target_arms.h"

namespace vantor::field_actions {

// LEAST FORM: no row yet for 276, 288, 299, 306, 315, 317, 323, 362, 370, 412, 413, 424, 435, 436, 475, 482, 519, 520, 540, 545, 555, 557, 568, 572, 573, 585, 586, 587, 588, 589, 590, 608, 622, 625, 656
FxRange<OwnMonsterClickHandler> OwnTargetCodes0276To0683() {
    return {"own monster clicks 276-683",
            276_fx,
            683_fx,
            {{331_fx, &ListedSacrifice, nullptr},
             {421_fx, &SacrificeForDamage, nullptr},
             {532_fx, &SacrificeForDamage, nullptr},
             {547_fx, &SacrificeOfSubType, nullptr}}};
}

}  // namespace vantor::field_actions
