// The monster effects of codes 672-968, the player's and the computer's.
#include "effects/monster/monster_tables.h"

namespace vantor::monster_effects {

// LEAST FORM: no row yet for 672, 678, 680, 683, 706, 713, 714, 715, 716, 723, 732, 733, 745, 751, 753, 754, 756, 773, 775, 778, 779, 783, 786, 843, 844, 846, 865, 866, 876, 878, 880, 881, 885, 895, 898, 928, 945, 952, 963, 964, 965, 967
FxRange<MonsterHandler> MonsterCodes0672To0968() {
    return {"monster effects 672-968", 672_fx, 968_fx, {}};
}

}  // namespace vantor::monster_effects
