#include "duel/turn_effects/common.h"

#include "board/predicates.h"
#include "duel/turn_flow.h"

namespace vantor::turnfx {

bool NameHas(int card, const std::string& keyword) {
    return card > 0 && card <= kCardCount && NameContains(Card(card), keyword);
}

bool DuelEnded() {
    return DuelIsOver() || D().DuelResult != 0;
}

bool EndDuelByEffect(int result) {
    // A duel ends once: a second winning rule in the same step finds it decided already.
    if (!CloseDecidedDuel(result)) return false;
    BookDecidedDuel();
    return true;
}

int FirstInHand(int side, int card) {
    PileRef hand = HandPile(side);
    for (int i = 1; i <= hand.Count(); ++i)
        if (hand[i] == card) return i;
    return 0;
}

int FirstInDeck(int side, int card) {
    PileRef deck = DeckPile(side);
    for (int i = 1; i <= deck.Count(); ++i)
        if (deck[i] == card) return i;
    return 0;
}

}  // namespace vantor::turnfx
