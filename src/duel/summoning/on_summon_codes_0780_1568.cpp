// The on-summon effects of codes 780-1568, the player's and the computer's.
#include "duel/summoning/summoning_tables.h"

namespace vantor::summoning {

// LEAST FORM: no row yet for 780, 801, 849, 864, 879, 893, 896, 897, 925, 932, 951, 955, 960, 967, 989, 1009, 1014, 1029, 1061, 1072, 1077, 1124, 1147, 1149, 1168, 1205, 1222, 1230, 1265, 1281, 1284, 1290, 1291, 1292, 1299, 1310, 1341, 1403, 1406, 1407, 1408, 1430
FxRange<OnSummonHandler> OnSummonCodes0780To1568() {
    return {"on-summon effects 780-1568", 780_fx, 1568_fx, {}};
}

}  // namespace vantor::summoning
