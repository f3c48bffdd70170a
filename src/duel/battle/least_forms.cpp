// The battle rules, in the least forms their callers rely on.
#include "board/zones.h"
#include "duel/battle/battle.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {

// LEAST FORM: no answer, damage or destruction: the attack is only recorded on the attacker
// and the declaration closed.
void PlayerMonsterAttack(int attackerSlot, int targetSlot, int& direct) {
    DuelState& d = Duel();
    d.Battle.AttackNotCounted = 0;
    if (attackerSlot >= 1 && attackerSlot <= 5 && targetSlot >= 1 && targetSlot <= 5) {
        MonsterAt(kPlayer, attackerSlot).AttackedTarget[targetSlot] = 1;
    }
    d.AttackDeclared = 0;
}

// LEAST FORM: only the zone's own piercing word counts, no effect code or equipped card.
bool HasPiercing(int side, int slot) {
    return IsSide(side) && slot >= 1 && slot <= 5 && MonsterAt(side, slot).Piercing != 0;
}

}  // namespace vantor
