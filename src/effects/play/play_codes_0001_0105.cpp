// The play effects of codes 1-105.
#include "duel/responses/responses.h"
#include "effects/play/play_arms.h"
#include "effects/play/play_tables.h"
#include "effects/play/target_arms.h"
#include "state/sides.h"

namespace vantor::play_effects {

namespace {

// The player gains Param1 Life Points.
void GainLife(PlayCall& c) {
    if (Answered(c)) GainLifePoints(kPlayer, c.param1);
}

}  // namespace

// LEAST FORM: no row yet for 2, 3, 4, 5, 6, 7, 16, 29, 35, 37, 38, 43, 46, 48, 50, 69, 70, 71, 72, 77, 80, 82, 90, 95, 104
FxRange<PlayHandler> PlayCodes0001To0105() {
    return {
        "play effects 1-105",
        1_fx,
        105_fx,
        {
            {1_fx, &GainLife, nullptr},
            {9_fx, &ArmForTarget, nullptr},   // OwnTargetTable
            {10_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {12_fx, &ArmForTarget, nullptr},  // OppTargetTable, OwnTargetTable
            {13_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {14_fx, &ArmForTarget, nullptr},  // OppTargetTable
            {15_fx, &ArmForTarget, nullptr},  // OppTargetTable
            {17_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {19_fx, &ArmForTarget, nullptr},  // OppMagicTrapTargetTable, OwnMagicTrapTargetTable,
                                              // BattleForm::FieldCardPic_MouseDown
            {20_fx, &ArmForTarget,
             nullptr},  // OppMagicTrapTargetTable, OwnMagicTrapTargetTable, OppTargetTable
            {45_fx, &ArmForTarget, nullptr},                  // OppTargetTable, OwnTargetTable
            {73_fx, &ArmForTarget, nullptr},                  // OwnTargetTable
            {79_fx, &ArmUnlessSacrificesForbidden, nullptr},  // OwnTargetTable
            {81_fx, &ArmForTarget, nullptr},                  // OppTargetTable, OwnTargetTable
            {93_fx, &ArmForTarget, nullptr},                  // OppTargetTable
            {97_fx, &ArmForTarget, nullptr},                  // OwnTargetTable
        }};
}

}  // namespace vantor::play_effects
