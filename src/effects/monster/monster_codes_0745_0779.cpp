// The monster effects of codes 745-779.
#include "effects/monster/monster_tables.h"

namespace vantor::monster_effects {

FxRange<MonsterHandler> MonsterCodes0745To0779() {
    return {"monster effects 745-779", 734_fx, 779_fx, {}};
}

}  // namespace vantor::monster_effects
