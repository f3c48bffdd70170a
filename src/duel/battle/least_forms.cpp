// The battle rules, in the least forms their callers rely on.
#include <string>

#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/responses/responses.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {

// LEAST FORM: the computer's Set traps answer no attack.
void OppDefenseTraps(int attackingSide, int attackerSlot, int targetSlot) {}

// LEAST FORM: the player's Set traps answer no attack.
void PlayerDefenseTraps(int attackingSide, int attackerSlot, int targetSlot) {}

}  // namespace vantor
