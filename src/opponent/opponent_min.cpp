// Least form of the opponent's discard: the first hand cards, one by one, each announced.
#include "opponent/opponent_min.h"

#include "board/piles.h"
#include "duel/announce.h"

namespace vantor {

void OppDiscardCards(int& n) {
    while (n > 0 && HandPile(2).Count() > 0) {
        Announce(HandPile(2)[1], "Your opponent discards this card.", "Discard");
        RemoveFromHand(2, 1, kToCemetery);
        --n;
    }
    n = 0;
}

}  // namespace vantor
