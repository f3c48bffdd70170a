// Ignition effects of the player's face-up monsters, by the clicked monster's code: codes 952-1568.
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"
#include "duel/field/ignition_arms.h"

namespace vantor::field_actions {

// Closes the click table for own face-up monsters with codes 952 to 1568, again as rows of
// function pointers that are returned without running anything. AskAndHandOver serves the bulk of
// them. Seven rows differ: 987 and 1220 share ArmSacrificeSelection, 1365 and 1475 share
// DiscardsThenResolve, and 1405, 1428 and 1495 each have a handler of their own.
FxRange<OwnMonsterClickHandler> IgnitionCodes0952To1568() {
    // The upper bound is the end of the range, not the last row: the rows stop at 1495, and 1568
    // has a row only in the opponent's Magic/Trap table. Codes 964 and 1007 appear in both, where
    // a clicked opposing card meets DiscardThenDestroy or EffectRemoves, so keep their numbers in
    // step.
    return {
        "own monster ignitions 952-1568",
        952_fx,
        1568_fx,
        {{952_fx, &AskAndHandOver, nullptr},       {963_fx, &AskAndHandOver, nullptr},
         {964_fx, &AskAndHandOver, nullptr},       {967_fx, &AskAndHandOver, nullptr},
         {969_fx, &AskAndHandOver, nullptr},       {971_fx, &AskAndHandOver, nullptr},
         {972_fx, &AskAndHandOver, nullptr},       {987_fx, &ArmSacrificeSelection, nullptr},
         {994_fx, &AskAndHandOver, nullptr},       {999_fx, &AskAndHandOver, nullptr},
         {1006_fx, &AskAndHandOver, nullptr},      {1007_fx, &AskAndHandOver, nullptr},
         {1013_fx, &AskAndHandOver, nullptr},      {1014_fx, &AskAndHandOver, nullptr},
         {1037_fx, &AskAndHandOver, nullptr},      {1038_fx, &AskAndHandOver, nullptr},
         {1076_fx, &AskAndHandOver, nullptr},      {1130_fx, &AskAndHandOver, nullptr},
         {1149_fx, &AskAndHandOver, nullptr},      {1211_fx, &AskAndHandOver, nullptr},
         {1218_fx, &AskAndHandOver, nullptr},      {1220_fx, &ArmSacrificeSelection, nullptr},
         {1224_fx, &AskAndHandOver, nullptr},      {1243_fx, &AskAndHandOver, nullptr},
         {1264_fx, &AskAndHandOver, nullptr},      {1268_fx, &AskAndHandOver, nullptr},
         {1278_fx, &AskAndHandOver, nullptr},      {1280_fx, &AskAndHandOver, nullptr},
         {1289_fx, &AskAndHandOver, nullptr},      {1300_fx, &AskAndHandOver, nullptr},
         {1309_fx, &AskAndHandOver, nullptr},      {1365_fx, &DiscardsThenResolve, nullptr},
         {1405_fx, &CountersThenLeave, nullptr},   {1428_fx, &IntoFreeNeighbour, nullptr},
         {1475_fx, &DiscardsThenResolve, nullptr}, {1495_fx, &CemeteryPickThenResolve, nullptr}}};
}

}  // namespace vantor::field_actions
