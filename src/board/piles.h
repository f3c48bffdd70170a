#pragma once
// The five piles of a side (hand, deck, Fusion Deck, Cemetery, Removed pile) and the
// primitives that move cards into and out of them. Every removal closes the gap it leaves.
#include "duel/turn/closed_duel.h"
#include "state/duel_state.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {

// A view of one pile: its cards at 1..count, their identities beside them and its count, all
// living in the duel state. Whoever moves a card within or out of a pile moves its identity
// with it (board/card_ids.h).
class PileRef {
public:
    template <int N>
    PileRef(Array1<int, N>& cards, Array1<int, N>& ids, int& count, Side side, PileKind kind)
        : cards_(&cards[0]),
          ids_(&ids[0]),
          count_(&count),
          capacity_(N),
          side_(side),
          kind_(kind) {}
    int& operator[](long long i) const {
        if (i < 0 || i > capacity_) FailIndex(i, capacity_);
        return cards_[i];
    }
    int& Id(long long i) const {
        if (i < 0 || i > capacity_) FailIndex(i, capacity_);
        return ids_[i];
    }
    // Writes a card and its identity at a position.
    void Set(long long i, int card, int id) const {
        (*this)[i] = card;
        Id(i) = id;
    }
    int& Count() const { return *count_; }
    int Capacity() const { return capacity_; }
    bool Full() const { return *count_ >= capacity_; }
    Side side() const { return side_; }
    // Adds the card at count + 1 with the identity it left its last place with (a card new to
    // the duel gets a new one); false (nothing changed) when the pile is full or the card is a
    // Token (RefusedAsToken).
    bool Append(int card, RoadSite site = RoadSite::current()) const;
    // The identity of the card landing in this pile now (board/card_ids.h, PileLandingId).
    int LandingIdHere(int card, const RoadSite& site) const;
    // Takes the identity at a position out for the card's next landing (board/card_ids.h).
    void Release(long long i) const;

private:
    int* cards_;
    int* ids_;
    int* count_;
    int capacity_;
    Side side_;
    PileKind kind_;
};

// Piles of side 1 or 2 (any other value is a caller's mistake and throws). The hand is read
// in nearly every scan of the rules, so its look-up is inline.
inline PileRef HandPile(Side side) {
    DuelState& d = Duel();
    if (side == kPlayer)
        return PileRef(d.PlayerHand, d.PlayerHandIds, d.PlayerHandCount, kPlayer, PileKind::Hand);
    if (side == kOpponent)
        return PileRef(d.OppHand, d.OppHandIds, d.OppHandCount, kOpponent, PileKind::Hand);
    FailSide(side);
}
PileRef DeckPile(Side side);
PileRef FusionPile(Side side);
PileRef CemeteryPile(Side side);
PileRef RemovedPile(Side side);

// A Token lands in no pile: it ceases to exist as it leaves the field, by whatever road. True
// for a Token, whose identity is let go; every landing asks this first, so what follows a
// landing must not take the card to be there.
bool RefusedAsToken(int card);

// toCemetery: -1 sends the card to the side's Cemetery on the way out.
constexpr int kToCemetery = -1;

void CompactHand(Side side);
void CompactDeck(Side side);
void CompactFusionDeck(Side side);
void CompactCemetery(Side side);
void CompactRemovedPile(Side side);
void RemoveFromHand(Side side, int position, int toCemetery);
void RemoveFromDeck(Side side, int position, int toCemetery);
void TakeFromFusionDeck(Side side, int position, int toCemetery);
void RemoveFromCemetery(Side side, int position);
void RemoveFromRemovedPile(Side side, int position);
void SendHandCardToCemetery(Side side, int position);
void AddToRemovedPile(Side side, int card, RoadSite site = RoadSite::current());
void RemoveHandCardFromGame(Side side, int position);
void RemoveDeckCardFromGame(Side side, int position);
void RemoveCemeteryCardFromGame(Side side, int position);
// Shifts the deck down by one and leaves position 1 empty for the caller. A deck that is
// already full is left alone and the answer is false: the caller must put the card elsewhere.
[[nodiscard]] bool MakeRoomOnDeckTop(Side side);
void ReturnCemeteryToDeck(Side side);
// The top card of the side's deck goes under the rest.
void MoveDeckTopToBottom(Side side);
// Exchanges the side's deck and Cemetery position by position, the Cemetery's first card
// becoming the top of the deck. A deck holds 40 cards: Cemetery cards beyond that stay in the
// Cemetery, behind the former deck.
void ExchangeDeckAndCemetery(Side side);
void ShuffleDeck(Side side);
// Whether the other side's hand monsters that answer a card added to a hand (1455) may do so.
enum class Added { Answerable, Quietly };
void AddCardToHand(Side side, int card, Added how, RoadSite site = RoadSite::current());
// How a card left the hand, for its own discard effect: most act only on a discard an effect
// forced. causeSide is the side whose effect or choice made the discard.
enum class Discarded { Chosen, AsCost, ByEffect, AsMaterial };
void DiscardFromHand(Side side, int position, Side causeSide, Discarded how);
// Discards the whole hand, each card as forced by causeSide's effect.
void DiscardHand(Side side, Side causeSide);

// Puts a card on top of (or under) the side's deck; when the deck is full the card goes to
// the side's Cemetery instead, so that no card is lost and no pile overflows.
void PutOnDeckTop(Side side, int card, RoadSite site = RoadSite::current());
void PutOnDeckBottom(Side side, int card, RoadSite site = RoadSite::current());
// Appends a card to the side's Fusion Deck; when it is full the card goes to the Cemetery.
void PutInFusionDeck(Side side, int card, RoadSite site = RoadSite::current());

}  // namespace vantor
