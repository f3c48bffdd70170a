// The summon rules of monsters that bring their own: Special Summons against a cost, named
// Sacrifices, refusals. The player's column only.
#include "duel/summoning/summoning_tables.h"

namespace vantor::summoning {

FxRange<SummonRuleHandler> SummonRuleCodes() {
    return {"summon rules", 1_fx, 1568_fx, {}};
}

}  // namespace vantor::summoning
