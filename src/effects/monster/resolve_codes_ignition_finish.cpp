// The second stage that finishes an ignition of the second range begun through MonsterEffect.
#include "effects/monster/monster_tables.h"

namespace vantor::monster_effects {

FxRange<ResolveHandler> ResolveCodesIgnitionFinish() {
    return {"resolved finishes of second-range ignitions", 1001_fx, 1568_fx, {}};
}

}  // namespace vantor::monster_effects
