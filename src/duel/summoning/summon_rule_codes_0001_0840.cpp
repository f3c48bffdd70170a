// The summon rules of codes 1-840: monsters that bring their own (Special Summons against a
// cost, named Sacrifices, refusals). The player's column only.
#include "duel/summoning/summoning_tables.h"

namespace vantor::summoning {

// LEAST FORM: no row yet for 25, 31, 32, 53, 113, 128, 141, 184, 280, 303, 331, 338, 339, 340, 341, 342, 379, 380, 482, 483, 526, 530, 547, 566, 578, 602, 622, 713, 714, 715, 716, 726, 786, 801, 809
FxRange<SummonRuleHandler> SummonRuleCodes0001To0840() {
    return {"summon rules 1-840", 1_fx, 840_fx, {}};
}

}  // namespace vantor::summoning
