// SIMPLE FORM until the computer's decisions are built: fixed plain rules, no per-card
// overrides, and discards from the front of the hand.
#include "board/board_access.h"
#include "board/duel_screen.h"
#include "board/piles.h"
#include "board/zones.h"
#include "duel/announce.h"
#include "opponent/opponent_choices.h"
#include "platform/ui.h"

namespace vantor {

void OppDiscardCards(int& n) {
    while (n > 0 && HandPile(2).Count() > 0) {
        Announce(HandPile(2)[1], "Your opponent discards this card.", "Discard");
        RemoveFromHand(2, 1, kToCemetery);
        --n;
    }
    n = 0;
}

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
