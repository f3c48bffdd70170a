// The computer's Sacrifice summon by the monster's code: Sacrifices it takes for an extra
// effect or saves, and the cards a monster needs on the field before it is summoned.
#include "opponent/turn/opponent_tables.h"

namespace vantor::opponent_turn {

FxRange<TributeHandler> TributeCountCodes() {
    return {"Sacrifice counts", {}};
}

FxRange<TributeHandler> TributeRuleCodes() {
    return {"Sacrifice summon rules", {}};
}

}  // namespace vantor::opponent_turn
