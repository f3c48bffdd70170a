// The monster that a pair of departures calls: when an 865 and an 866 monster of a side have
// both left its field in one batch, the side may Special Summon an 864 monster from its hand
// or deck for a Life Point cost.
#include <string>

#include "board/board_access.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "state/game.h"

namespace vantor {

namespace {

// The departures of the side's 865 and 866 monsters in the batch being counted.
int& Departures865(int side) {
    DepartureCounts& counts = Duel().Departures;
    return OfSide(side, counts.Player865, counts.Opp865);
}
int& Departures866(int side) {
    DepartureCounts& counts = Duel().Departures;
    return OfSide(side, counts.Player866, counts.Opp866);
}

struct PairSummons {
    int side = 0;
    int remaining = 0;  // summons still allowed

    bool Qualifies(int card) const {
        if (card <= 0) return false;
        const CardRecord& r = Card(card);
        return r.EffectCode == 864_fx && LifePoints(side) > r.Param3 && CountMonsters(side) < 5 &&
               remaining > 0;
    }

    bool Accepts(int card, bool fromHand) const {
        if (side == kPlayer) {
            return AskYesNo(
                card, fromHand ? "Would you like to Special Summon this card from your hand?"
                               : "Would you like to Special Summon this card from your deck?");
        }
        Announce(card,
                 fromHand ? "Your opponent Special Summons this card from his or her hand!"
                          : "Your opponent summons this card from his or her deck!",
                 "Special Summon");
        return true;
    }

    // The copy accepted, held from its question: what the cost sets off may move the pile.
    void Summon(const HeldCard& held) {
        PayLifeCost(side, Card(held.card).Param3);
        const int stance = ChooseDefenseMode(side, held.card);
        PlaceFrom(side, held, {.position = stance});
        --remaining;
    }

    // One pass over the pile; a summoned card's place is looked at again, since the next card
    // has moved into it.
    void Pass(bool fromHand) {
        const PileRef pile = fromHand ? HandPile(side) : DeckPile(side);
        const int count = pile.Count();
        for (int i = 1; i <= count && i <= pile.Count(); ++i) {
            const int card = pile[i];
            if (!Qualifies(card)) continue;
            const HeldCard held = HoldCard({side, fromHand ? PileKind::Hand : PileKind::Deck, i});
            if (!Accepts(card, fromHand)) continue;
            Summon(held);
            --i;
        }
    }
};

}  // namespace

void OfferSummonFromHandOrDeck(Side side, int effectCode, Pairs step) {
    if (!IsSide(side)) return;
    if (step == Pairs::Count) {
        if (effectCode == 865_fx) ++Departures865(side);
        if (effectCode == 866_fx) ++Departures866(side);
        return;
    }
    int pairs = 0;
    while (Departures865(side) > 0 && Departures866(side) > 0) {
        --Departures865(side);
        --Departures866(side);
        ++pairs;
    }
    PairSummons s{side, pairs};
    // The player looks in the hand first, the computer in its deck first.
    const bool handFirst = side == kPlayer;
    for (int p = 0; p < pairs; ++p) s.Pass(handFirst);
    const int secondPasses = s.remaining;
    for (int p = 0; p < secondPasses; ++p) s.Pass(!handFirst);
    Departures865(side) = 0;
    Departures866(side) = 0;
}

}  // namespace vantor
