// The monster effects of codes 11-225.
#include "effects/monster/monster_tables.h"

namespace vantor::monster_effects {

FxRange<MonsterHandler> MonsterCodes0011To0225() {
    return {"monster effects 11-225", 1_fx, 225_fx, {}};
}

}  // namespace vantor::monster_effects
