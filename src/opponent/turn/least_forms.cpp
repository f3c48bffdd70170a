// The computer opponent, in the least forms the built duel relies on.
#include "board/board_access.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn_effects/turn_effects.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"

namespace vantor {

// LEAST FORM: the computer draws, passes its Standby Phase, plays nothing, ends its turn (with
// extra turns from the field card) and hands the turn back with the player's Draw Phase.
void runOpponentTurn() {
    DuelState& d = Duel();
    EnableDuelButtons(0);
    game().rng.Randomize();
    for (;;) {
        d.OppPhase = 1;
        DrawCards(kOpponent, 1);
        if (DuelIsOver()) return;
        d.OppPhase = 2;
        if (!IsEffectOnField(kOpponent, 163_fx, kZoneBoth)) StandbyEffects(kOpponent);
        if (DuelIsOver()) return;
        d.OppPhase = 6;
        const int field = d.FieldCard.CardNo;
        const bool extra = field > 0 && Card(field).EffectCode == 196_fx;
        if (extra) DestroyMagicTrap(kOpponent, kFieldCardSlot);
        EndTurn(kOpponent);
        if (DuelIsOver()) return;
        if (!extra) break;
        d.OppTurnCount += 1;
        BeginTurn(kOpponent);
    }
    d.OppPhase = 0;
    d.MustAttack = 0;
    d.OppTurnCount += 1;
    EnableDuelButtons(1);
    Announce(0, "Your Turn.", "Beginning of Turn");
    BeginTurn(kPlayer);
    d.TurnSide = kPlayer;
    d.CurrentIndex = 1;
    PlayerDrawPhase();
}

// LEAST FORM: the computer defends a card whose DEF / 2 beats its ATK or whose ATK is below
// 501; the player is asked.
int ChooseDefenseMode(int side, int card) {
    if (side == 1) {
        return AskYesNo(0,
                        "Play this Monster in attack mode? (If no, it will be played in "
                        "defense mode)")
                   ? 0
                   : 1;
    }
    const CardRecord& r = Card(card);
    return (r.Defense / 2.0 > r.Attack || r.Attack < 501) ? 1 : 0;
}

// LEAST FORM: discards from the front of the hand, with no preference by card.
void OppDiscardCards(int& n) {
    while (n > 0 && HandPile(2).Count() > 0) {
        Announce(HandPile(2)[1], "Your opponent discards this card.", "Discard");
        RemoveFromHand(2, 1, kToCemetery);
        --n;
    }
    n = 0;
}

// LEAST FORM: plain placement, with no per-card rules.
void oppPlaceMTCard(int card, int target) {
    int free = 0;
    for (int k = 5; k >= 1; --k) {
        if (MagicTrapAt(2, k).CardNumber == 0) free = k;
    }
    if (free == 0) return;
    PlaceMagicTrap(2, card, target, 1);
    MagicTrapAt(2, free).FaceDown = 0;
    if (target >= 7 && target <= 11) MonsterAt(1, target - 6).FaceDown = 0;
    if (target >= 1 && target <= 5) MonsterAt(2, target).FaceDown = 0;
    RefreshBoard(0, 1);
}

}  // namespace vantor
