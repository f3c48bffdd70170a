// The computer opponent, in the least forms the built turn relies on.
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"

namespace vantor {

// LEAST FORM: the computer uses no ignition effect of its monsters.
void oppMonsterEffects() {}

}  // namespace vantor
