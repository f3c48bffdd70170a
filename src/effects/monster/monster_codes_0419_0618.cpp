// The monster effects of codes 419-618.
#include "effects/monster/monster_tables.h"

namespace vantor::monster_effects {

FxRange<MonsterHandler> MonsterCodes0419To0618() {
    return {"monster effects 419-618", 419_fx, 618_fx, {}};
}

}  // namespace vantor::monster_effects
