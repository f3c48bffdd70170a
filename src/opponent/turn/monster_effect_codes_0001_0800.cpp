// The ignition effects of the computer's monsters, codes 1-800: when it uses each, on what, and
// after.
#include <algorithm>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/monster/monster_effects.h"
#include "opponent/turn/monster_effect_frame.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::opponent_turn {
namespace {

MonsterSlot& Own(const MonsterEffectCall& c) {
    return MonsterAt(kOpponent, c.slot);
}
void Arm(int code) {
    Duel().PendingEffect.ArmedCode = code;
}
int& UsedFlag() {
    return Duel().MonsterEffects.OppEffectUsedFlag;
}

// --- 11: the first targetable monster among as many zones as the player has monsters ---------
void FirstByCount(MonsterEffectCall& c) {
    if (CountMonsters(kPlayer) < 1) return;
    Arm(c.code);
    if (const int t = FirstTargetableByCount()) StartEffect(c, t);
    Own(c).EffectUsed = 1;
}

// --- 44: only while the Life Points are worth more than half of what it risks ----------------
void WhenLifeOutweighsHalf(MonsterEffectCall& c) {
    if (CountMonsters(kPlayer) < 2) return;
    long long sum = 0;
    for (int t = 1; t <= 5; ++t) {
        const MonsterSlot& m = MonsterAt(kOpponent, t);
        if (m.CardNumber > 0 && m.FaceDown == 0 &&
            CanTargetMonster(kPlayer, t, kClassMonster, kOpponent))
            sum += m.CurrentAttack;
    }
    if (Duel().OppLP > HalfToEven(sum)) StartEffect(c);
}

// --- 51, 151: the strongest of the player's monsters becomes a card bound to this one --------
bool HoldsAbsorbedCard(int slot) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(kOpponent, z);
        if (mt.CardNumber > 0 && Card(mt.CardNumber).Class == 1 && BoundTo(mt, kOpponent, slot))
            return true;
    }
    return false;
}

int StrongestPrinted() {
    int best = 0;
    for (int t = 1; t <= 5; ++t) {
        if (!Targetable(t)) continue;
        if (best == 0) {
            best = t;
            continue;
        }
        const CardRecord& r = Card(MonsterAt(kPlayer, t).CardNumber);
        const CardRecord& b = Card(MonsterAt(kPlayer, best).CardNumber);
        if (r.Attack > b.Attack || (r.Attack == b.Attack && r.Defense > b.Defense)) best = t;
    }
    return best;
}

void Absorb(MonsterEffectCall& c) {
    if (HoldsAbsorbedCard(c.slot) || CountMagicTraps(kOpponent) >= 5 || CountMonsters(kPlayer) < 1)
        return;
    const int t = StrongestPrinted();
    if (t == 0) return;
    const int victim = MonsterAt(kPlayer, t).CardNumber;
    if (Card(victim).Attack + Card(victim).Defense == 0) return;
    const HeldMonster held = HoldMonster(kPlayer, t);
    const HeldMonster source = HoldMonster(kOpponent, c.slot);
    Announce(0, "Your opponent's " + CardName(c.card) + " absorbs your " + CardName(victim) + "!",
             "Ability");
    // Only the monster announced, by the monster that absorbs it: what came into either zone
    // since is not them, and a monster gone from the field is not taken out of its pile.
    if (!held.Stands() || !source.Stands() || CountMagicTraps(kOpponent) >= 5) return;
    const int id = held.id;
    ReleaseZoneCard(MonsterAt(kPlayer, t));
    oppPlaceMTCard(victim, c.slot);
    ClearMonsterSlot(kPlayer, t);
    DestroyBoundToLeaving(kPlayer, t, id);
    RefreshBoard(Redraw::MagicTrapZones);
}

// --- 507: against the player's Magic/Trap cards, while a counter is left ---------------------
void CountersOnMagicTraps(MonsterEffectCall& c) {
    if (CountMagicTraps(kPlayer) < 1 || Own(c).MagicCounters < 1) return;
    Arm(c.code);
    StartEffect(c);
    Own(c).EffectUsed = 1;
}

// --- 512: against the player's monsters, once ------------------------------------------------
void OnceAgainstMonsters(MonsterEffectCall& c) {
    if (CountMonsters(kPlayer) < 1) return;
    Arm(c.code);
    StartEffect(c);
    Own(c).EffectUsed = 1;
}

// --- 569: with the counters full, against the player's Magic/Trap cards ----------------------
void FullCountersOnMagicTraps(MonsterEffectCall& c) {
    const MonsterSlot& m = Own(c);
    if (CountMagicTraps(kPlayer) < 1 || m.MagicCounters < m.MagicCounterCapacity) return;
    StartEffect(c);
}

// --- 570: while the player has a monster -----------------------------------------------------
void WhilePlayerHasMonster(MonsterEffectCall& c) {
    if (CountMonsters(kPlayer) >= 1) StartEffect(c);
}

// --- 672: a use asks for Main Phase 1 once more ----------------------------------------------
void RunsMainPhaseAgain(MonsterEffectCall& c) {
    const int before = Own(c).EffectUsed;
    StartEffect(c);
    if (Own(c).EffectUsed > before) Duel().OpponentTurn.RepeatMainPhase1 = -1;
}

// --- 678: each of the player's zones up to his monster count, once, while the coins win ------
// The count is taken at the first use; each use aims at the next targetable zone after the
// last one's. A monster two heads did not destroy is not aimed at again, which would otherwise
// go on for as long as the coins kept landing heads.
void OnEachZoneWhileItWins(MonsterEffectCall& c) {
    if (c.nextTarget == 0) {
        const int count = CountMonsters(kPlayer);
        if (count < 1) return;
        c.nextTarget = 1;
        c.lastTarget = std::min(count, 5);
    }
    int t = c.nextTarget;
    while (t <= c.lastTarget && !Targetable(t)) ++t;
    if (t > c.lastTarget) return;
    Arm(c.code);
    UsedFlag() = 0;
    StartEffect(c, t);
    c.nextTarget = t + 1;
    c.examineAgain = UsedFlag() == -1 && c.nextTarget <= c.lastTarget;
}

// --- 706: its own use mark decides --------------------------------------------------------
void ClearedFlag(MonsterEffectCall& c) {
    UsedFlag() = 0;
    StartEffect(c);
}

// --- 714: Life Points paid so that the player skips a Battle Phase ---------------------------
void SkipBattleForLife(MonsterEffectCall& c) {
    DuelState& d = Duel();
    const MonsterSlot& m = Own(c);
    if (CountMonsters(kPlayer) < 1 || d.PlayerBattleSkips != 0) return;
    const int first = FindFirstFaceUpMonster(kPlayer);
    const bool outmatched = first >= 1 && MonsterAt(kPlayer, first).CurrentAttack > m.CurrentAttack;
    if (CountMonsters(kPlayer) < 4 && !outmatched) return;
    if (d.OppLP <= 2LL * m.Param3) return;
    const int cost = m.Param3;
    Announce(c.card, "Your opponent activates this card's effect!", "Effect");
    PayLifeCost(kOpponent, cost);
    if (d.PlayerBattleSkips < 1) d.PlayerBattleSkips = 1;
}

// --- 779: a monster before a Magic/Trap card, either before the player's field card ----------
int TargetOf779() {
    const DuelState& d = Duel();
    if (const int t = [] {
            for (int z = 1; z <= 5; ++z)
                if (Targetable(z)) return z;
            return 0;
        }())
        return t;
    for (int z = 1; z <= 5; ++z)
        if (MagicTrapAt(kPlayer, z).CardNumber > 0) return z + 5;
    if (d.FieldCard.CardNo > 0 && d.FieldCard.Owner == 1) return 12;
    return 0;
}

void BestTargetOnce(MonsterEffectCall& c) {
    const int target = TargetOf779();
    if (target == 0) return;
    StartEffect(c, target);
    Own(c).EffectUsed = 1;
}

}  // namespace

FxRange<MonsterEffectHandler> MonsterEffectCodes0001To0800() {
    return {"computer's monster effects 1-800",
            1_fx,
            800_fx,
            {
                {11_fx, nullptr, &FirstByCount},
                {44_fx, nullptr, &WhenLifeOutweighsHalf},
                {51_fx, nullptr, &Absorb},
                {151_fx, nullptr, &Absorb},
                {414_fx, nullptr, &RepeatingArmed},
                {415_fx, nullptr, &RepeatingArmed},
                {416_fx, nullptr, &RepeatingArmed},
                {417_fx, nullptr, &RepeatingArmed},
                {507_fx, nullptr, &CountersOnMagicTraps},
                {512_fx, nullptr, &OnceAgainstMonsters},
                {569_fx, nullptr, &FullCountersOnMagicTraps},
                {570_fx, nullptr, &WhilePlayerHasMonster},
                {620_fx, nullptr, &Plain},
                {672_fx, nullptr, &RunsMainPhaseAgain},
                {678_fx, nullptr, &OnEachZoneWhileItWins},
                {680_fx, nullptr, &Plain},
                {683_fx, nullptr, &RepeatingUnarmed},
                {706_fx, nullptr, &ClearedFlag},
                {713_fx, nullptr, &RepeatingUnarmed},
                {714_fx, nullptr, &SkipBattleForLife},
                {715_fx, nullptr, &RepeatingUnarmed},
                {716_fx, nullptr, &RepeatingUnarmed},
                {733_fx, nullptr, &Plain},
                {753_fx, nullptr, &Plain},
                {754_fx, nullptr, &Plain},
                {773_fx, nullptr, &Plain},
                {775_fx, nullptr, &Plain},
                {779_fx, nullptr, &BestTargetOnce},
                {783_fx, nullptr, &Plain},
                {786_fx, nullptr, &Plain},
            }};
}

}  // namespace vantor::opponent_turn
