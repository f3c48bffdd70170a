// The play effects of codes 264-500.
#include "effects/play/play_tables.h"
#include "effects/play/target_arms.h"

namespace vantor::play_effects {

// LEAST FORM: no row yet for 265, 266, 267, 274, 275, 279, 309, 322, 333, 334, 337, 393, 406, 408, 422, 425, 429, 430, 431, 433, 442, 443, 457, 476, 479, 498, 500
FxRange<PlayHandler> PlayCodes0264To0500() {
    return {
        "play effects 264-500",
        264_fx,
        500_fx,
        {
            {269_fx, &ArmOnceAnswered, nullptr},  // OwnTargetTable, OppTargetTable
            {276_fx, &ArmIfAnswered, nullptr},    // OwnTargetTable
            {288_fx, &ArmForTarget, nullptr},     // OwnTargetTable, OppTargetTable
            {299_fx, &ArmForTarget, nullptr},     // OwnTargetTable
            {300_fx, &ArmForTarget, nullptr},     // OppTargetTable
            {306_fx, &ArmForTarget, nullptr},     // OwnTargetTable
            {315_fx, &ArmForTarget, nullptr},     // OwnTargetTable
            {317_fx, &ArmForTarget, nullptr},     // OwnTargetTable
            {323_fx, &ArmForTarget, nullptr},     // OwnTargetTable, OppTargetTable
            {325_fx, &ArmForTarget, nullptr},     // OppMagicTrapTargetTable
            {359_fx, &ArmForTarget, nullptr},     // OppTargetTable
            {362_fx, &ArmForTarget, nullptr},     // OwnTargetTable
            {368_fx, &ArmForTarget, nullptr},  // OppMagicTrapTargetTable, OwnMagicTrapTargetTable,
                                               // BattleForm::FieldCardPic_MouseDown
            {475_fx, &ArmForTarget, nullptr},  // OwnTargetTable
        }};
}

}  // namespace vantor::play_effects
