// The play effects of codes 1000-1568.
#include "effects/play/play_tables.h"
#include "effects/play/target_arms.h"

namespace vantor::play_effects {

// LEAST FORM: no row yet for 1017, 1022, 1043, 1044, 1045, 1046, 1048, 1050, 1051, 1052, 1053, 1054, 1070, 1074, 1090, 1107, 1108, 1113, 1134, 1181, 1187, 1252, 1253, 1254, 1263, 1277, 1313, 1315, 1316, 1331, 1459, 1546, 1547, 1549
FxRange<PlayHandler> PlayCodes1000To1568() {
    return {
        "play effects 1000-1568",
        1000_fx,
        1568_fx,
        {
            {1012_fx, &ArmForTarget, nullptr},   // OwnTargetTable
            {1047_fx, &ArmForTarget, nullptr},   // OwnTargetTable
            {1049_fx, &ArmForTarget, nullptr},   // OppTargetTable, OwnTargetTable
            {1146_fx, &ArmForTarget, nullptr},   // OwnTargetTable
            {1185_fx, &ArmForTarget, nullptr},   // OwnTargetTable
            {1202_fx, &ArmForTarget, nullptr},   // OwnTargetTable
            {1250_fx, &ArmForTarget, nullptr},   // OwnTargetTable
            {1312_fx, &ArmForTarget, nullptr},   // OwnTargetTable
            {1317_fx, &ArmIfAnswered, nullptr},  // OwnTargetTable
            {1558_fx, &ArmForTarget, nullptr},   // OwnTargetTable
            {1566_fx, &ArmForTarget, nullptr},   // OwnTargetTable
            {1568_fx, &ArmForTarget, nullptr},   // OppMagicTrapTargetTable, OwnMagicTrapTargetTable
        }};
}

}  // namespace vantor::play_effects
