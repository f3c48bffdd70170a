// The services of responses, destruction and returns that are not built yet, each in the
// least form the built callers rely on.
#include "board/board_access.h"
#include "board/piles.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/responses/responses.h"

namespace vantor {

// LEAST FORM: the player's 498 (hand or zone), 736 and 611 cards do not answer a destroyed
// monster.
void PlayerSearchReaction(int effectCode, bool fromHand, const DestroyedMonster& gone) {}

}  // namespace vantor
