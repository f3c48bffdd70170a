// The computer opponent, in the least forms the built turn relies on.
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"

namespace vantor {

// LEAST FORM: steps 1-11 play nothing.
void OppMainPhase1Opening() {}

// LEAST FORM: steps 12-22 play nothing.
void OppMainPhase1Recovery() {}

// LEAST FORM: steps 23-33 play nothing.
void OppMainPhase1CemeterySearch() {}

// LEAST FORM: of steps 34-43 only the summon loop (step 40) runs.
void OppMainPhase1Summons() {
    OppSummonLoop();
}

// LEAST FORM: steps 44-50 play nothing.
void OppMainPhase1KeywordSummons() {}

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
