// The shapes of the on-summon pass that both sides' columns share.
#include "duel/summoning/on_summon_shapes.h"

#include "board/board_access.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "duel/responses/responses.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::summoning {

void AnswerWithSetCards(int side, const SetCardAnswer& a) {
    for (int k = 1; k <= 5; ++k) {
        if (DuelIsOver()) return;
        if (!ReadySetCard(side, k, a.code) || (a.fits && !a.fits(k))) continue;
        const int card = MagicTrapAt(side, k).CardNumber;
        const bool yes = AskYesNo(card, a.question);
        ShowCard(0);
        if (yes) {
            if (a.before) a.before(k);
            if (a.cost) PayLifeCost(side, a.cost(k));
            if (!DuelIsOver()) {
                CheckTrapResponse(OtherSide(side), a.window ? a.window(k) : kRespondToTrap, 0);
                bool handled = false;
                if (Duel().EffectNegated == 0 && !DuelIsOver() && a.apply) handled = a.apply(k);
                // The card leaves its zone once, whatever the answer did meanwhile.
                if (!handled && MagicTrapAt(side, k).CardNumber == card) DestroyMagicTrap(side, k);
            }
        }
        if (!a.everyCard) return;
    }
}

int WeakestByAtkDef(int side) {
    int best = 0;
    long long lowest = 0;
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(side, s);
        if (!Occupied(m)) continue;
        const long long sum = static_cast<long long>(m.CurrentAttack) + m.CurrentDefense;
        if (best == 0 || sum < lowest) {
            best = s;
            lowest = sum;
        }
    }
    return best;
}

int ShownMonster(int side, int zone) {
    const MonsterSlot& m = MonsterAt(side, zone);
    return m.FaceDown != 0 ? -1 : m.CardNumber;
}

int ShownMagicTrap(int side, int zone) {
    const MagicTrapSlot& m = MagicTrapAt(side, zone);
    return m.FaceDown != 0 ? -1 : m.CardNumber;
}

Found FindInHandDeckCemetery(int side, int card) {
    if (card <= 0) return {};
    const PileRef hand = HandPile(side);
    for (int i = 1; i <= hand.Count(); ++i)
        if (hand[i] == card) return {Pile::Hand, i};
    const PileRef deck = DeckPile(side);
    for (int i = 1; i <= deck.Count(); ++i)
        if (deck[i] == card) return {Pile::Deck, i};
    const PileRef cemetery = CemeteryPile(side);
    for (int i = 1; i <= cemetery.Count(); ++i)
        if (cemetery[i] == card) return {Pile::Cemetery, i};
    return {};
}

void TakeOut(int side, const Found& found) {
    switch (found.pile) {
        case Pile::Hand:
            RemoveFromHand(side, found.position, 0);
            break;
        case Pile::Deck:
            RemoveFromDeck(side, found.position, 0);
            break;
        case Pile::Cemetery:
            RemoveFromCemetery(side, found.position);
            break;
        case Pile::None:
            break;
    }
}

int RandomPosition(int count) {
    return game().rng.RandomInt(count);
}

}  // namespace vantor::summoning
