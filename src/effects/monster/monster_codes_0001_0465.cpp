// The monster effects of codes 1-465, the player's and the computer's.
#include "effects/monster/monster_tables.h"

namespace vantor::monster_effects {

// LEAST FORM: no row yet for 11, 44, 55, 59, 102, 146, 173, 216, 219, 220, 221, 223, 224, 225, 235, 240, 241, 243, 263, 339, 340, 358, 382, 391, 398, 399, 400, 404, 412, 413, 414, 415, 416, 417, 418, 419, 435, 436, 444, 450, 454, 464
FxRange<MonsterHandler> MonsterCodes0001To0465() {
    return {"monster effects 1-465", 1_fx, 465_fx, {}};
}

}  // namespace vantor::monster_effects
