// The ignition effects of the computer's monsters, codes 1-800: when it uses each, on what, and
// after.
#include "opponent/turn/opponent_tables.h"

namespace vantor::opponent_turn {

// LEAST FORM: no row yet for 11, 44, 51, 151, 414, 415, 416, 417, 507, 512, 569, 570, 620, 672, 678, 680, 683, 706, 713, 714, 715, 716, 733, 753, 754, 773, 775, 779, 783, 786
FxRange<MonsterEffectHandler> MonsterEffectCodes0001To0800() {
    return {"computer's monster effects 1-800", 1_fx, 800_fx, {}};
}

}  // namespace vantor::opponent_turn
