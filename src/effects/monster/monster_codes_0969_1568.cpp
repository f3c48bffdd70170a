// The monster effects of codes 969-1568, the player's and the computer's.
#include "effects/monster/monster_tables.h"

namespace vantor::monster_effects {

// LEAST FORM: no row yet for 969, 971, 972, 991, 994, 999, 1000, 1006, 1007, 1013, 1014, 1035, 1037, 1038, 1039, 1040, 1041, 1073, 1076, 1093, 1130, 1149, 1165, 1211, 1218, 1219, 1224, 1240, 1243, 1264, 1268, 1278, 1280, 1287, 1289, 1290, 1293, 1300, 1309, 1408, 1451, 1473
FxRange<MonsterHandler> MonsterCodes0969To1568() {
    return {"monster effects 969-1568", 969_fx, 1568_fx, {}};
}

}  // namespace vantor::monster_effects
