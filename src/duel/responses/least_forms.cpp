// The services of responses, destruction and returns that are not built yet, each in the
// least form the built callers rely on.
#include "board/board_access.h"
#include "board/piles.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/responses/responses.h"

namespace vantor {

// LEAST FORM: no Magic/Trap card, hand card or field card reacts to a destroyed monster.
void LeaveFieldReactions(int side, const DestroyedMonster& gone) {}

}  // namespace vantor
