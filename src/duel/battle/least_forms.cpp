// The battle rules, in the least forms their callers rely on.
#include "board/zones.h"
#include "duel/battle/battle.h"
#include "state/sides.h"

namespace vantor {

// LEAST FORM: any monster in the zone is destroyed; no protection is consulted.
bool ResolveBattleDestruction(int side, int slot, int otherSlot) {
    return IsSide(side) && slot >= 1 && slot <= 5 && MonsterAt(side, slot).CardNumber != 0;
}

// LEAST FORM: only the zone's own piercing word counts, no effect code or equipped card.
bool HasPiercing(int side, int slot) {
    return IsSide(side) && slot >= 1 && slot <= 5 && MonsterAt(side, slot).Piercing != 0;
}

}  // namespace vantor
