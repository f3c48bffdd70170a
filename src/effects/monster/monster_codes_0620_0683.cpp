// The monster effects of codes 620-683.
#include "effects/monster/monster_tables.h"

namespace vantor::monster_effects {

FxRange<MonsterHandler> MonsterCodes0620To0683() {
    return {"monster effects 620-683", 619_fx, 683_fx, {}};
}

}  // namespace vantor::monster_effects
