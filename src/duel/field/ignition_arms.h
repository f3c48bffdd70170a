#pragma once
// The arms of the player's monsters' ignition effects, shared by the ignition range files.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

// Asks whether to use the clicked monster's effect and hands it to the monster effects on Yes;
// the code's own condition, question and fourth argument come from a small table.
void AskAndHandOver(OwnMonsterClickCall& call);

// Arming arms: a target click on an opponent's monster (11, 678), a Sacrifice selection (83,
// 103, 421, 532, 987, 1220), the absorption of an opponent's monster (51, 151) and the
// destruction of any monster, paid with the user itself (424).
void ArmTargetClick(OwnMonsterClickCall& call);
void ArmSacrificeSelection(OwnMonsterClickCall& call);
void ArmAbsorption(OwnMonsterClickCall& call);
void ArmDestructionOfAny(OwnMonsterClickCall& call);

// Arms carried out by the click.
void ReviveNamedThenLeave(OwnMonsterClickCall& call);     // 113
void NoValidTarget(OwnMonsterClickCall& call);            // 160
void DiscardsThenResolve(OwnMonsterClickCall& call);      // 1365, 1475
void CountersThenLeave(OwnMonsterClickCall& call);        // 1405
void IntoFreeNeighbour(OwnMonsterClickCall& call);        // 1428
void CemeteryPickThenResolve(OwnMonsterClickCall& call);  // 1495

}  // namespace vantor::field_actions
