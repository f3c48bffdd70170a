// The simple form of the turn-flow services: draws without the draw-time effects, a duel
// end that only records the result, and a turn start that only resets the turn's flags.
#include "duel/turn_flow.h"

#include "app/game.h"
#include "board/duel_screen.h"
#include "board/piles.h"
#include "board/zones.h"
#include "platform/ui.h"

namespace vantor {

using platform::ui;

// A side that cannot draw the full count loses without drawing: 2 cards left and a count of 3 move
// nothing. A deck of exactly 3 is drawn empty and the duel goes on.
void DrawCards(int side, int count) {
    if (!IsSide(side)) return;
    DuelState& d = game().duel;
    PileRef deck = DeckPile(side);
    if (deck.Count() < count) {
        ui().MsgBox(side == kPlayer ? "You have lost the duel!" : "You have won the duel!",
                    platform::vbOKOnly, "End");
        d.DuelResult = side == kPlayer ? 2 : 1;
        d.OppPhase = 0;
    } else {
        for (int i = 1; i <= count; ++i) {
            // The card is read from position 1 before that position is removed; in the other order
            // the hand would get the wrong card.
            AddCardToHand(side, deck[1], -1);
            RemoveFromDeck(side, 1, 0);
        }
    }
    // After a failed draw this returns at once, because DuelResult is already set.
    CheckOmbrakWin(side);
    RefreshBoard(0, 0);
}

// Wins for the side holding all of cards 7 to 11. Copies count once: 7, 7, 8, 9, 10 leaves the
// mark for 11 unset, so there is no win.
void CheckOmbrakWin(int side) {
    if (!IsSide(side)) return;
    DuelState& d = game().duel;
    if (d.DuelResult != 0) return;
    PileRef hand = HandPile(side);
    bool has[5] = {};
    for (int i = 1; i <= hand.Count(); ++i)
        if (hand[i] >= 7 && hand[i] <= 11) has[hand[i] - 7] = true;
    for (bool b : has)
        if (!b) return;
    d.DuelResult = side == kPlayer ? 1 : 2;
}

void CheckDuelOver() {
    DuelState& d = game().duel;
    if (d.DuelResult != 0) return;
    // Both sides at 0 or below must be tested first, or a draw (3) would be booked as the player's
    // loss (2).
    if (d.PlayerLP <= 0 && d.OppLP <= 0) {
        d.DuelResult = 3;
    } else if (d.PlayerLP <= 0) {
        d.DuelResult = 2;
    } else if (d.OppLP <= 0) {
        d.DuelResult = 1;
    }
}

// Clears the Normal Summon marks of both sides but leaves Phase to the caller.
void BeginTurn(int side) {
    DuelState& d = game().duel;
    d.TurnSide = side;
    d.ActingSide = side;
    d.PlayerNormalSummoned = d.OppNormalSummoned = 0;
    d.NoDamageFlag = 0;
    d.PlayerBattleDamageBlock = d.OppBattleDamageBlock = 0;
    d.BattleFlag = 0;
}

void ShowCantPlayMessage(int code) {
    const char* text = "";
    switch (code) {
        case 1:
            text = "You already played a Monster this turn.";
            break;
        case 2:
            text = "You already have five Monsters in play.";
            break;
        case 3:
            text = "You already have five Magic/Traps in play.";
            break;
        case 4:
            text = "You can only play cards during the main phase.";
            break;
        // An unknown code still opens the box, with an empty text.
        default:
            break;
    }
    ui().MsgBox(text, platform::vbOKOnly, "Can't");
}

}  // namespace vantor
