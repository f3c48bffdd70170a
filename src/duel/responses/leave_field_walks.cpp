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

// One walk over the pile's copies; a No ends it. Answers the accepted copy, held from its
// question on; nothing held for none.
HeldCard WalkCopies(Side side, PileKind kind, int wanted, const std::string& question) {
    const PileRef pile = PileOf(side, kind);
    for (int i = 1; i <= pile.Count(); ++i) {
        if (pile[i] != wanted) continue;
        const HeldCard asked = HoldCard({side, kind, i});
        return AskYesNo(wanted, question) ? asked : HeldCard{};
    }
    return {};
}

}  // namespace

HeldCard DeckCycle(const std::function<bool(int)>& legal, const std::string& question,
                   const std::string& refusal) {
    const PileRef deck = DeckPile(kPlayer);
    bool any = false;
    for (int i = 1; i <= deck.Count() && !any; ++i) any = deck[i] > 0 && legal(deck[i]);
    if (!any) {
        Announce(0, refusal, "Can't");
        return {};
    }
    for (;;) {
        for (int i = 1; i <= deck.Count(); ++i) {
            if (deck[i] <= 0 || !legal(deck[i])) continue;
            const HeldCard asked = HoldCard({kPlayer, PileKind::Deck, i});
            if (AskYesNo(asked.card, question)) return asked;
        }
    }
}

bool SummonCopyFromHandOrDeck(int wanted, int* handPosition) {
    if (handPosition) *handPosition = 0;
    const PileRef hand = HandPile(kPlayer), deck = DeckPile(kPlayer);
    if (wanted <= 0 || FirstCopy(hand, wanted) + FirstCopy(deck, wanted) == 0) return false;
    HeldCard chosen;
    for (;;) {
        chosen =
            WalkCopies(kPlayer, PileKind::Hand, wanted, "Special Summon this card from your hand?");
        if (chosen.card > 0) break;
        chosen =
            WalkCopies(kPlayer, PileKind::Deck, wanted, "Special Summon this card from your deck?");
        if (chosen.card > 0) break;
    }
    // A full field keeps the copy where it was.
    if (CountMonsters(kPlayer) >= 5) return true;
    const int position = ChooseDefenseMode(kPlayer, 0);
    // The copy accepted, where the position question left it; one that has gone is not replaced.
    const int at = WhereNow(chosen);
    if (PlaceFrom(kPlayer, chosen, {.position = position}) && chosen.pile == PileKind::Hand &&
        handPosition)
        *handPosition = at;
    return true;
}

}  // namespace vantor::responses
