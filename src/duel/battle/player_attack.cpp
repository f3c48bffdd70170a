// One attack of the player's monster, from its declaration to its result, as numbered steps
// sharing one call's locals.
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

struct PlayerAttackCall {
    PlayerAttackCall(int attacker, int& target, int& directFlag)
        : attackerSlot(attacker), targetSlot(target), direct(directFlag) {}
    int attackerSlot = 0;
    int& targetSlot;
    int& direct;
    int attackerCard = 0;
    int defenderCard = 0;
    std::string title;
    bool revealed = false;
    bool counterAttack = false;
    int difference = 0;
};

bool Present(int side, int slot) {
    return slot >= 1 && slot <= 5 && MonsterAt(side, slot).CardNumber > 0;
}

const std::string& NameOf(int card) {
    return Card(card).Name;
}

std::string TitleOf(int slot) {
    const std::string& name = MonsterAt(kPlayer, slot).AttackName;
    return name.empty() ? "Attack" : name;
}

// Doublings are worked out wide and kept within what a Life Point amount can hold.
int Doubled(int amount) {
    return static_cast<int>(std::min<long long>(2LL * amount, std::numeric_limits<short>::max()));
}

// The early ends leave nothing half-open behind them for a later destruction in this phase.
void CloseEarly() {
    DuelState& d = Duel();
    ApplyContinuousBoosts();
    d.AttackResolving = 0;
    d.AttackDeclared = 0;
}

void Step1(PlayerAttackCall& c) {
    DuelState& d = Duel();
    BattleState& b = d.Battle;
    ApplyContinuousBoosts();
    d.AttackResolving = -1;
    b.AttackNotCounted = 0;
    b.BattlePlayerSlot = b.BattleSlotSaved = c.attackerSlot;
    b.BattleOppSlot = b.BattleTargetSlot = c.targetSlot;
    c.attackerCard = MonsterAt(kPlayer, c.attackerSlot).CardNumber;
    c.defenderCard =
        Present(kOpponent, c.targetSlot) ? MonsterAt(kOpponent, c.targetSlot).CardNumber : 0;
    b.BattleAttackerCard = c.attackerCard;
    b.BattleDefenderCard = c.defenderCard;
    c.title = TitleOf(c.attackerSlot);
    b.AttackInProgress = 1;
}

// The redirection to a face-up defence-position monster that draws attacks on itself.
void Step2Redirect(PlayerAttackCall& c) {
    BattleState& b = Duel().Battle;
    for (int j = 1; j <= 5; ++j) {
        const MonsterSlot& m = MonsterAt(kOpponent, j);
        if (j == c.targetSlot || !Occupied(m) || m.FaceDown != 0 || m.Position != 1 ||
            m.EffectCode != 1068_fx)
            continue;
        Announce(m.CardNumber, "Your opponent activates this card's effect!", "Effect Activation");
        c.targetSlot = j;
        c.defenderCard = m.CardNumber;
        b.BattleOppSlot = b.BattleTargetSlot = j;
        b.BattleDefenderCard = m.CardNumber;
        return;
    }
}

// The computer's Set counter-attack card, used when the exchange of blows favours it.
void Step2CounterAttack(PlayerAttackCall& c) {
    DuelState& d = Duel();
    for (int z = 1; z <= 5; ++z) {
        if (c.targetSlot < 1 || c.direct != 0 || MonsterAt(kOpponent, c.targetSlot).Position != 0)
            return;
        const MagicTrapSlot& card = MagicTrapAt(kOpponent, z);
        if (!Occupied(card) || card.FaceDown != 1 || card.EffectCode != 1003_fx) continue;
        const int cardClass = Card(card.CardNumber).Class;
        if (!CanActivateCard(kOpponent, cardClass, z)) continue;
        const long long attack = MonsterAt(kPlayer, c.attackerSlot).CurrentAttack;
        const int defence = MonsterAt(kOpponent, c.targetSlot).CurrentAttack;
        if (!(3 * attack < d.OppLP || (attack < d.OppLP && defence >= d.PlayerLP))) continue;
        Announce(card.CardNumber, "Your opponent activates this card!", "Card Activation");
        CheckTrapResponse(kPlayer, cardClass, 0);
        if (d.EffectNegated == 0) {
            c.counterAttack = true;
            c.direct = 1;
        }
        DestroyMagicTrap(kOpponent, z);
    }
}

void Step2(PlayerAttackCall& c) {
    DuelState& d = Duel();
    BattleState& b = d.Battle;
    Step2CounterAttack(c);
    if (MonsterAt(kPlayer, c.attackerSlot).EffectFlag == 1) c.direct = 1;
    if (d.Phase != 4) b.AttackInProgress = 0;
    if (b.AttackInProgress != 1) return;
    const std::string& name = NameOf(c.attackerCard);
    if (c.direct != 0 || CountMonsters(kOpponent) < 1) {
        Announce(c.attackerCard, "Your " + name + " attacks!", c.title);
        b.DirectAttack = -1;
        if (Card(c.attackerCard).EffectCode == 547_fx) d.DoubleStake = -1;
        return;
    }
    Announce(c.attackerCard, "Your " + name + " attacks your opponent's Monster!", c.title);
    b.DirectAttack = 0;
    Step2Redirect(c);
}

void Step4(PlayerAttackCall& c) {
    Duel().Battle.OppMonsterCountNoted = CountMonsters(kOpponent);
}

bool AnswersUnopposed(int code) {
    return code == 1071_fx || code == 1094_fx || code == 1095_fx;
}

void Step5(PlayerAttackCall& c) {
    if (AnswersUnopposed(MonsterAt(kPlayer, c.attackerSlot).EffectCode)) return;
    TriggerSetCards(kOpponent, 234_fx, 0, 1);
    OppDefenseTraps(kPlayer, c.attackerSlot, c.targetSlot);
}

void Step6(PlayerAttackCall& c) {
    DuelState& d = Duel();
    if (c.targetSlot < 1 || c.targetSlot > 5) return;
    MonsterSlot& target = MonsterAt(kOpponent, c.targetSlot);
    c.revealed = target.FaceDown == 1;
    target.FaceDown = 0;
    RefreshBoard(0, 1);
    d.MenuSide = kOpponent;
    d.MenuSlot = c.targetSlot;
    if (Present(kOpponent, c.targetSlot)) {
        Announce(MonsterAt(kOpponent, c.targetSlot).CardNumber, "This is your opponent's Monster.",
                 "Reverse");
    }
    d.MenuSide = 0;
    d.MenuSlot = 0;
}

void Step7(PlayerAttackCall& c) {
    PlayerBattleTraps(kPlayer, c.attackerSlot, c.targetSlot);
    if (!AnswersUnopposed(MonsterAt(kPlayer, c.attackerSlot).EffectCode))
        OppBattleTraps(kPlayer, c.attackerSlot, c.targetSlot);
}

// The replay rule: true when the battle stops here.
bool Step8(PlayerAttackCall& c) {
    BattleState& b = Duel().Battle;
    if (CountMonsters(kOpponent) != b.OppMonsterCountNoted) b.AttackNotCounted = -1;
    if (b.AttackNotCounted != -1 || !Present(kPlayer, c.attackerSlot)) return false;
    Announce(0,
             "The number of Monsters on your opponent's Field has changed.  The battle is "
             "stopped.",
             "Replay");
    return true;
}

bool Step9(PlayerAttackCall& c) {
    const MonsterSlot& a = MonsterAt(kPlayer, c.attackerSlot);
    if (!Present(kPlayer, c.attackerSlot)) return false;
    if (a.Position != 0 && a.EffectCode != 319_fx && a.EffectCode != 1062_fx) return false;
    if (Duel().Battle.AttackInProgress != 1 || DuelIsOver()) return false;
    if (!a.AttackName.empty()) c.title = a.AttackName;
    return true;
}

void Step10(PlayerAttackCall& c) {
    Announce(c.attackerCard, "Your " + NameOf(c.attackerCard) + " attacks your opponent directly!",
             c.title);
    BattleDamageTriggers(kPlayer, c.attackerSlot, MonsterAt(kPlayer, c.attackerSlot).CurrentAttack,
                         kPlayer, 0);
    if (!DuelIsOver()) EmptyFieldTraps(kOpponent, 1157_fx);
}

// The loser leaves the field, its effects silenced when the winner negates them.
void Step13b(PlayerAttackCall& c, int loserSide, int loserSlot, int winnerSlot) {
    DuelState& d = Duel();
    if (!Present(loserSide, loserSlot)) return;
    d.AttackResolving = -1;
    if (NegatesBattleVictimEffects(OtherSide(loserSide), winnerSlot)) {
        d.AttackResolving = 0;
        c.revealed = false;
    }
    d.Battle.BattleDamage = MonsterAt(loserSide, loserSlot).CurrentAttack;
    DestroyMonster(loserSide, loserSlot, 1);
}

bool Beaten(int side, int slot, int otherSlot) {
    return Present(side, slot) && ResolveBattleDestruction(side, slot, otherSlot);
}

// Damage the defender's side deals back to the player, through the attacker's own rules.
void DamageBack(PlayerAttackCall& c) {
    const int code = MonsterAt(kPlayer, c.attackerSlot).EffectCode;
    if (code == 472_fx || code == 495_fx) return;
    if (code == 473_fx) {
        BattleDamageTriggers(kPlayer, c.targetSlot, c.difference, kPlayer, c.targetSlot);
        return;
    }
    const bool doubled = Card(c.defenderCard).EffectCode == 653_fx;
    BattleDamageTriggers(kOpponent, c.targetSlot, doubled ? Doubled(c.difference) : c.difference,
                         kPlayer, c.targetSlot);
}

void Step13AttackerWins(PlayerAttackCall& c) {
    Announce(0, "Your opponent's Monster is destroyed!", "Battle");
    const int targetCode = MonsterAt(kOpponent, c.targetSlot).EffectCode;
    if (Card(c.defenderCard).EffectCode == 480_fx) {
        Announce(0, "You receive the Battle Damage instead!", "Effect");
        InflictDamage(kPlayer, c.difference, 1, 0, kPlayer);
    } else if (targetCode != 472_fx && targetCode != 495_fx) {
        BattleDamageTriggers(kPlayer, c.attackerSlot, c.difference, kPlayer, c.targetSlot);
    }
    if (!Beaten(kOpponent, c.targetSlot, c.attackerSlot)) return;
    Step13b(c, kOpponent, c.targetSlot, c.attackerSlot);
}

void Step13Equal(PlayerAttackCall& c) {
    Announce(0,
             Card(c.attackerCard).EffectCode == 197_fx ? "Your opponent's Monster is destroyed!"
                                                       : "Both monsters are destroyed!",
             "Battle");
    if (Beaten(kPlayer, c.attackerSlot, c.targetSlot))
        Step13b(c, kPlayer, c.attackerSlot, c.targetSlot);
    if (Beaten(kOpponent, c.targetSlot, c.attackerSlot))
        Step13b(c, kOpponent, c.targetSlot, c.attackerSlot);
}

void Step13DefenderWins(PlayerAttackCall& c) {
    c.difference = -c.difference;
    Announce(0, "Your Monster is destroyed!", "Battle");
    DamageBack(c);
    if (!Beaten(kPlayer, c.attackerSlot, c.targetSlot)) return;
    Step13b(c, kPlayer, c.attackerSlot, c.targetSlot);
}

int DefendValue(const PlayerAttackCall& c, int position) {
    const MonsterSlot& t = MonsterAt(kOpponent, c.targetSlot);
    const int own = position == 0 ? t.CurrentAttack : t.CurrentDefense;
    if (Card(c.attackerCard).EffectCode == 681_fx)
        return std::min(t.CurrentAttack, t.CurrentDefense);
    return own;
}

// The defender in attack position.
void Step11(PlayerAttackCall& c) {
    c.difference = MonsterAt(kPlayer, c.attackerSlot).CurrentAttack - DefendValue(c, 0);
    if (c.difference > 0) {
        Step13AttackerWins(c);
    } else if (c.difference == 0) {
        Step13Equal(c);
    } else if (MonsterAt(kPlayer, c.attackerSlot).EffectCode != 197_fx) {
        Step13DefenderWins(c);
    }
    CheckAttackTriggerEffect(kPlayer, c.attackerCard, c.attackerSlot, c.targetSlot);
    CheckAttackTriggerEffect(kOpponent, c.defenderCard, c.attackerSlot, c.targetSlot);
}

bool PiercesDefence(const PlayerAttackCall& c) {
    const MonsterSlot& a = MonsterAt(kPlayer, c.attackerSlot);
    const int code = a.EffectCode;
    if (code == 182_fx || code == 355_fx || code == 478_fx || code == 511_fx || code == 583_fx ||
        code == 1162_fx)
        return true;
    if (code == 382_fx ? a.Param2 == 1 : a.Piercing == 1) return true;
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& e = MagicTrapAt(kPlayer, z);
        if (Occupied(e) && e.Target == c.attackerSlot &&
            (e.EffectCode == 183_fx || e.EffectCode == 435_fx || e.EffectCode == 572_fx ||
             e.EffectCode == 573_fx))
            return true;
    }
    return HasPiercing(kPlayer, c.attackerSlot);
}

// The defender in defence position.
void Step12(PlayerAttackCall& c) {
    const MonsterSlot& t = MonsterAt(kOpponent, c.targetSlot);
    const bool fusionStopped = t.EffectCode == 1489_fx && IsFusionMonster(c.attackerCard);
    const int attack = fusionStopped ? 0 : MonsterAt(kPlayer, c.attackerSlot).CurrentAttack;
    c.difference = attack - DefendValue(c, 1);
    const bool piercing = PiercesDefence(c);
    const int attackerCode = MonsterAt(kPlayer, c.attackerSlot).EffectCode;
    if (c.difference > 0) {
        Announce(0, "Your opponent's Monster is destroyed!", "Battle");
        const int targetCode = MonsterAt(kOpponent, c.targetSlot).EffectCode;
        if (piercing && targetCode != 472_fx && targetCode != 495_fx)
            BattleDamageTriggers(kPlayer, c.attackerSlot, c.difference, kPlayer, c.targetSlot);
        if (Beaten(kOpponent, c.targetSlot, c.attackerSlot))
            Step13b(c, kOpponent, c.targetSlot, c.attackerSlot);
    } else if (c.difference == 0) {
        Announce(0, "The Defending monster defends!  Nothing happens!", "Battle");
    } else if (attackerCode != 197_fx) {
        c.difference = -c.difference;
        Announce(0, "Your opponent's Monster defends!", "Battle");
        DamageBack(c);
    }
    CheckAttackTriggerEffect(kPlayer, c.attackerCard, c.attackerSlot, c.targetSlot);
    CheckAttackTriggerEffect(kOpponent, c.defenderCard, c.attackerSlot, c.targetSlot);
}

void Step11Opening(PlayerAttackCall& c) {
    MonsterAt(kOpponent, c.targetSlot).AttackedThisTurn = 1;
    MonsterAt(kPlayer, c.attackerSlot).AttackedTarget[c.targetSlot] = 1;
    const int position = MonsterAt(kOpponent, c.targetSlot).Position;
    if (position == 0) Step11(c);
    if (position == 1) Step12(c);
}

void Step14(PlayerAttackCall& c) {
    DuelState& d = Duel();
    if (c.counterAttack && Present(kOpponent, c.targetSlot) && !DuelIsOver())
        OpponentMonsterAttack(c.targetSlot, 0, 1);
    d.AttackDeclared = 0;
    if (c.revealed && d.Battle.AttackInProgress == 1 && c.defenderCard > 0) {
        ReverseEffects(kOpponent, c.defenderCard, Card(c.defenderCard).EffectCode, c.attackerSlot,
                       c.targetSlot, c.defenderCard);
        if (!DuelIsOver()) RefreshBoard(1, 0);
    }
    ApplyContinuousBoosts();
    d.AttackResolving = 0;
    if (!DuelIsOver()) RefreshBoard(1, 1);
}

}  // namespace

// LEAST FORM: no effect code of the attack acts at its steps (triggers, destruction without
// battle, attachments, removal, absorbed-monster shields, victory lists, closing codes).
void PlayerMonsterAttack(int attackerSlot, int targetSlot, int& direct) {
    if (attackerSlot < 1 || attackerSlot > 5 || targetSlot < 0 || targetSlot > 5) return;
    int target = targetSlot;
    PlayerAttackCall c(attackerSlot, target, direct);
    Step1(c);
    Step2(c);
    Step4(c);
    Step5(c);
    if (Present(kPlayer, attackerSlot) && Duel().Battle.AttackInProgress == 1) {
        Step6(c);
        Step7(c);
    }
    if (Step8(c)) {
        CloseEarly();
        return;
    }
    if (Step9(c)) {
        if (CountMonsters(kOpponent) != 0 && c.direct != 1 && Present(kOpponent, c.targetSlot)) {
            Step11Opening(c);
        } else {
            Step10(c);
        }
    }
    Step14(c);
}

void CheckAttackTriggerEffect(int side, int card, int attackerSlot, int targetSlot) {
    const DuelState& d = Duel();
    if (!IsSide(side) || card <= 0 || Card(card).EffectCode != 165_fx) return;
    const bool defender =
        (side == kPlayer && d.BattleFlag == 2) || (side == kOpponent && d.BattleFlag == 1);
    const int other = OtherSide(side);
    if (!defender || !Present(other, attackerSlot)) return;
    Announce(card,
             side == kPlayer ? "Your Monster's effect is triggered!"
                             : "Your opponent's Monster's effect is triggered!",
             "Triggered Effect");
    ReturnMonsterToHand(other, attackerSlot);
}

}  // namespace vantor
