// The monster effects of codes 783-1000.
#include "effects/monster/monster_tables.h"

namespace vantor::monster_effects {

FxRange<MonsterHandler> MonsterCodes0783To1000() {
    return {"monster effects 783-1000", 780_fx, 1000_fx, {}};
}

}  // namespace vantor::monster_effects
