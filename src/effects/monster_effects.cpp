// The simple form of the monster effects until they are built: no effect does anything.
#include "effects/monster_effects.h"

namespace vantor {

void MonsterEffect(int side, int effectCode, int source, int target, int card) {}

}  // namespace vantor
