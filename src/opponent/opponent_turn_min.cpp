// The simple form of the computer opponent's turn: it draws, passes its Standby Phase, plays
// nothing, ends its turn (with extra turns from the field card) and hands the turn back with
// the player's Draw Phase.
#include "opponent/opponent_turn_min.h"

#include "app/game.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/responses.h"
#include "duel/turn_effects.h"
#include "duel/turn_flow.h"
#include "platform/ui.h"

namespace vantor {

namespace {

bool Stopped() {
    return game().duel.DuelResult != 0 || DuelIsOver();
}

}  // namespace

void runOpponentTurn() {
    DuelState& d = game().duel;
    EnableDuelButtons(0);
    game().rng.Randomize();
    for (;;) {
        d.OppPhase = 1;
        DrawCards(kOpponent, 1);
        if (Stopped()) return;
        d.OppPhase = 2;
        if (!IsEffectOnField(kOpponent, 163, kZoneBoth)) StandbyEffects(kOpponent);
        if (Stopped()) return;
        d.OppPhase = 6;
        const int field = d.FieldCard.CardNo;
        const bool extra = field > 0 && Card(field).EffectCode == 196;
        if (extra) DestroyMagicTrap(kOpponent, kFieldCardSlot);
        EndTurn(kOpponent);
        if (Stopped()) return;
        if (!extra) break;
        d.OppTurnCount += 1;
        BeginTurn(kOpponent);
    }
    d.OppPhase = 0;
    d.MustAttack = 0;
    d.OppTurnCount += 1;
    EnableDuelButtons(1);
    platform::ui().MsgBox("Your Turn.", platform::vbOKOnly, "Beginning of Turn");
    BeginTurn(kPlayer);
    d.TurnSide = kPlayer;
    d.CurrentIndex = 1;
    PlayerDrawPhase();
}

}  // namespace vantor
