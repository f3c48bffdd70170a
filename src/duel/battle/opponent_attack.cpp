// One attack of the computer's monster, from its declaration to its result, as numbered steps
// sharing one call's locals. The twin of the player's road with the sides exchanged and the
// texts told from the player's seat.
#include <algorithm>
#include <limits>
#include <string>

#include "board/board_access.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {

namespace {

struct OppAttackCall {
    OppAttackCall(int attacker, int target, int directFlag)
        : attackerSlot(attacker), targetSlot(target), direct(directFlag) {}
    int attackerSlot = 0;
    int targetSlot = 0;
    int direct = 0;
    int attackerCard = 0;
    int defenderCard = 0;
    std::string title = "Attack";
    bool revealed = false;
    bool counterAttack = false;
    int difference = 0;
};

bool Present(int side, int slot) {
    return slot >= 1 && slot <= 5 && MonsterAt(side, slot).CardNumber > 0;
}

int Doubled(int amount) {
    return static_cast<int>(std::min<long long>(2LL * amount, std::numeric_limits<short>::max()));
}

void Step1(OppAttackCall& c) {
    DuelState& d = Duel();
    BattleState& b = d.Battle;
    ApplyContinuousBoosts();
    d.AttackResolving = -1;
    b.AttackNotCounted = 0;
    b.BattlePlayerSlot = b.BattleSlotSaved = c.targetSlot;
    b.BattleOppSlot = b.BattleTargetSlot = c.attackerSlot;
    c.attackerCard = MonsterAt(kOpponent, c.attackerSlot).CardNumber;
    c.defenderCard =
        Present(kPlayer, c.targetSlot) ? MonsterAt(kPlayer, c.targetSlot).CardNumber : 0;
    b.BattleDefenderCard = c.attackerCard;
    b.BattleAttackerCard = c.defenderCard;
    b.AttackInProgress = 1;
}

// The player's Set counter-attack card, offered while a monster in attack position is attacked.
void Step2CounterAttack(OppAttackCall& c) {
    DuelState& d = Duel();
    for (int z = 1; z <= 5; ++z) {
        if (c.targetSlot < 1 || c.direct != 0 || !Present(kPlayer, c.targetSlot) ||
            MonsterAt(kPlayer, c.targetSlot).Position != 0)
            return;
        const MagicTrapSlot& card = MagicTrapAt(kPlayer, z);
        if (!Occupied(card) || card.FaceDown != 1 || card.EffectCode != 1003_fx) continue;
        const int cardClass = Card(card.CardNumber).Class;
        if (!CanActivateCard(kPlayer, cardClass, z)) continue;
        if (!AskYesNo(card.CardNumber,
                      "Your opponent is about to attack your [" + Card(c.defenderCard).Name +
                          "]. Would you like to activate this card?",
                      "Confirmation"))
            continue;
        CheckTrapResponse(kOpponent, cardClass, 0);
        if (d.EffectNegated == 0) {
            c.counterAttack = true;
            c.direct = 1;
        }
        DestroyMagicTrap(kPlayer, z);
    }
}

void Step2(OppAttackCall& c) {
    DuelState& d = Duel();
    BattleState& b = d.Battle;
    Step2CounterAttack(c);
    if (MonsterAt(kOpponent, c.attackerSlot).EffectFlag == 1) c.direct = 1;
    if (d.OppPhase != 4) b.AttackInProgress = 0;
    if (b.AttackInProgress != 1) return;
    const std::string& name = Card(c.attackerCard).Name;
    if (c.direct != 0 || CountMonsters(kPlayer) < 1 || c.defenderCard == 0) {
        Announce(c.attackerCard, "Your opponent's " + name + " attacks!", c.title);
        b.DirectAttack = -1;
        if (Card(c.attackerCard).EffectCode == 547_fx) d.DoubleStake = -1;
        return;
    }
    Announce(c.attackerCard,
             "Your opponent's " + name + " attacks your " + Card(c.defenderCard).Name + "!",
             c.title);
    b.DirectAttack = 0;
}

bool AnswersUnopposed(int code) {
    return code == 1071_fx || code == 1094_fx || code == 1095_fx;
}

void Step4And5(OppAttackCall& c) {
    Duel().Battle.PlayerMonsterCountNoted = CountMonsters(kPlayer);
    if (AnswersUnopposed(MonsterAt(kOpponent, c.attackerSlot).EffectCode)) return;
    TriggerSetCards(kPlayer, 234_fx, 0, 1);
    PlayerDefenseTraps(kOpponent, c.attackerSlot, c.targetSlot);
}

void Step6And7(OppAttackCall& c) {
    if (Present(kPlayer, c.targetSlot)) {
        MonsterSlot& target = MonsterAt(kPlayer, c.targetSlot);
        c.revealed = target.FaceDown == 1;
        target.FaceDown = 0;
        RefreshBoard(0, 1);
    }
    if (Duel().Battle.AttackInProgress != 1) return;
    OppBattleTraps(kOpponent, c.attackerSlot, c.targetSlot);
    if (!AnswersUnopposed(MonsterAt(kOpponent, c.attackerSlot).EffectCode))
        PlayerBattleTraps(kOpponent, c.attackerSlot, c.targetSlot);
}

bool Step8(OppAttackCall& c) {
    BattleState& b = Duel().Battle;
    if (CountMonsters(kPlayer) != b.PlayerMonsterCountNoted) b.AttackNotCounted = -1;
    if (b.AttackNotCounted != -1 || !Present(kOpponent, c.attackerSlot)) return false;
    Announce(0, "The number of Monsters on your Field has changed.  The battle is stopped.",
             "Stopped");
    return true;
}

bool Step9(OppAttackCall& c) {
    const MonsterSlot& a = MonsterAt(kOpponent, c.attackerSlot);
    if (!Present(kOpponent, c.attackerSlot) || a.Position != 0) return false;
    if (Duel().Battle.AttackInProgress != 1 || DuelIsOver()) return false;
    if (!a.AttackName.empty()) c.title = a.AttackName;
    return true;
}

void Step10(OppAttackCall& c) {
    Duel().Battle.DirectAttack = -1;
    const int attack = MonsterAt(kOpponent, c.attackerSlot).CurrentAttack;
    Announce(0,
             Card(c.attackerCard).Name + " attacks you directly for " + std::to_string(attack) +
                 " damage!",
             c.title);
    BattleDamageTriggers(kOpponent, c.attackerSlot, attack, kOpponent, 0);
    if (!DuelIsOver()) EmptyFieldTraps(kPlayer, 1157_fx);
}

void Step13b(OppAttackCall& c, int loserSide, int loserSlot, int winnerSlot, bool equal) {
    DuelState& d = Duel();
    if (!Present(loserSide, loserSlot)) return;
    d.AttackResolving = -1;
    if (NegatesBattleVictimEffects(OtherSide(loserSide), winnerSlot)) {
        d.AttackResolving = 0;
        c.revealed = false;
    }
    if (!equal) d.Battle.BattleDamage = MonsterAt(loserSide, loserSlot).CurrentAttack;
    DestroyMonster(loserSide, loserSlot, 1);
}

// Whether the judged monster leaves; one that stays is announced.
bool Beaten(int side, int slot, int otherSlot) {
    if (!Present(side, slot)) return false;
    if (ResolveBattleDestruction(side, slot, otherSlot)) return true;
    if (Present(side, slot)) {
        Announce(MonsterAt(side, slot).CardNumber,
                 side == kPlayer ? "Your Monster is not destroyed!"
                                 : "Your opponent's Monster is not destroyed!",
                 "Effect");
    }
    return false;
}

void DamageBack(OppAttackCall& c) {
    const int code = MonsterAt(kOpponent, c.attackerSlot).EffectCode;
    if (code == 472_fx || code == 495_fx) return;
    if (code == 473_fx) {
        BattleDamageTriggers(kOpponent, c.targetSlot, c.difference, kOpponent, c.targetSlot);
        return;
    }
    const bool doubled = Card(c.defenderCard).EffectCode == 653_fx;
    BattleDamageTriggers(kPlayer, c.targetSlot, doubled ? Doubled(c.difference) : c.difference,
                         kOpponent, c.targetSlot);
}

int DefendValue(const OppAttackCall& c, int position) {
    const MonsterSlot& t = MonsterAt(kPlayer, c.targetSlot);
    if (Card(c.attackerCard).EffectCode == 681_fx)
        return std::min(t.CurrentAttack, t.CurrentDefense);
    return position == 0 ? t.CurrentAttack : t.CurrentDefense;
}

void Step11(OppAttackCall& c) {
    const MonsterSlot& a = MonsterAt(kOpponent, c.attackerSlot);
    const MonsterSlot& t = MonsterAt(kPlayer, c.targetSlot);
    int defend = DefendValue(c, 0);
    int attack = a.CurrentAttack;
    if (a.EffectCode == 1489_fx && IsFusionMonster(c.defenderCard)) defend = 0;
    if (t.EffectCode == 1489_fx && IsFusionMonster(c.attackerCard)) attack = 0;
    c.difference = attack - defend;
    if (c.difference > 0) {
        Announce(0, "Your Monster is destroyed!", "Battle Result");
        const int targetCode = MonsterAt(kPlayer, c.targetSlot).EffectCode;
        if (Card(c.defenderCard).EffectCode == 480_fx) {
            Announce(c.defenderCard, "Your opponent receives the Battle Damage instead!", "Effect");
            InflictDamage(kOpponent, c.difference, 1, 0, kOpponent);
        } else if (targetCode != 472_fx && targetCode != 495_fx) {
            BattleDamageTriggers(kOpponent, c.attackerSlot, c.difference, kOpponent, c.targetSlot);
        }
        if (Beaten(kPlayer, c.targetSlot, c.attackerSlot))
            Step13b(c, kPlayer, c.targetSlot, c.attackerSlot, false);
    } else if (c.difference == 0) {
        const bool attacker197 = Card(c.attackerCard).EffectCode == 197_fx;
        Announce(0,
                 attacker197 ? "Your monster is destroyed!"
                             : "Both monsters are destroyed!  No Life Points are lost!",
                 "Battle");
        if (Beaten(kPlayer, c.targetSlot, c.attackerSlot))
            Step13b(c, kPlayer, c.targetSlot, c.attackerSlot, true);
        if (MonsterAt(kOpponent, c.attackerSlot).EffectCode != 197_fx &&
            Beaten(kOpponent, c.attackerSlot, c.targetSlot))
            Step13b(c, kOpponent, c.attackerSlot, c.targetSlot, true);
    } else if (a.EffectCode != 197_fx) {
        c.difference = -c.difference;
        Announce(0, "Your opponent's Monster is destroyed!", "Battle");
        DamageBack(c);
        if (Beaten(kOpponent, c.attackerSlot, c.targetSlot))
            Step13b(c, kOpponent, c.attackerSlot, c.targetSlot, false);
    }
    CheckAttackTriggerEffect(kOpponent, c.attackerCard, c.attackerSlot, c.targetSlot);
    CheckAttackTriggerEffect(kPlayer, c.defenderCard, c.attackerSlot, c.targetSlot);
}

bool PiercesDefence(const OppAttackCall& c) {
    const MonsterSlot& a = MonsterAt(kOpponent, c.attackerSlot);
    const int code = a.EffectCode;
    if (code == 182_fx || code == 355_fx || code == 478_fx || code == 511_fx || code == 583_fx ||
        code == 1162_fx)
        return true;
    if (code == 382_fx ? a.Param2 == 1 : a.Piercing == 1) return true;
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& e = MagicTrapAt(kOpponent, z);
        if (Occupied(e) && e.Target == c.attackerSlot &&
            (e.EffectCode == 183_fx || e.EffectCode == 435_fx || e.EffectCode == 572_fx ||
             e.EffectCode == 573_fx))
            return true;
    }
    return HasPiercing(kOpponent, c.attackerSlot);
}

void Step12(OppAttackCall& c) {
    const MonsterSlot& t = MonsterAt(kPlayer, c.targetSlot);
    const bool fusionStopped = t.EffectCode == 1489_fx && IsFusionMonster(c.attackerCard);
    const int attack = fusionStopped ? 0 : MonsterAt(kOpponent, c.attackerSlot).CurrentAttack;
    c.difference = attack - DefendValue(c, 1);
    const bool piercing = PiercesDefence(c);
    if (c.difference > 0) {
        Announce(0, "Your Monster is destroyed!", "Battle");
        const int targetCode = MonsterAt(kPlayer, c.targetSlot).EffectCode;
        if (piercing && targetCode != 472_fx && targetCode != 495_fx)
            BattleDamageTriggers(kOpponent, c.attackerSlot, c.difference, kOpponent, c.targetSlot);
        if (Beaten(kPlayer, c.targetSlot, c.attackerSlot))
            Step13b(c, kPlayer, c.targetSlot, c.attackerSlot, false);
    } else if (c.difference == 0) {
        Announce(0, "Your monster defends!  Nothing happens!", "Battle");
    } else {
        c.difference = -c.difference;
        Announce(0, "Your Monster defends!", "Battle");
        DamageBack(c);
    }
    CheckAttackTriggerEffect(kOpponent, c.attackerCard, c.attackerSlot, c.targetSlot);
    CheckAttackTriggerEffect(kPlayer, c.defenderCard, c.attackerSlot, c.targetSlot);
}

void Step11Opening(OppAttackCall& c) {
    Duel().Battle.DirectAttack = 0;
    MonsterAt(kPlayer, c.targetSlot).AttackedThisTurn = 1;
    MonsterAt(kOpponent, c.attackerSlot).AttackedTarget[c.targetSlot] = 1;
    const int position = MonsterAt(kPlayer, c.targetSlot).Position;
    if (position == 0) Step11(c);
    if (position == 1) Step12(c);
}

void Step14(OppAttackCall& c) {
    DuelState& d = Duel();
    if (c.counterAttack && Present(kPlayer, c.targetSlot) && !DuelIsOver()) {
        int direct = 1;
        PlayerMonsterAttack(c.targetSlot, 0, direct);
    }
    d.AttackDeclared = 0;
    if (c.revealed && d.Battle.AttackInProgress == 1 && c.defenderCard > 0) {
        ReverseEffects(kPlayer, c.defenderCard, Card(c.defenderCard).EffectCode, c.attackerSlot,
                       c.targetSlot, c.defenderCard);
        if (!DuelIsOver()) RefreshBoard(1, 0);
    }
    ApplyContinuousBoosts();
    d.AttackResolving = 0;
    if (!DuelIsOver()) RefreshBoard(1, 1);
}

// The early end leaves nothing half-open behind it for a later destruction in this phase.
void CloseEarly() {
    DuelState& d = Duel();
    ApplyContinuousBoosts();
    d.AttackResolving = 0;
    d.AttackDeclared = 0;
}

}  // namespace

// LEAST FORM: no effect code of the attack acts at its steps (the 909 card, 1068 redirection,
// triggers, destruction without battle, removal, shields, victory lists, closing codes).
void OpponentMonsterAttack(int attackerSlot, int targetSlot, int direct) {
    if (attackerSlot < 1 || attackerSlot > 5 || targetSlot < 0 || targetSlot > 5) return;
    OppAttackCall c(attackerSlot, targetSlot, direct);
    Step1(c);
    if (c.attackerCard == 0) {
        CloseEarly();
        return;
    }
    Step2(c);
    Step4And5(c);
    if (Present(kOpponent, attackerSlot) && Duel().Battle.AttackInProgress == 1) Step6And7(c);
    if (Step8(c)) {
        CloseEarly();
        return;
    }
    if (Step9(c)) {
        if (c.direct == 1 || CountMonsters(kPlayer) == 0 || !Present(kPlayer, c.targetSlot)) {
            Step10(c);
        } else {
            Step11Opening(c);
        }
    }
    Step14(c);
}

}  // namespace vantor
