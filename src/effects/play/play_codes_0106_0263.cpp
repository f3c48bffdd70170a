// The play effects of codes 106-263.
#include "effects/play/play_tables.h"
#include "effects/play/target_arms.h"

namespace vantor::play_effects {

// LEAST FORM: no row yet for 108, 115, 123, 124, 132, 133, 135, 136, 152, 154, 155, 172, 174, 176, 180, 192, 203, 204, 205, 206, 228, 237, 244, 248, 257, 262
FxRange<PlayHandler> PlayCodes0106To0263() {
    return {"play effects 106-263",
            106_fx,
            263_fx,
            {
                {110_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {118_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {148_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {160_fx, &ArmForTarget, nullptr},  // OppTargetTable, OwnTargetTable
                {161_fx, &ArmForTarget, nullptr},  // OppMagicTrapTargetTable
                {170_fx, &ArmForTarget, nullptr},  // OppMagicTrapTargetTable
                {183_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {193_fx, &ArmForTarget, nullptr},  // OppTargetTable, OwnTargetTable
                {195_fx, &ArmForTarget, nullptr},  // OppTargetTable
                {200_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {231_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {232_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {233_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {236_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {256_fx, &ArmForTarget, nullptr},  // OppTargetTable
            }};
}

}  // namespace vantor::play_effects
