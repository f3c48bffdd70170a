// The play effects of codes 1000-1568.
#include "effects/play/play_tables.h"

namespace vantor::play_effects {

// LEAST FORM: no row yet for 1012, 1017, 1022, 1043, 1044, 1045, 1046, 1047, 1048, 1049, 1050, 1051, 1052, 1053, 1054, 1070, 1074, 1090, 1107, 1108, 1113, 1134, 1146, 1181, 1185, 1187, 1202, 1250, 1252, 1253, 1254, 1263, 1277, 1312, 1313, 1315, 1316, 1317, 1331, 1459, 1546, 1547, 1549, 1558, 1566, 1568
FxRange<PlayHandler> PlayCodes1000To1568() {
    return {"play effects 1000-1568", 1000_fx, 1568_fx, {}};
}

}  // namespace vantor::play_effects
