#pragma once
// The one way a card moves between piles: it is found where it lies at the moment of the move,
// taken out, and only then landed. A position read before a box, an answer or a summon may name
// another card by then; the card itself does not.
#include "board/card_ids.h"
#include "board/piles.h"
#include "duel/turn/closed_duel.h"
#include "state/duel_state.h"
#include "state/held_card.h"
#include "state/sides.h"

#ifdef VANTOR_CHECK_MOVES
#include <source_location>
#include <vector>
#endif

namespace vantor {

// A pile of a side. `seen` is the position the card was last seen at, if the caller knows one:
// it is looked for there first, then from the pile's last position back to its first.
struct InPile {
    Side side;
    PileKind pile;
    int seen = 0;
};

// Inline, as the hand's look-up is: the computer's hand scans reach the hand through it.
inline PileRef PileOf(Side side, PileKind pile) {
    switch (pile) {
        case PileKind::Hand:
            return HandPile(side);
        case PileKind::Deck:
            return DeckPile(side);
        case PileKind::FusionDeck:
            return FusionPile(side);
        case PileKind::Cemetery:
            return CemeteryPile(side);
        case PileKind::Removed:
            return RemovedPile(side);
    }
    return CemeteryPile(side);
}
// The card's position in the pile now; 0 when it is no longer there. A look-up by number: any
// copy of the card will do, which is right only in the step that read `seen`. A copy chosen
// before a box, a window or an answer is held (HoldCopy) and found again by its identity.
int WhereNow(InPile from, int card);

// Holds the card lying at `at.seen` now; nothing held (card 0) when the position is empty.
// Inline: the computer's hand scans hold every card they try, thousands of times a duel.
inline HeldCard HoldCard(InPile at) {
    if (!IsSide(at.side)) return {};
    const PileRef pile = PileOf(at.side, at.pile);
    if (at.seen < 1 || at.seen > pile.Count() || pile[at.seen] <= 0) return {};
    int& id = pile.Id(at.seen);
    if (id == 0) id = NewCardId(at.side);
    return {at.side, at.pile, pile[at.seen], at.seen, id};
}
// Holds the copy of the card found in the pile now (WhereNow); nothing held when none lies there.
// For the step that found it: across a box or a window the hold, not a new look-up, names it.
HeldCard HoldCopy(int card, InPile at);
// Where the held card lies now: its position, 0 when it has left the pile (or nothing is held).
int WhereNow(const HeldCard& held);

// The player's card being played from the hand (DuelState::PlayedHandCard): held when its play
// starts, and found again where it lies whenever the play uses it. An answer that moved the
// hand meanwhile moves its position; one that took it away leaves nothing to use in its place.
void HoldPlayedCard(int handPosition);
// Its hand position now; 0 when it has left the hand or no card is played from the hand.
int PlayedHandPosition();

// Where a moved card lands. Hand sets off what answers an addition to a hand (HandQuietly does
// not); a Fusion monster sent to a hand goes to its Fusion Deck. Cemetery runs the Cemetery's
// own rules (a removal card on the field sends it to the Removed pile instead).
enum class Landing : unsigned char {
    Hand,
    HandQuietly,
    DeckTop,
    DeckBottom,
    FusionDeck,
    Cemetery,
    Removed
};
struct To {
    Side side;
    Landing where;
};

// Where the move is written: test builds name it when a move loses or doubles a card; the
// release build carries nothing.
using MoveSite = RoadSite;

// Takes the card out of `from` where it lies now, then lands it. False, and nothing moved, when
// the card is no longer in `from` or the landing has no room. By number: for the step that found
// the card; a copy held across a box or a window moves by its hold.
bool MoveCard(int card, InPile from, To to, MoveSite site = MoveSite::current());
// The held copy itself, wherever it lies in its pile now; false, and nothing moved, when it has
// left the pile (another copy of its number is another card) or the landing has no room.
bool MoveCard(const HeldCard& held, To to, MoveSite site = MoveSite::current());

// A zone a card lies in: a Monster or Magic/Trap zone of the side (1-5), or the field card zone
// (kFieldCardSlot, of either side).
enum class ZoneKind : unsigned char { Monster, MagicTrap, FieldCard };
struct InZone {
    Side side;
    ZoneKind kind;
    int slot = kFieldCardSlot;
};

// The one way a card leaves a zone for a pile or a hand: it is taken out of its zone now (the zone
// emptied, its identity waiting for its landing), and only then landed, so that nothing its
// landing sets off (an answer to a card added to a hand, a Cemetery trigger) finds it where it
// was. A full pile sends it on as its landing does. Answers the card moved; 0, and nothing moved,
// for an empty zone. What else leaves with it (the cards equipped to a monster) is the caller's.
int MoveFromZone(InZone from, To to, MoveSite site = MoveSite::current());

// For a landing this file does not make (a zone): takes the held copy out of its pile where it
// lies now, so the caller lands it next. False, and nothing moved, when it has left the pile. It
// takes only a hold: a copy chosen before a box or a window is never found again by its number.
bool TakeOutNow(const HeldCard& held, MoveSite site = MoveSite::current());

// A discard from the hand: what answers the discard runs first, then the card is taken from
// where it lies now to the Cemetery and its discard triggers run. False, and nothing discarded,
// when the card is no longer in the hand. The card is held as the copy found at the start: the
// answers' window may move the hand, or take it, and never makes another copy the one discarded.
bool DiscardCard(int card, InPile from, Side causeSide, Discarded how,
                 MoveSite site = MoveSite::current());
bool DiscardCard(const HeldCard& held, Side causeSide, Discarded how,
                 MoveSite site = MoveSite::current());

// The destination has room for the card (a Fusion monster bound for a hand needs its Fusion Deck).
bool HasRoom(To to, int card);

// Test builds: the card's copies in the duel are counted when the move starts, and Done throws,
// naming the move and where it is written, when the move lost or doubled one or changed the
// identities they carry. Release builds:
// nothing.
#ifdef VANTOR_CHECK_MOVES
class MoveCheck {
public:
    MoveCheck(int card, const char* move, const MoveSite& site);
    void Done() const;

private:
    int card_;
    const char* move_;
    MoveSite site_;
    int before_ = 0;
    std::vector<int> ids_;  // the identities of the card's copies, which the move keeps
};
#else
class MoveCheck {
public:
    constexpr MoveCheck(int, const char*, const MoveSite&) {}
    constexpr void Done() const {}
};
#endif

}  // namespace vantor
