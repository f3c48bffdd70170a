#pragma once
// Least form of the second stage of a monster effect, until the dispatch lands.
#include "effects/monster_effects.h"

namespace vantor {

void ResolveMonsterEffect(int side, int targetSide, int effectCode, int card, int sourceSlot,
                          int extra1, int extra2);

}  // namespace vantor
