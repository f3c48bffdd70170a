// The second stage of the monster effects, codes 1-1568, the player's and the computer's.
#include "effects/monster/monster_tables.h"

namespace vantor::monster_effects {

// LEAST FORM: no row yet for 218, 381, 411, 507, 1014, 1166, 1167, 1243, 1278, 1280, 1289, 1309, 1310, 1339, 1355, 1358, 1361, 1365, 1390, 1403, 1405, 1406, 1407, 1408, 1428, 1430, 1474, 1475, 1476, 1477, 1492, 1494, 1495, 1545, 1551, 1552, 1553, 1555, 1563
FxRange<ResolveHandler> ResolveCodes0001To1568() {
    return {"resolved monster effects 1-1568", 1_fx, 1568_fx, {}};
}

}  // namespace vantor::monster_effects
