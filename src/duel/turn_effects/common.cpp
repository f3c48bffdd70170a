#include "duel/turn_effects/common.h"

#include "board/duel_screen.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "duel/turn_flow.h"
#include "platform/ui.h"

namespace vantor::turnfx {

namespace {
}

std::string CardName(int card) {
    return card > 0 && card <= kCardCount ? Card(card).Name : "";
}

bool NameHas(int card, const std::string& keyword) {
    return card > 0 && card <= kCardCount && NameContains(Card(card), keyword);
}

int HandCount(int side) {
    return HandPile(side).Count();
}
int DeckCount(int side) {
    return DeckPile(side).Count();
}

void Say(int card, const std::string& text, const std::string& title) {
    if (card != 0) ShowCard(card);
    platform::ui().MsgBox(text, platform::vbOKOnly, title);
    if (card != 0) ShowCard(0);
}

bool Ask(int card, const std::string& text, const std::string& title) {
    if (card != 0) ShowCard(card);
    const int answer = platform::ui().MsgBox(text, platform::vbYesNo, title);
    if (card != 0) ShowCard(0);
    return answer == platform::vbYes;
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
