// The monster effects of codes 1001 up, the second range.
#include "effects/monster/monster_tables.h"

namespace vantor::monster_effects {

FxRange<MonsterHandler> MonsterCodes1001To1999() {
    return {"monster effects 1001-1999", 1001_fx, 1568_fx, {}};
}

}  // namespace vantor::monster_effects
