// How the computer judges its monsters against the player's before it attacks or changes
// positions.
#include "board/card_ids.h"
#include "board/queries.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace {

// Answers yes-or-no questions for the computer: whether a card, a bare value or one of its
// monsters beats something on the player's field, and whether one monster should attack a given
// slot. The field-wide questions share one scan of the player's five zones and differ in the value
// they pass and in how a tie with a defender counts. The slot-against-slot questions compare the
// two monsters directly.
bool FaceDown(const MonsterSlot& m) {
    return m.FaceDown != 0;
}
bool Defending(const MonsterSlot& m) {
    return m.Position == 1;
}

// Some monster of the player's is beaten by value; tieDefence: a tie beats a defender too.
bool SomePlayerMonsterBeaten(int value, bool tieDefence) {
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(kPlayer, s);
        if (m.CardNumber == 0) continue;
        // Counts as beaten whatever the value, so the hidden stats never enter the judgement.
        if (FaceDown(m)) return true;
        if (!Defending(m) && m.CurrentAttack <= value) return true;
        // A value of 1500 against 1500 DEF passes only with tieDefence; against an attacker a tie
        // always passes.
        if (Defending(m) && (tieDefence ? m.CurrentDefense <= value : m.CurrentDefense < value))
            return true;
    }
    return false;
}

}  // namespace

bool AiCardBeatsPlayer(int card) {
    // The scan finds nothing on an empty field and would say no, so this case is answered first.
    if (CountMonsters(kPlayer) == 0) return true;
    const CardRecord& r = CardOrEmpty(card);
    return r.EffectCode == 1065_fx || SomePlayerMonsterBeaten(r.Attack, true);
}

bool AiValueBeatsPlayer(int value) {
    return CountMonsters(kPlayer) == 0 || SomePlayerMonsterBeaten(value, true);
}

bool AiMonsterBeatsPlayer(int oppSlot) {
    if (CountMonsters(kPlayer) == 0) return true;
    const MonsterSlot& own = MonsterAt(kOpponent, oppSlot);
    return own.EffectCode == 1065_fx || SomePlayerMonsterBeaten(own.CurrentAttack, false);
}

bool AiMonsterBeatsSlot(int oppSlot, int playerSlot) {
    const MonsterSlot& own = MonsterAt(kOpponent, oppSlot);
    const MonsterSlot& target = MonsterAt(kPlayer, playerSlot);
    const int a = own.CurrentAttack;
    const int t = !Defending(target) ? target.CurrentAttack
                  : FaceDown(target) ? 0
                                     : target.CurrentDefense;
    // An empty slot must be refused before the comparisons, which could otherwise count it as
    // beaten.
    if (target.CardNumber == 0) return false;
    if (own.EffectCode == 1041_fx) {
        // Its boost is paid with hand cards: without enough of them it does not go in.
        if (Duel().OppHandCount < own.Param2) return false;
        // With 1000 ATK, a Param3 of 700 and a target at 1600, the boosted 1700 is enough.
        return a > t || a + own.Param3 > t;
    }
    return FaceDown(target) || a > t;
}

bool OppShouldAttack(int oppSlot, int playerSlot) {
    const DuelState& d = Duel();
    const MonsterSlot& own = MonsterAt(kOpponent, oppSlot);
    const MonsterSlot& target = MonsterAt(kPlayer, playerSlot);
    const int a = own.CurrentAttack;
    bool attack = true;
    // A face-down target is an unknown: only the attacker's own shape counts.
    if (!FaceDown(target)) {
        // At 3000 LP an ATK of 1200 would leave 1800, so it holds back; from 2500 ATK it holds
        // back at any LP.
        if (target.EffectCode == 480_fx && (d.OppLP - a < 2000 || a >= 2500)) attack = false;
        if (target.EffectCode == 582_fx && d.OppLP - a < 2000) attack = false;
        if (!ResolveBattleDestruction(kPlayer, playerSlot, 0) && !HasPiercing(kOpponent, oppSlot) &&
            Defending(target))
            attack = false;
        if (Defending(target) && a < target.CurrentDefense) attack = false;
        for (int z = 1; z <= 5; ++z) {
            const MagicTrapSlot& mt = MagicTrapAt(kOpponent, z);
            if (mt.CardNumber != 0 && mt.EffectCode == 699_fx && BoundTo(mt, kOpponent, oppSlot) &&
                d.OppLP > mt.Param1)
                attack = target.CurrentAttack >= a + mt.Param2;
        }
        // Stands after the defence checks to overrule their refusal; the two tests below can still
        // refuse.
        if (Defending(target) && own.EffectCode == 848_fx) attack = true;
        if (target.EffectCode == 942_fx && a >= 1.5 * d.OppLP) attack = false;
    }
    // Holds for face-down targets too: 500 ATK with 1800 DEF stays back, since 600 is more than
    // 500.
    if (attack && own.CurrentDefense / 3.0 > a) attack = false;
    return attack;
}

}  // namespace vantor
