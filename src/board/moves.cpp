/*
 * Carries a card from a pile or a zone to its next place in one fixed order: find it as it lies
 * now, take it out, then land it. WhereNow turns a card number or a hold into a position,
 * TakeOutAt empties that position, and Land hands the card to the rules of its destination. Those
 * rules may open boxes or run triggers that shift the piles, so positions are looked up afresh in
 * each call. With VANTOR_CHECK_MOVES defined, a MoveCheck counts the card's copies before the
 * taking out and compares them after the landing.
 */
#include "board/moves.h"

#include <algorithm>

#include "board/card_ids.h"
#include "board/predicates.h"
#include "board/zones.h"
#include "duel/responses/responses.h"
#include "state/game.h"
#include "state/sides.h"

#ifdef VANTOR_CHECK_MOVES
#include <stdexcept>
#include <string>
#include <utility>
#endif

namespace vantor {

namespace {

// The pile a landing fills, for the room it needs.
PileKind PileFilled(Landing where, int card) {
    // A Fusion monster bound for a hand is measured against the Fusion Deck, because AddCardToHand
    // puts it there. A full hand therefore does not stop it.
    switch (where) {
        case Landing::Hand:
        case Landing::HandQuietly:
            return IsFusionMonster(card) ? PileKind::FusionDeck : PileKind::Hand;
        case Landing::DeckTop:
        case Landing::DeckBottom:
            return PileKind::Deck;
        case Landing::FusionDeck:
            return PileKind::FusionDeck;
        case Landing::Cemetery:
            return PileKind::Cemetery;
        case Landing::Removed:
            return PileKind::Removed;
    }
    return PileKind::Cemetery;
}

// Room is counted as it will be once the card has left: a move within one pile always fits.
bool RoomFor(To to, int card, InPile from) {
    const PileKind filled = PileFilled(to.where, card);
    // Sending a card of a full deck to that deck's bottom works: taking it out frees the position
    // the landing fills.
    if (from.side == to.side && from.pile == filled) return true;
    return !PileOf(to.side, filled).Full();
}

// The removals that could also send the card on to the Cemetery get 0 for that argument. Land
// makes the arrival, so asking for it here would land the card twice.
void TakeOutAt(int side, PileKind pile, int position) {
    switch (pile) {
        case PileKind::Hand:
            RemoveFromHand(side, position, 0);
            break;
        case PileKind::Deck:
            RemoveFromDeck(side, position, 0);
            break;
        case PileKind::FusionDeck:
            TakeFromFusionDeck(side, position, 0);
            break;
        case PileKind::Cemetery:
            RemoveFromCemetery(side, position);
            break;
        case PileKind::Removed:
            RemoveFromRemovedPile(side, position);
            break;
    }
}

// Each landing deals with a full pile itself, so the card may end somewhere other than `to` names.
// A hand landing can lead to a summon, so positions read before this call may be stale after it.
void Land(To to, int card, const MoveSite& site) {
    switch (to.where) {
        case Landing::Hand:
            AddCardToHand(to.side, card, Added::Answerable, site);
            break;
        case Landing::HandQuietly:
            AddCardToHand(to.side, card, Added::Quietly, site);
            break;
        case Landing::DeckTop:
            PutOnDeckTop(to.side, card, site);
            break;
        case Landing::DeckBottom:
            PutOnDeckBottom(to.side, card, site);
            break;
        case Landing::FusionDeck:
            PutInFusionDeck(to.side, card, site);
            break;
        case Landing::Cemetery:
            SendToCemetery(to.side, card, site);
            break;
        case Landing::Removed:
            AddToRemovedPile(to.side, card, site);
            break;
    }
}

}  // namespace

int WhereNow(InPile from, int card) {
    if (!IsSide(from.side) || card <= 0) return 0;
    const PileRef pile = PileOf(from.side, from.pile);
    // The bounds come before the read, as `seen` may be 0 or lie past a pile that has shrunk. In a
    // pile of 5, 9, 5, a search for 5 with seen 1 answers 1; with seen 2 it meets the 9, searches
    // from the end and answers 3.
    if (from.seen >= 1 && from.seen <= pile.Count() && pile[from.seen] == card) return from.seen;
    for (int i = pile.Count(); i >= 1; --i)
        if (pile[i] == card) return i;
    return 0;
}

HeldCard HoldCopy(int card, InPile at) {
    const int now = WhereNow(at, card);
    if (now == 0) return {};
    // The fresh position replaces the caller's `seen`. HoldCard takes whatever card lies where it
    // is told, so an outdated position would hold a different card.
    return HoldCard({at.side, at.pile, now});
}

int WhereNow(const HeldCard& held) {
    if (!IsSide(held.side) || held.card <= 0 || held.id == 0) return 0;
    // Looked for from where it was seen down first: cards arrive at the end of most piles and a
    // going closes the gap, so the held card has usually slid down.
    const PileRef pile = PileOf(held.side, held.pile);
    // The card number too: a hold that outlived its duel names an identity given out again.
    const auto is = [&](int i) { return pile.Id(i) == held.id && pile[i] == held.card; };
    // The minimum keeps the first look inside a pile that has shrunk. For a card held at 4 in a
    // pile of 6 the order is 4, 3, 2, 1, then 6, 5, so no position is looked at twice.
    for (int i = std::min(held.seen, pile.Count()); i >= 1; --i)
        if (is(i)) return i;
    for (int i = pile.Count(); i > held.seen; --i)
        if (is(i)) return i;
    return 0;
}

void HoldPlayedCard(int handPosition) {
    Duel().PlayedHandCard = HoldCard({kPlayer, PileKind::Hand, handPosition});
}

int PlayedHandPosition() {
    // The stored hold is not cleared here, so it counts only while PlaySource is 1 and it names
    // the player's hand.
    const DuelState& d = Duel();
    if (d.PlaySource != 1 || d.PlayedHandCard.side != kPlayer ||
        d.PlayedHandCard.pile != PileKind::Hand)
        return 0;
    return WhereNow(d.PlayedHandCard);
}

bool TakeOutNow(const HeldCard& held, MoveSite site) {
    const int at = WhereNow(held);
    if (at == 0) return false;
    ExpectDuelOpen("A move", held.card, site);
    TakeOutAt(held.side, held.pile, at);
    return true;
}

int MoveFromZone(InZone from, To to, MoveSite site) {
    if (!IsSide(to.side)) return 0;
    int card = 0;
    // This first switch only reads and checks; nothing is changed until the card is known to
    // exist. The field card zone needs no side check because both sides share the one zone.
    switch (from.kind) {
        case ZoneKind::Monster:
            if (!IsSide(from.side) || from.slot < 1 || from.slot > 5) return 0;
            card = MonsterAt(from.side, from.slot).CardNumber;
            break;
        case ZoneKind::MagicTrap:
            if (!IsSide(from.side) || from.slot < 1 || from.slot > 5) return 0;
            card = MagicTrapAt(from.side, from.slot).CardNumber;
            break;
        case ZoneKind::FieldCard:
            card = Duel().FieldCard.CardNo;
            break;
    }
    if (card <= 0) return 0;
    ExpectDuelOpen("A move", card, site);
    // Built while the card still lies in its zone, so that the count before the move includes it.
    const MoveCheck check(card, "a move off the field", site);
    switch (from.kind) {
        case ZoneKind::Monster:
            ClearMonsterSlot(from.side, from.slot);
            break;
        case ZoneKind::MagicTrap:
            ClearMagicTrapSlot(from.side, from.slot);
            break;
        case ZoneKind::FieldCard:
            ClearMagicTrapSlot(0, kFieldCardSlot);
            break;
    }
    // Room is not tested first, unlike in MoveCard: a zone gives up its card in any case, and the
    // landing decides what a full pile means. The number returned tells which card left, not where
    // it ended.
    Land(to, card, site);
    check.Done();
    return card;
}

// Stricter than RoomFor: it does not know where the card comes from, so a full pile answers false
// even for a card that already lies in it.
bool HasRoom(To to, int card) {
    return IsSide(to.side) && !PileOf(to.side, PileFilled(to.where, card)).Full();
}

bool MoveCard(int card, InPile from, To to, MoveSite site) {
    if (!IsSide(to.side)) return false;
    const int at = WhereNow(from, card);
    // Both refusals come before anything is taken out, which is what lets false mean that nothing
    // moved.
    if (at == 0 || !RoomFor(to, card, from)) return false;
    ExpectDuelOpen("A move", card, site);
    const MoveCheck check(card, "a pile move", site);
    TakeOutAt(from.side, from.pile, at);
    Land(to, card, site);
    check.Done();
    return true;
}

bool MoveCard(const HeldCard& held, To to, MoveSite site) {
    const int at = WhereNow(held);
    if (at == 0) return false;
    // Going on by number still moves the held copy: `at` is passed as `seen`, the look-up by
    // number tries that position first, and the held card lies there.
    return MoveCard(held.card, {held.side, held.pile, at}, to, site);
}

#ifdef VANTOR_CHECK_MOVES
namespace {

// The card's copies on the board and in the piles, leaving out those an effect called from
// outside both decks (they come and go as Tokens do), and the identities they carry, in order.
struct Copies {
    int count = 0;
    std::vector<int> ids;
};
// Copies without an identity (0) are counted but add nothing to `ids`, so the list may be shorter
// than the count.
Copies CopiesInDuel(int card) {
    const DuelState& d = Duel();
    Copies copies;
    auto add = [&](int c, int id) {
        if (c != card) return;
        ++copies.count;
        if (id != 0) copies.ids.push_back(id);
    };
    for (int side : {kPlayer, kOpponent}) {
        for (PileKind kind : {PileKind::Hand, PileKind::Deck, PileKind::FusionDeck,
                              PileKind::Cemetery, PileKind::Removed}) {
            const PileRef pile = PileOf(side, kind);
            for (int i = 1; i <= pile.Count(); ++i) add(pile[i], pile.Id(i));
        }
        for (int i = 1; i <= 5; ++i) {
            add(MonsterAt(side, i).CardNumber, MonsterAt(side, i).Id);
            add(MagicTrapAt(side, i).CardNumber, MagicTrapAt(side, i).Id);
        }
    }
    add(d.FieldCard.CardNo, d.FieldCard.Id);
    const auto& called = d.MonsterEffects.CalledCards;
    copies.count -= static_cast<int>(std::count(called.begin(), called.end(), card));
    // Sorted because Done searches the list by halving and compares two lists element by element.
    std::sort(copies.ids.begin(), copies.ids.end());
    return copies;
}

std::string Joined(const std::vector<int>& ids) {
    std::string out;
    for (int id : ids) out += (out.empty() ? "" : " ") + std::to_string(id);
    return "{" + out + "}";
}

}  // namespace

MoveCheck::MoveCheck(int card, const char* move, const MoveSite& site)
    : card_(card), move_(move), site_(site) {
    Copies copies = CopiesInDuel(card);
    before_ = copies.count;
    ids_ = std::move(copies.ids);
}

// Traces each identity from before the move to the one it should have now, then compares the count
// first and the identities second. A lost card is thus reported as a wrong count and not as a
// puzzling list.
void MoveCheck::Done() const {
    // A decided duel has laid its cards out afresh; a Token leaves the duel when it leaves a zone.
    if (DuelIsOver() || IsTokenCard(card_)) return;
    const std::string where = std::string(move_) + " of card " + std::to_string(card_) + " at " +
                              site_.file_name() + ":" + std::to_string(site_.line());
    const Copies now = CopiesInDuel(card_);
    // A copy that left the field on the way is the new object it landed as; one that came back
    // and left again, the object it landed as the last time.
    std::vector<int> expected = ids_;
    // An identity no longer present is followed through its landings until one is found or the
    // trail ends. With 3 and 8 before the move and 8 landed again as 12, the 8 becomes 12 and 3,
    // 12 is expected.
    for (int& id : expected)
        while (!std::binary_search(now.ids.begin(), now.ids.end(), id) && LandedAs(id) != id)
            id = LandedAs(id);
    // Following a landing can put a higher number in front of a lower one, so the order is
    // restored before the comparison.
    std::sort(expected.begin(), expected.end());
    const int after = now.count;
    if (after != before_)
        throw std::logic_error(where + " left " + std::to_string(after) +
                               " copies in the duel where there were " + std::to_string(before_));
    if (now.ids != expected)
        throw std::logic_error(where + " left the copies' identities " + Joined(now.ids) +
                               " where they were " + Joined(ids_));
}
#endif

}  // namespace vantor
