// The computer's Battle Phase: which of its monsters attack, directly or at which of the
// player's monsters, and the marks that say which may still attack. Between attackers the
// player may Special Summon a 1147 monster once his field has been cleared.
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/piles.h"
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
#include "opponent/cards/card_plays.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace {

enum class Family { Repeat, Double, Sweep, Ordinary };

// The frame of one attacker slot in one pass.
struct AttackerCall {
    int slot = 0;
    bool direct = false;  // the monster may attack directly
};

MonsterSlot& Attacker(const AttackerCall& c) {
    return MonsterAt(kOpponent, c.slot);
}

Family FamilyOf(const MonsterSlot& m) {
    if (CanAttackAgain(m)) return Family::Repeat;
    const int code = m.EffectCode;
    if (code == 189_fx || code == 1161_fx || code == 1339_fx) return Family::Double;
    if (code == 489_fx || code == 499_fx || (code == 706_fx && m.Param2 == 1)) return Family::Sweep;
    return Family::Ordinary;
}

bool AttacksPermitted() {
    DuelState& d = Duel();
    d.FoundEffect = 0;
    FindEffectOnField(kPlayer, 28_fx, kZoneBoth);
    bool allowed = d.FoundEffect == 0;
    d.FoundEffect = 0;
    FindEffectOnField(kOpponent, 112_fx, kZoneBoth);
    if (d.FoundEffect != 0) allowed = false;
    if (d.OppBattleSkips > 0) {
        d.OppBattleSkips -= 1;
        d.OppPhase = Phase::Main2;
        return false;
    }
    const int first = game().screen.FirstMover;
    return allowed && (first == kPlayer || (first == kOpponent && d.OppTurnCount > 1));
}

bool Step1Eligible(const AttackerCall& c) {
    const DuelState& d = Duel();
    const MonsterSlot& m = Attacker(c);
    if (!(m.TurnsInPlay > 0 || m.FaceDown == 0) || d.OppPhase != Phase::Battle) return false;
    if (!PayAttackCost(kOpponent, c.slot, false) || !CanAttack(kOpponent, c.slot)) return false;
    if (m.CardNumber == 0 || m.LockedBySlot != 0 || m.AttackedThisTurn != 0) return false;
    return !LockedByReverseEffect(kOpponent, c.slot);
}

// The zone of the side's last face-up copy of the card among its Magic/Trap cards, 0 none.
int FoundCard(int side, int card) {
    FindCardIndex(side, card, kPlaceMagicTraps);
    return Duel().FoundEffect;
}

void Step2DirectAbility(AttackerCall& c) {
    const MonsterSlot& m = Attacker(c);
    const int code = m.EffectCode;
    c.direct = CanAttackDirectly(kOpponent, c.slot);
    if (m.EffectFlag == 1) c.direct = true;
    if (code == 101_fx || code == 538_fx) c.direct = true;
    if (code == 128_fx && FoundCard(kPlayer, m.Param1) == 0) c.direct = true;
    if (code == 380_fx && FoundCard(kPlayer, 397) == 0) c.direct = true;
    // Only when the last copy stands in the first zone, not merely anywhere.
    if (code >= 418_fx && code <= 421_fx && FoundCard(kOpponent, m.Param2) == 1) c.direct = true;
    if (code == 487_fx) c.direct = true;
    if (code == 150_fx) {
        c.direct = true;
        for (int s = 1; s <= 5; ++s) {
            const MonsterSlot& p = MonsterAt(kPlayer, s);
            if (p.CardNumber != 0 && (p.MainType == m.Param1 || p.MainType == m.Param2))
                c.direct = false;
        }
    }
}

// The attack itself, after the cost and the attacker turned to face the target. A cost that
// decides the duel (the computer pays what it cannot afford) ends the road there.
bool Declare(const AttackerCall& c, int target) {
    DuelState& d = Duel();
    PayAttackCost(kOpponent, c.slot, true);
    d.AttackDeclared = 1;
    MonsterSlot& m = Attacker(c);
    m.Position = 0;
    m.FaceDown = 0;
    return true;
}

// The lowest own face-up 590 card lending the attacker a second attack, 0 none.
int LoanZone(int slot) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(kOpponent, z);
        if (mt.CardNumber != 0 && mt.FaceDown == 0 && mt.EffectCode == 590_fx &&
            BoundTo(mt, kOpponent, slot))
            return z;
    }
    return 0;
}

void RepeatRule(MonsterSlot& m) {
    if (m.EffectUsed == 0 || m.EffectUsed == 1) {
        m.AttackedThisTurn = 1;
    } else if (m.EffectUsed == 2) {
        m.EffectUsed = 1;
    }
}
void DoubleRule(MonsterSlot& m) {
    if (m.Param3 == 0) {
        m.Param3 = 1;
    } else {
        m.AttackedThisTurn = 1;
    }
}
void SweepRule(MonsterSlot& m) {
    int attacked = 0;
    for (int t = 1; t <= 5; ++t) {
        if (m.AttackedTarget[t] == 1) ++attacked;
    }
    if (attacked >= CountMonsters(kPlayer)) m.AttackedThisTurn = 1;
}
void LoanRule(int slot) {
    MonsterSlot& m = MonsterAt(kOpponent, slot);
    const int z = LoanZone(slot);
    if (z != 0 && MagicTrapAt(kOpponent, z).Param2 == 0) {
        MagicTrapAt(kOpponent, z).Param2 = 1;
    } else {
        m.AttackedThisTurn = 1;
    }
}

bool NotCounted() {
    return Duel().Battle.AttackNotCounted != 0;
}

void PositionChange(int slot, bool faceUpDefenceTarget) {
    MonsterSlot& m = MonsterAt(kOpponent, slot);
    const int code = m.EffectCode;
    if (code == 181_fx || code == 355_fx || code == 420_fx ||
        (code == 1347_fx && faceUpDefenceTarget))
        SetMonsterPosition(kOpponent, slot, kDefencePosition, Changed::Forced);
    if (code == 477_fx) m.BaseAttack = 0;
    RefreshBoard();
}

void Step3DirectAttack(const AttackerCall& c) {
    MonsterSlot& m = Attacker(c);
    if (!(m.CurrentAttack > 0 && (c.direct || CountMonsters(kPlayer) == 0))) return;
    if (!Declare(c, 0)) return;
    RefreshBoard(Redraw::MagicTrapZones);
    const HeldMonster attacker = HoldMonster(kOpponent, c.slot);
    OpponentMonsterAttack(c.slot, 0, 1);
    // A monster that came into the attacker's zone during the attack never attacked.
    if (!attacker.Stands() || NotCounted()) return;
    MonsterSlot& after = Attacker(c);
    switch (FamilyOf(after)) {
        case Family::Repeat:
            if (after.EffectUsed == 2) after.EffectUsed = 1;
            RepeatRule(after);
            break;
        case Family::Double:
            DoubleRule(after);
            break;
        default:
            LoanRule(c.slot);
            break;
    }
}

// Whether the attacker goes in at the player's monster in target, by the target's position.
bool WouldAttack(const AttackerCall& c, int target) {
    const DuelState& d = Duel();
    const MonsterSlot& m = Attacker(c);
    const MonsterSlot& t = MonsterAt(kPlayer, target);
    if (t.CardNumber == 0) return false;  // even a forced attack needs a monster to meet
    if (!CanBeAttacked(kPlayer, target) || !OppShouldAttack(c.slot, target)) return false;
    const int code = m.EffectCode;
    if (t.Position == 0) {
        return d.MustAttack == -1 || AiMonsterBeatsSlot(c.slot, target) ||
               m.CurrentAttack > t.CurrentAttack || code == 197_fx || code == 473_fx ||
               (CountMonsters(kPlayer) < CountMonsters(kOpponent) + 1 &&
                m.CurrentAttack == t.CurrentAttack) ||
               (code == 681_fx &&
                (AiMonsterBeatsSlot(c.slot, target) || m.CurrentAttack >= t.CurrentDefense));
    }
    if (t.Position == 1 && t.FaceDown == 1) return true;
    if (t.Position == 1) {
        return AiMonsterBeatsSlot(c.slot, target) || t.CurrentDefense < m.CurrentAttack ||
               code == 473_fx || code == 848_fx || d.MustAttack == -1;
    }
    return false;
}

// Attacks the monster in target; answers whether the attacker goes on with the next target.
bool AttackMonster(const AttackerCall& c, int target) {
    const MonsterSlot& t = MonsterAt(kPlayer, target);
    const bool faceDownDefence = t.Position == 1 && t.FaceDown == 1;
    const bool faceUpDefence = t.Position == 1 && t.FaceDown == 0;
    const Family family = FamilyOf(Attacker(c));
    if (!Declare(c, target)) return false;
    // A monster that may attack again keeps its second attack whatever it meets first: the
    // 590 card's loan is for the others.
    if (faceUpDefence && family != Family::Repeat) {
        if (family == Family::Double) {
            DoubleRule(Attacker(c));
        } else {
            LoanRule(c.slot);
        }
    }
    RefreshBoard();
    const HeldMonster attacker = HoldMonster(kOpponent, c.slot);
    OpponentMonsterAttack(c.slot, target, 0);
    if (!attacker.Stands()) return false;
    MonsterSlot& m = Attacker(c);
    const bool counted = !NotCounted();
    if (family == Family::Repeat) {
        if (counted) RepeatRule(m);
        if (faceUpDefence) return true;
        if (faceDownDefence && !counted) return true;
        if (counted) PositionChange(c.slot, false);
        return false;
    }
    if (faceDownDefence && !counted) return true;
    if (counted) {
        if (family == Family::Sweep) {
            SweepRule(m);
        } else if (family == Family::Double) {
            DoubleRule(m);
        } else if (faceDownDefence || faceUpDefence) {
            m.AttackedThisTurn = 1;
        } else {
            LoanRule(c.slot);
        }
    }
    if (!faceDownDefence && !faceUpDefence && family == Family::Double) m.Param3 = 1;
    if (faceUpDefence || counted) PositionChange(c.slot, faceUpDefence);
    return family == Family::Sweep;
}

void Step4AttackMonsters(const AttackerCall& c) {
    // The monster decided on, not its zone: one that came into the zone during its direct attack
    // or an earlier one (it left, and an answer brought another in) never attacks here.
    const HeldMonster attacker = NamedAttacker(kOpponent);
    if (!attacker.Stands()) return;
    const MonsterSlot& m = Attacker(c);
    if (!(CountMonsters(kPlayer) > 0 && m.AttackedThisTurn == 0 && m.CurrentAttack > 0)) return;
    for (int target = 1; target <= 5; ++target) {
        if (!attacker.Stands() || Duel().OppPhase != Phase::Battle) return;
        if (!WouldAttack(c, target)) continue;
        if (!AttackMonster(c, target)) return;
    }
}

void DecideAttacker(int slot) {
    AttackerCall c;
    c.slot = slot;
    if (!Step1Eligible(c)) return;
    Step2DirectAbility(c);
    Step3DirectAttack(c);
    if (Duel().OppPhase != Phase::Battle) return;
    Step4AttackMonsters(c);
}

// The player's 1147 monsters come out once his field is empty.
void Offer1147() {
    DuelState& d = Duel();
    d.OpponentTurn.BattleAfterCount = CountMonsters(kPlayer);
    const int bound = d.PlayerHandCount;
    for (int f = 1; f <= bound;) {
        const int card = f <= d.PlayerHandCount ? d.PlayerHand[f] : 0;
        const CardRecord& r = CardOrEmpty(card);
        if (card == 0 || r.Class != kClassMonster || r.EffectCode != 1147_fx ||
            d.OpponentTurn.BattleStartCount < r.Param1 || d.OpponentTurn.BattleAfterCount != 0 ||
            CountMonsters(kPlayer) >= 5) {
            ++f;
            continue;
        }
        // The copy asked about is the one summoned, held across the questions.
        const HeldCard held = HoldCard({kPlayer, PileKind::Hand, f});
        if (!AskYesNo(card, "Would you like to Special Summon this Monster?")) {
            ++f;
            continue;
        }
        const int position = ChooseDefenseMode(kPlayer, 0);
        PlaceFrom(kPlayer, held, {.position = position, .summonKind = kSummonOther});
    }
}

}  // namespace

void OppBattlePhase() {
    DuelState& d = Duel();
    TrapMonsterChecks(kPlayer);
    d.OpponentTurn.BattleStartCount = CountMonsters(kPlayer);
    d.BattleFlag = 2;
    ApplyContinuousBoosts();
    d.OppPhase = Phase::Battle;
    if (AttacksPermitted()) {
        for (int pass = 1; pass <= 5; ++pass) {
            oppSwapSummonCard();
            for (int slot = 1; slot <= 5; ++slot) {
                NameAttacker(kOpponent, slot);
                DecideAttacker(slot);
                Offer1147();
            }
        }
    }
    d.BattleFlag = 0;
    d.OppPhase = Phase::Main2;
}

}  // namespace vantor
