// Least form: the second stage of a monster effect resolves nothing until the dispatch lands.
#include "effects/monster_effects_min.h"

namespace vantor {

void ResolveMonsterEffect(int side, int targetSide, int effectCode, int card, int sourceSlot,
                          int extra1, int extra2) {}

}  // namespace vantor
