// The computer's Main Phase look over its face-up monsters: each one not yet used this turn is
// handed to the entry of its effect code, which decides whether and how the effect is used.
#include "opponent/turn/monster_effect_frame.h"

#include <stdexcept>
#include <string>

#include "board/queries.h"
#include "board/zones.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/monster/monster_effects.h"
#include "effects/play/play_effects.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace opponent_turn {

void StartEffect(const MonsterEffectCall& c, int target) {
    MonsterEffect(kOpponent, c.code, c.slot, target, c.card);
}

void Plain(MonsterEffectCall& c) {
    StartEffect(c);
}

namespace {
void Repeating(MonsterEffectCall& c, bool armed) {
    int& used = Duel().MonsterEffects.OppEffectUsedFlag;
    used = 0;
    if (armed) Duel().PendingEffect.ArmedCode = c.code;
    StartEffect(c);
    c.examineAgain = used == -1;
}
}  // namespace

void RepeatingArmed(MonsterEffectCall& c) {
    Repeating(c, true);
}
void RepeatingUnarmed(MonsterEffectCall& c) {
    Repeating(c, false);
}

bool Targetable(int zone) {
    return MonsterAt(kPlayer, zone).CardNumber > 0 &&
           CanTargetMonster(kPlayer, zone, kClassMonster, kOpponent);
}

int FirstTargetableByCount() {
    // The count of the player's monsters bounds the zones looked at, not the zone numbers.
    const int count = CountMonsters(kPlayer);
    for (int t = 1; t <= count && t <= 5; ++t)
        if (Targetable(t)) return t;
    return 0;
}

long long DivideHalfToEven(long long value, long long divisor) {
    long long q = value / divisor;
    long long r = value % divisor;
    if (r < 0) {
        r += divisor;
        --q;
    }
    if (2 * r > divisor || (2 * r == divisor && q % 2 != 0)) ++q;
    return q;
}

}  // namespace opponent_turn

namespace {

// An effect that keeps asking to be used again must stop in the end; past this many uses in a
// row the zone is left, in every build. The checked builds (the tests, self-play) also report
// reaching it as the fault it is.
constexpr int kExamineAgainBound = 64;

void ExamineLoopFound(int code) {
#if VANTOR_CHECK_LOOPS
    throw std::logic_error("effect " + std::to_string(code) + " asks to be used again without end");
#else
    (void)code;
#endif
}

const FxTable<opponent_turn::MonsterEffectHandler>& Entries() {
    return opponent_turn::gMonsterEffectTableOverride ? *opponent_turn::gMonsterEffectTableOverride
                                                      : opponent_turn::MonsterEffectTable();
}

bool Examined(const MonsterSlot& m) {
    return m.CardNumber > 0 && m.FaceDown == 0 && m.EffectCode > 0 && m.EffectUsed == 0;
}

}  // namespace

void oppMonsterEffects() {
    for (int j = 1; j <= 5; ++j) {
        // What a use hands on to the next use of the same monster (by its identity).
        int handedBy = 0, nextTarget = 0, lastTarget = 0;
        for (int uses = 0;; ++uses) {
            const MonsterSlot& m = MonsterAt(kOpponent, j);
            if (!Examined(m)) break;
            const auto entry = Entries().For(kOpponent, m.EffectCode);
            if (!entry) break;
            if (uses == kExamineAgainBound) {
                ExamineLoopFound(m.EffectCode);
                break;
            }
            opponent_turn::MonsterEffectCall call{
                .slot = j, .card = m.CardNumber, .code = m.EffectCode};
            if (m.Id == handedBy) {
                call.nextTarget = nextTarget;
                call.lastTarget = lastTarget;
            }
            const int id = m.Id;
            // Each use is a play of its own: whatever way the entry leaves (used, declined, spent),
            // nothing it armed reaches the next use or the next card played.
            StartPlayCells("The computer's monster effect");
            entry(call);
            EndPlay();
            if (!call.examineAgain) break;
            handedBy = id;
            nextTarget = call.nextTarget;
            lastTarget = call.lastTarget;
        }
    }
}

}  // namespace vantor
