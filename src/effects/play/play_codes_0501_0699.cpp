// The play effects of codes 501-699; 606 shares the arm of 300.
#include "effects/play/play_tables.h"
#include "effects/play/target_arms.h"

namespace vantor::play_effects {

// LEAST FORM: no row yet for 504, 521, 539, 541, 542, 543, 548, 550, 560, 561, 564, 591, 593, 607, 609, 626, 627, 628, 640, 644, 647, 662, 686, 687, 689, 690, 691, 694, 695, 696, 697
FxRange<PlayHandler> PlayCodes0501To0699() {
    return {"play effects 501-699",
            501_fx,
            699_fx,
            {
                {519_fx, &ArmForTarget, nullptr},     // OppTargetTable, OwnTargetTable
                {520_fx, &ArmForTarget, nullptr},     // OppTargetTable, OwnTargetTable
                {540_fx, &ArmForTarget, nullptr},     // OwnTargetTable
                {545_fx, &ArmForTarget, nullptr},     // OwnTargetTable
                {546_fx, &ArmForTarget, nullptr},     // OppTargetTable
                {562_fx, &ArmForTarget, nullptr},     // OppTargetTable
                {573_fx, &ArmForTarget, nullptr},     // OwnTargetTable
                {606_fx, &ArmForTarget, nullptr},     // OppTargetTable
                {608_fx, &ArmOnceAnswered, nullptr},  // OwnTargetTable
                {656_fx, &ArmForTarget, nullptr},     // OppTargetTable, OwnTargetTable
                {659_fx, &ArmForTarget, nullptr},     // OppTargetTable
                {684_fx, &ArmForTarget, nullptr},     // OwnTargetTable, OwnMagicTrapTargetTable
                {685_fx, &ArmForTarget, nullptr},     // OppTargetTable
                {692_fx, &ArmForTarget, nullptr},     // OwnTargetTable
                {699_fx, &ArmForTarget, nullptr},     // OwnTargetTable
            }};
}

}  // namespace vantor::play_effects
