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

// LEAST FORM: no Set card of the computer's is used in battle.
void OppBattleTraps(int attackingSide, int attackerSlot, int targetSlot) {}

// LEAST FORM: no Set card of the player's is offered in battle.
void PlayerBattleTraps(int attackingSide, int attackerSlot, int targetSlot) {}

// LEAST FORM: the amount is dealt as it stands: no halving, cancelling or blocking card and no
// reaction to the damage; only a 473 target turns it back on the dealing side.
void BattleDamageTriggers(int damagingSide, int damagingSlot, int amount, int attackingSide,
                          int targetSlot) {
    if (!IsSide(damagingSide) || amount <= 0) return;
    int damaged = OtherSide(damagingSide);
    if (targetSlot >= 1 && targetSlot <= 5 && MonsterAt(damaged, targetSlot).CardNumber > 0 &&
        MonsterAt(damaged, targetSlot).EffectCode == 473_fx)
        damaged = damagingSide;
    InflictDamage(damaged, amount, 1, 1, damagingSide);
}

namespace {

bool Present(int side, int slot) {
    return MonsterAt(side, slot).CardNumber != 0;
}

// The loser leaves the field unless it is kept there.
void DestroyInBattle(int side, int slot, int otherSlot) {
    if (Present(side, slot) && ResolveBattleDestruction(side, slot, otherSlot))
        DestroyMonster(side, slot, 1);
}

void FightAttackPosition(int a, int t) {
    const int diff = MonsterAt(kOpponent, a).CurrentAttack - MonsterAt(kPlayer, t).CurrentAttack;
    if (diff > 0) {
        Announce(0, "Your Monster is destroyed!", "Battle Result");
        InflictDamage(kPlayer, diff, 1, 0, kOpponent);
        DestroyInBattle(kPlayer, t, a);
    } else if (diff == 0) {
        Announce(0, "Both monsters are destroyed!  No Life Points are lost!", "Battle");
        DestroyInBattle(kPlayer, t, a);
        DestroyInBattle(kOpponent, a, t);
    } else {
        Announce(0, "Your opponent's Monster is destroyed!", "Battle");
        InflictDamage(kOpponent, -diff, 1, 0, kPlayer);
        DestroyInBattle(kOpponent, a, t);
    }
}

void FightDefencePosition(int a, int t) {
    const int diff = MonsterAt(kOpponent, a).CurrentAttack - MonsterAt(kPlayer, t).CurrentDefense;
    if (diff > 0) {
        Announce(0, "Your Monster is destroyed!", "Battle");
        if (HasPiercing(kOpponent, a)) InflictDamage(kPlayer, diff, 1, 0, kOpponent);
        DestroyInBattle(kPlayer, t, a);
    } else if (diff == 0) {
        Announce(0, "Your monster defends!  Nothing happens!", "Battle");
    } else {
        Announce(0, "Your Monster defends!", "Battle");
        InflictDamage(kOpponent, -diff, 1, 0, kPlayer);
    }
}

}  // namespace

// LEAST FORM: the plain road: no effect code, no Trap or Set card answers, no replay rule.
void OpponentMonsterAttack(int attackerSlot, int targetSlot, int direct) {
    if (attackerSlot < 1 || attackerSlot > 5 || targetSlot < 0 || targetSlot > 5) return;
    DuelState& d = Duel();
    BattleState& b = d.Battle;
    ApplyContinuousBoosts();
    b.AttackNotCounted = 0;
    b.BattlePlayerSlot = b.BattleSlotSaved = targetSlot;
    b.BattleOppSlot = b.BattleTargetSlot = attackerSlot;
    const int attackerCard = MonsterAt(kOpponent, attackerSlot).CardNumber;
    const int defenderCard = targetSlot > 0 ? MonsterAt(kPlayer, targetSlot).CardNumber : 0;
    b.BattleDefenderCard = attackerCard;
    b.BattleAttackerCard = defenderCard;
    b.AttackInProgress = 1;
    if (attackerCard == 0) return;
    if (MonsterAt(kOpponent, attackerSlot).EffectFlag == 1) direct = 1;
    if (d.OppPhase != 4) b.AttackInProgress = 0;
    const std::string name = Card(attackerCard).Name;
    const bool noTarget = direct != 0 || CountMonsters(kPlayer) < 1 || defenderCard == 0;
    if (b.AttackInProgress == 1) {
        if (noTarget) {
            Announce(attackerCard, "Your opponent's " + name + " attacks!", "Attack");
            b.DirectAttack = -1;
        } else {
            Announce(attackerCard,
                     "Your opponent's " + name + " attacks your " + Card(defenderCard).Name + "!",
                     "Attack");
            b.DirectAttack = 0;
        }
        if (!noTarget) {
            MonsterAt(kPlayer, targetSlot).FaceDown = 0;
            RefreshBoard(0, 1);
        }
    }
    const MonsterSlot& attacker = MonsterAt(kOpponent, attackerSlot);
    if (Present(kOpponent, attackerSlot) && attacker.Position == 0 && b.AttackInProgress == 1 &&
        !DuelIsOver()) {
        if (direct != 0 || CountMonsters(kPlayer) == 0 || defenderCard == 0) {
            b.DirectAttack = -1;
            Announce(0,
                     name + " attacks you directly for " + std::to_string(attacker.CurrentAttack) +
                         " damage!",
                     "Attack");
            InflictDamage(kPlayer, attacker.CurrentAttack, 1, 0, kOpponent);
        } else {
            b.DirectAttack = 0;
            MonsterAt(kPlayer, targetSlot).AttackedThisTurn = 1;
            MonsterAt(kOpponent, attackerSlot).AttackedTarget[targetSlot] = 1;
            const int position = MonsterAt(kPlayer, targetSlot).Position;
            if (position == 0) FightAttackPosition(attackerSlot, targetSlot);
            if (position == 1) FightDefencePosition(attackerSlot, targetSlot);
        }
    }
    d.AttackDeclared = 0;
    ApplyContinuousBoosts();
    if (!DuelIsOver()) RefreshBoard(1, 1);
}

}  // namespace vantor
