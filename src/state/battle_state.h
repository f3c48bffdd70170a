#pragma once
// The cells one attack shares between its steps, its Set-card answers and the monster
// effects it sets off.
#include "state/held_card.h"

namespace vantor {

struct BattleState {
    int AttackInProgress = 0;  // 1 while the attack can still reach its damage step
    int AttackNotCounted = 0;  // -1: the attack is not recorded on the attacker
    int DirectAttack = 0;      // -1 while an attack resolves as a direct attack
    int BattleDamage = 0;      // handed to the monster effects after a battle
    // The battle's two monsters, one record each: the zone, card and identity noted when it
    // was declared or an answer drew the attack onto another monster. The attack's own target is
    // this record, so a redirection moves the fighter every reader sees, once.
    HeldMonster PlayerFighter;
    HeldMonster OppFighter;
    int OppMonsterCountNoted = 0;  // the defender's monsters before the answers
    int PlayerMonsterCountNoted = 0;
    int PlayerAttackerSlot = 0;  // the player's declared attacker
    int OppAttackerSlot = 0;     // the opponent's attacker being decided
    // The identities of the monsters in those two zones when they were named.
    int PlayerAttackerId = 0;
    int OppAttackerId = 0;
    bool operator==(const BattleState&) const = default;
};

}  // namespace vantor
