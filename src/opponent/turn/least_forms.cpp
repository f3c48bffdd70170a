// The computer opponent, in the least forms the built turn relies on.
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"

namespace vantor {

// LEAST FORM: steps 51-54 play nothing, and no monster effect asks for another pass.
void OppMainPhase1LateSteps() {}

// LEAST FORM: steps 55-56 play nothing.
void OppMainPhase1TailRemovals() {}

// LEAST FORM: step 57 places nothing.
void OppMainPhase1TailPlacements() {}

// LEAST FORM: of steps 58-60 only the summons from the hand run.
void OppMainPhase1TailCalls() {
    oppSummonFromHand();
}

// LEAST FORM: steps 61-63 turn and change no monster.
void OppMainPhase1TailFlips() {}

// LEAST FORM: step 64 does nothing.
void OppMainPhase1Closing() {}

// LEAST FORM: Main Phase 2 does nothing.
void OppMainPhase2() {}

// LEAST FORM: only the Normal Summon with Sacrifices; no self-summon of any effect code.
void oppSummonFromHand() {
    DuelState& d = Duel();
    d.Summoning.SacrificeAtkSum = 0;
    d.Summoning.SacrificeDefSum = 0;
    oppTributeSummon();
}

// LEAST FORM: the computer uses no ignition effect of its monsters.
void oppMonsterEffects() {}

// LEAST FORM: the computer makes no Fusion Summon.
void oppFusionSummon(int handIndex) {}

// LEAST FORM: no contact fusion.
void oppContactFusionRemove(int unused) {}

// LEAST FORM: no contact fusion.
void oppContactFusionReturn(int unused) {}

}  // namespace vantor
