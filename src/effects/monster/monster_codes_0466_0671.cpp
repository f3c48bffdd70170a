// The monster effects of codes 466-671, the player's and the computer's.
#include "effects/monster/monster_tables.h"

namespace vantor::monster_effects {

// LEAST FORM: no row yet for 466, 467, 470, 478, 482, 483, 484, 485, 486, 488, 503, 505, 506, 507, 511, 512, 513, 524, 528, 536, 554, 555, 557, 559, 568, 569, 570, 571, 572, 577, 579, 582, 584, 618, 620, 622, 650, 652, 654, 668, 669, 670
FxRange<MonsterHandler> MonsterCodes0466To0671() {
    return {"monster effects 466-671", 466_fx, 671_fx, {}};
}

}  // namespace vantor::monster_effects
