#pragma once
// What the entries of the computer's monster-effect table share: the call of the effect and the
// searches several of them make.
#include "opponent/turn/opponent_tables.h"

namespace vantor::opponent_turn {

// Starts the examined monster's effect against target (0 none, 1-5 the player's Monster zone,
// 6-10 the player's Magic/Trap zone + 5, 12 the player's field card).
void StartEffect(const MonsterEffectCall& c, int target = 0);
// An effect used whenever examined, nothing beyond.
void Plain(MonsterEffectCall& c);
// An effect used at once as often as it allows (its arm asks for another round by setting the
// used flag to -1); armed with its code while it runs, or not.
void RepeatingArmed(MonsterEffectCall& c);
void RepeatingUnarmed(MonsterEffectCall& c);
// The first of the player's zones 1..CountMonsters(kPlayer) that is occupied and may be targeted by
// the computer's monster effect; 0 when none is.
int FirstTargetableByCount();
// Whether the computer's monster effect may target the player's monster in the zone.
bool Targetable(int zone);
// A quotient rounded to the nearest integer, a tie going to the even one (divisor above 0).
long long DivideHalfToEven(long long value, long long divisor);

}  // namespace vantor::opponent_turn
