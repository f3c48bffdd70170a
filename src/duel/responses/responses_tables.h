#pragma once
// The effect-code tables of the responses and destruction: the leave-field effects of a
// destroyed monster, the player's and the computer's side by side. The table is assembled in
// responses_tables.cpp; a later change adds rows to the range file, never a file.
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"

namespace vantor::responses {

// --- LeaveFieldEffects: what a destroyed monster sets off, by its own code ------------------
struct LeaveFieldCall {
    int side = 0;           // the side whose zone the monster left
    DestroyedMonster gone;  // the monster as it stood before it was destroyed
};
using LeaveFieldHandler = void (*)(LeaveFieldCall&);
FxRange<LeaveFieldHandler> LeaveFieldCodes();  // leave_field_codes.cpp
const FxTable<LeaveFieldHandler>& LeaveFieldTable();

}  // namespace vantor::responses
