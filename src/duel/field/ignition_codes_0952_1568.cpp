// Ignition effects of the player's face-up monsters, by the clicked monster's code: codes 952-1568.
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

// LEAST FORM: no row yet for 952, 963, 964, 967, 969, 971, 972, 987, 994, 999, 1006, 1007, 1013, 1014, 1037, 1038, 1076, 1130, 1149, 1211, 1218, 1220, 1224, 1243, 1264, 1268, 1278, 1280, 1289, 1300, 1309, 1365, 1405, 1428, 1475, 1495
FxRange<OwnMonsterClickHandler> IgnitionCodes0952To1568() {
    return {"own monster ignitions 952-1568", 952_fx, 1568_fx, {}};
}

}  // namespace vantor::field_actions
