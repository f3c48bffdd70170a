// The name-keyword effects of Magic and Trap cards.
#include "board/piles.h"
#include "board/zones.h"
#include "effects/play/play_tables.h"
#include "state/game.h"

namespace vantor::play_effects {

namespace {

// LEAST FORM: the Set trap only turns face-up; what it does next is not built yet.
void TurnFaceUp(const KeywordCall& call) {
    const int zone = Duel().CurrentMTSlot;
    if (zone >= 1 && zone <= 5 && MagicTrapAt(call.side, zone).CardNumber == call.card)
        MagicTrapAt(call.side, zone).FaceDown = 0;
}

// The cards the effect names (Param1-3) come from the deck to the hand.
void FetchNamedCards(const KeywordCall& call) {
    const CardRecord& r = Card(call.card);
    for (int named : {r.Param1, r.Param2, r.Param3}) {
        if (named <= 0) continue;
        PileRef deck = DeckPile(call.side);
        int position = 0;
        for (int i = 1; i <= deck.Count(); ++i)
            if (deck[i] == named) position = i;
        if (position == 0) continue;
        RemoveFromDeck(call.side, position, 0);
        AddCardToHand(call.side, named, 0);
    }
}

}  // namespace

// LEAST FORM: no row yet for 946, 1187, 1316, 1328
FxRange<KeywordHandler> KeywordCodes() {
    return {"name-keyword effects",
            1_fx,
            1568_fx,
            {
                {1184_fx, &FetchNamedCards, &FetchNamedCards},
                {1327_fx, &TurnFaceUp, &TurnFaceUp},
            }};
}

}  // namespace vantor::play_effects
