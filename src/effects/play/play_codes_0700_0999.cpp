// The play effects of codes 700-999.
#include "effects/play/play_tables.h"
#include "effects/play/target_arms.h"

namespace vantor::play_effects {

// LEAST FORM: no row yet for 700, 717, 718, 719, 720, 730, 770, 790, 794, 815, 818, 853, 854, 861, 870, 875, 901, 903, 904, 908, 936, 937, 939, 973, 975, 978, 980, 981, 982, 984, 997
FxRange<PlayHandler> PlayCodes0700To0999() {
    return {"play effects 700-999",
            700_fx,
            999_fx,
            {
                {727_fx, &ArmAgainstFaceUpOpponent, nullptr},  // OppTargetTable
                {741_fx, &ArmForTarget, nullptr},              // OwnTargetTable
                {761_fx, &ArmForTarget, nullptr},              // OwnTargetTable
                {764_fx, &ArmForTarget, nullptr},              // OwnTargetTable
                {771_fx, &ArmForTarget, nullptr},              // OwnTargetTable
                {855_fx, &ArmForTarget, nullptr},              // OwnTargetTable
                {856_fx, &ArmForTarget, nullptr},              // OwnTargetTable
                {858_fx, &ArmForTarget, nullptr},              // OwnTargetTable
                {902_fx, &ArmForTarget, nullptr},              // OppTargetTable
                {934_fx, &ArmForTarget, nullptr},              // OppTargetTable
                {935_fx, &ArmForTarget, nullptr},              // OwnTargetTable
                {941_fx, &ArmForTarget, nullptr},              // OppTargetTable
                {983_fx, &ArmForTarget, nullptr},  // OppTargetTable, OppMagicTrapTargetTable
                {990_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {992_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            }};
}

}  // namespace vantor::play_effects
