// The summon rules of codes 841-1568: monsters that bring their own (Special Summons against a
// cost, named Sacrifices, refusals). The player's column only.
#include "duel/summoning/summoning_tables.h"

namespace vantor::summoning {

// LEAST FORM: no row yet for 841, 865, 866, 871, 872, 882, 927, 929, 930, 931, 993, 994, 1020, 1026, 1031, 1032, 1033, 1034, 1035, 1036, 1037, 1038, 1039, 1040, 1041, 1076, 1097, 1176, 1211, 1215, 1218, 1219, 1220, 1225, 1337, 1341, 1359, 1403, 1490
FxRange<SummonRuleHandler> SummonRuleCodes0841To1568() {
    return {"summon rules 841-1568", 841_fx, 1568_fx, {}};
}

}  // namespace vantor::summoning
