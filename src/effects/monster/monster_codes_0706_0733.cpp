// The monster effects of codes 706-733.
#include "effects/monster/monster_tables.h"

namespace vantor::monster_effects {

FxRange<MonsterHandler> MonsterCodes0706To0733() {
    return {"monster effects 706-733", 684_fx, 733_fx, {}};
}

}  // namespace vantor::monster_effects
