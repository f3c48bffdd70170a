// The player's walks through a pile for a destroyed monster's effects and the answers to it.
#include "duel/responses/leave_field_walks.h"

#include "board/board_access.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "duel/decisions.h"
#include "duel/summoning/summoning.h"
#include "state/game.h"

namespace vantor::responses {

namespace {

int FirstCopy(const PileRef& pile, int wanted) {
    for (int i = 1; i <= pile.Count(); ++i)
        if (pile[i] == wanted) return i;
    return 0;
}

// One walk over the pile's copies; a No ends it. Answers the accepted position, 0 for none.
int WalkCopies(const PileRef& pile, int wanted, const std::string& question) {
    for (int i = 1; i <= pile.Count(); ++i) {
        if (pile[i] != wanted) continue;
        return AskYesNo(wanted, question) ? i : 0;
    }
    return 0;
}

}  // namespace

int DeckCycle(const std::function<bool(int)>& legal, const std::string& question,
              const std::string& refusal) {
    const PileRef deck = DeckPile(kPlayer);
    bool any = false;
    for (int i = 1; i <= deck.Count() && !any; ++i) any = deck[i] > 0 && legal(deck[i]);
    if (!any) {
        Announce(0, refusal, "Can't");
        return 0;
    }
    for (;;) {
        for (int i = 1; i <= deck.Count(); ++i) {
            if (deck[i] > 0 && legal(deck[i]) && AskYesNo(deck[i], question)) return i;
        }
    }
}

bool SummonCopyFromHandOrDeck(int wanted, int* handPosition) {
    if (handPosition) *handPosition = 0;
    const PileRef hand = HandPile(kPlayer), deck = DeckPile(kPlayer);
    if (wanted <= 0 || FirstCopy(hand, wanted) + FirstCopy(deck, wanted) == 0) return false;
    bool fromHand = false;
    for (;;) {
        if (WalkCopies(hand, wanted, "Special Summon this card from your hand?") > 0) {
            fromHand = true;
            break;
        }
        if (WalkCopies(deck, wanted, "Special Summon this card from your deck?") > 0) break;
    }
    // A full field keeps the copy where it was.
    if (CountMonsters(kPlayer) >= 5) return true;
    const int at = FirstCopy(fromHand ? hand : deck, wanted);
    if (at > 0 && fromHand && handPosition) *handPosition = at;
    PlaceFrom(kPlayer, wanted, {kPlayer, fromHand ? PileKind::Hand : PileKind::Deck, at},
              {.position = ChooseDefenseMode(kPlayer, 0)});
    return true;
}

}  // namespace vantor::responses
