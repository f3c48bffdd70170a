#pragma once
// The arms of the player's monsters' ignition effects, shared by the ignition range files.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

// Asks whether to use the clicked monster's effect and hands it to the monster effects on Yes;
// the code's own condition, question and fourth argument come from a small table.
void AskAndHandOver(OwnMonsterClickCall& call);

}  // namespace vantor::field_actions
