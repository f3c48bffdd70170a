// The monster effects of codes 235-418.
#include "effects/monster/monster_tables.h"

namespace vantor::monster_effects {

FxRange<MonsterHandler> MonsterCodes0235To0418() {
    return {"monster effects 235-418", 226_fx, 418_fx, {}};
}

}  // namespace vantor::monster_effects
