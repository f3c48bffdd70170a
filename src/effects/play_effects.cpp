// The simple form of the name-keyword Magic/Trap effects until they are built in full: a
// Set effect-1327 trap turns face-up, and an effect-1184 card brings the cards it names
// from the deck to the hand. The deck pick window is not built yet.
#include "effects/play_effects.h"

#include "app/game.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"

namespace vantor {

void resolveMTEffect(int side, int card, int monsterCard, int a, int b, int c) {
    if (!IsSide(side)) return;
    const CardRecord& r = Card(card);
    if (r.EffectCode == 1327) {
        const int zone = game().duel.CurrentMTSlot;
        if (zone >= 1 && zone <= 5 && MagicTrapAt(side, zone).CardNumber == card)
            MagicTrapAt(side, zone).FaceDown = 0;
    } else if (r.EffectCode == 1184) {
        for (int named : {r.Param1, r.Param2, r.Param3}) {
            if (named <= 0) continue;
            PileRef deck = DeckPile(side);
            int position = 0;
            for (int i = 1; i <= deck.Count(); ++i)
                if (deck[i] == named) position = i;
            if (position == 0) continue;
            RemoveFromDeck(side, position, 0);
            AddCardToHand(side, named, 0);
        }
    }
}

void ShowDeckFormModal() {
    FormOf<ShowDeckForm>().ShowModal();
}

}  // namespace vantor
