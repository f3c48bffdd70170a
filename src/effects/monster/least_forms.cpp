// The monster effects, in the least forms the built callers rely on.
#include "effects/monster/monster_effects.h"

namespace vantor {

// LEAST FORM: no monster effect does anything.
void MonsterEffect(int side, int effectCode, int source, int target, int card) {}

// LEAST FORM: the second stage of a monster effect resolves nothing.
void ResolveMonsterEffect(int side, int targetSide, int effectCode, int card, int sourceSlot,
                          int extra1, int extra2) {}

}  // namespace vantor
