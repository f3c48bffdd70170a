// The simple form of the opponent's turn: it draws its card, plays nothing, ends its turn and
// hands the turn back to the player with the player's Draw Phase.
#include "opponent/opponent_turn_min.h"

#include "app/game.h"
#include "board/screen/duel_screen.h"
#include "duel/turn_flow.h"
#include "duel/turn_flow_min.h"
#include "platform/ui.h"

namespace vantor {

void runOpponentTurn() {
    auto& d = game().duel;
    EnableDuelButtons(0);
    game().rng.Randomize();
    d.OppPhase = 1;
    DrawCards(2, 1);
    if (d.DuelResult != 0) return;
    RefreshBoard(0, 0);
    d.OppPhase = 6;
    EndTurn(2);
    d.OppPhase = 0;
    if (d.DuelResult != 0) return;
    d.OppTurnCount += 1;
    EnableDuelButtons(1);
    platform::ui().MsgBox("Your Turn.", platform::vbOKOnly, "Beginning of Turn");
    BeginTurn(1);
    d.TurnSide = 1;
    d.CurrentIndex = 1;
    PlayerDrawPhase();
}

}  // namespace vantor
