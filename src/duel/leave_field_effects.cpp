// SIMPLE FORM until the leave-field effects of both sides' monsters are built: a destroyed
// monster sets off nothing and no other card reacts.
#include "duel/leave_field_effects.h"

namespace vantor {

void LeaveFieldEffects(int side, const DestroyedMonster& gone) {}

}  // namespace vantor
