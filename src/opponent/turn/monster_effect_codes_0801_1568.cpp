// The ignition effects of the computer's monsters, codes 801-1568: when it uses each, on what,
// and after.
#include "opponent/turn/opponent_tables.h"

namespace vantor::opponent_turn {

// LEAST FORM: no row yet for 843, 844, 846, 876, 880, 881, 928, 952, 963, 964, 971, 972, 994, 999, 1006, 1007, 1014, 1037, 1038, 1076, 1130, 1149, 1211, 1218, 1224, 1243, 1264, 1268, 1278, 1289, 1309, 1365, 1475, 1495
FxRange<MonsterEffectHandler> MonsterEffectCodes0801To1568() {
    return {"computer's monster effects 801-1568", 801_fx, 1568_fx, {}};
}

}  // namespace vantor::opponent_turn
