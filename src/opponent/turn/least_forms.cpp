// The computer opponent, in the least forms the built turn relies on.
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"

namespace vantor {

// LEAST FORM: only the Normal Summon with Sacrifices; no self-summon of any effect code.
void oppSummonFromHand() {
    DuelState& d = Duel();
    d.Summoning.SacrificeAtkSum = 0;
    d.Summoning.SacrificeDefSum = 0;
    oppTributeSummon();
}

// LEAST FORM: the computer makes no Fusion Summon.
void oppFusionSummon(int handIndex) {}

// LEAST FORM: no contact fusion.
void oppContactFusionRemove(int unused) {}

// LEAST FORM: no contact fusion.
void oppContactFusionReturn(int unused) {}

}  // namespace vantor
