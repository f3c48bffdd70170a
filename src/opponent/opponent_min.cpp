// Least form of the opponent's discard: the first hand cards, one by one, each announced.
#include "opponent/opponent_min.h"

#include "board/duel_screen.h"
#include "board/piles.h"
#include "platform/ui.h"

namespace vantor {

void OppDiscardCards(int& n) {
    while (n > 0 && HandPile(2).Count() > 0) {
        ShowCard(HandPile(2)[1]);
        platform::ui().MsgBox("Your opponent discards this card.", platform::vbOKOnly, "Discard");
        ShowCard(0);
        RemoveFromHand(2, 1, kToCemetery);
        --n;
    }
    n = 0;
}

}  // namespace vantor
