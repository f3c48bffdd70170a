// The summoning services that are not built yet, each in the least form the built callers
// rely on.
#include <algorithm>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "opponent/turn/opponent_turn.h"

namespace vantor {

namespace {

// The markers that a summon left for the summoned monster's own on-summon effect are used up,
// so that nothing stays armed behind the summon.
void ConsumeSummonMarkers(int side, int slot, int card) {
    DuelState& d = Duel();
    const int code = Card(card).EffectCode;
    if (code == 1291_fx && d.PendingEffect.ArmedCode == 1291_fx) {
        if (slot >= 1 && slot <= 5) MonsterAt(side, slot).SendAtEndTurn = 1;
        d.PendingEffect.ArmedCode = 0;
    }
    if (code == 1292_fx && d.Summoning.SummonScratch == 1292_fx) {
        if (slot >= 1 && slot <= 5) MonsterAt(side, slot).SendAtEndTurn = 1;
        d.Summoning.SummonScratch = 0;
    }
    d.Summoning.AltSummonFlag = 0;
}

}  // namespace

// LEAST FORM: no answer or on-summon effect runs; only the markers 1291 and 1292 are used up.
void OnSummonEffects(int side, int slot, int card, int summonKind) {
    if (side == kOpponent) {
        OnSummonEffectsOpp(slot, card, summonKind);
        return;
    }
    if (side == kPlayer) ConsumeSummonMarkers(side, slot, card);
}

}  // namespace vantor
