// The second stage of the monster effects of summons, destruction and card plays.
#include "effects/monster/monster_tables.h"

namespace vantor::monster_effects {

FxRange<ResolveHandler> ResolveCodesSummonAndDestruction() {
    return {"resolved summon, destruction and card-play effects", 501_fx, 1000_fx, {}};
}

}  // namespace vantor::monster_effects
