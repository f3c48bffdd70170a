#pragma once
// The cells one attack shares between its steps, its Set-card answers and the monster
// effects it sets off.
namespace vantor {

struct BattleState {
    int AttackInProgress = 0;  // 1 while the attack can still reach its damage step
    int AttackNotCounted = 0;  // -1: the attack is not recorded on the attacker
    int DirectAttack = 0;      // -1 while an attack resolves as a direct attack
    int BattleDamage = 0;      // handed to the monster effects after a battle
    int BattlePlayerSlot = 0;  // the player's zone in the current battle
    int BattleSlotSaved = 0;
    int BattleOppSlot = 0;  // the opponent's zone in the battle, 0 direct
    int BattleTargetSlot = 0;
    int BattleAttackerCard = 0;    // the player's monster in the battle
    int BattleDefenderCard = 0;    // the opponent's monster in the battle
    int OppMonsterCountNoted = 0;  // the defender's monsters before the answers
    int PlayerMonsterCountNoted = 0;
    int PlayerAttackerSlot = 0;  // the player's declared attacker
    int OppAttackerSlot = 0;     // the opponent's attacker being decided
    // The identities of the monsters in those two zones when they were named.
    int PlayerAttackerId = 0;
    int OppAttackerId = 0;
    // The identities of the battle's two monsters when they were noted in BattlePlayerSlot and
    // BattleOppSlot: what reads those zones after a window reads only the monsters that fought.
    int BattlePlayerId = 0;
    int BattleOppId = 0;
    bool operator==(const BattleState&) const = default;
};

}  // namespace vantor
