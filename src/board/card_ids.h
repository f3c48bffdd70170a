#pragma once
// Every card copy in a duel has an identity of its own from the start of the duel, so that a
// card held across a window is that copy: not its number (a deck holds up to three copies) nor
// its place (an answer may bring another card into it). A card taken out of a pile or a zone
// leaves its identity in transit; the card's landing takes it up again, but for a card that
// leaves the field: that lands in a pile as a new object, with a new identity (Renew). A card
// new to the duel (a Token, a card called from outside the decks) lands with a new one.
//
// Each identity also names the copy's owner, fixed when the copy enters the duel: the side whose
// deck or Fusion Deck it was dealt from; a Token or a card called from outside the decks, the
// side it is given to. Whoever controls it, a card that leaves a zone lands in its owner's pile.
#include <source_location>

#include "duel/turn/closed_duel.h"
#include "state/duel_state.h"
#include "state/held_card.h"
#include "state/sides.h"

namespace vantor {

// A new identity, for a card new to the duel, owned by `owner`.
int NewCardId(Side owner);
// The owner of the copy with this identity; 0 for none known.
Side CopyOwner(int id);
// A card that leaves the field is a new object: it lands off the field with a new identity, owned
// as before, and whatever held it by the old one lets it go. Returns the new identity.
int Renew(int id);
// The identity the copy that stood on the field as `id` landed with when it left; `id` itself
// while it has not left. An effect that moves a card off the field and follows it reads it so.
int LandedAs(int id);
// The copy changes hands for good: a card taken out of one side's pile into the other's.
void HandOver(int id, Side owner);
// The card leaves its place: its identity waits for its landing. `fromPile` is the side whose
// pile it leaves (0: it leaves a zone). A Token's waits for nothing: it never lands in a pile,
// and a later Token of its number is another copy.
void ReleaseId(int card, int id, Side fromPile = 0);
// A Token changing sides keeps its identity (and so its owner) for its landing in the other
// side's zone; a Token refused by a pile lets a waiting one go.
void CarryTokenAcross(int card, int id);
void ForgetTokenId(int card);
// The identity of the card landing now on `side`: the one it left its last place with, or a new
// one owned by `newOwner` (a card new to the duel).
//
// Every landing, in a zone or a pile, takes its identity here: checked builds throw, naming the
// landing and `site`, when the copy landing still lies anywhere else (its identity in a pile or a
// zone, or, with none waiting, any copy of the card not called from outside the decks): a card is
// taken out before it lands.
int LandingId(int card, Side newOwner, const RoadSite& site = RoadSite::current());
#ifdef VANTOR_CHECK_MOVES
// A card landing with no identity waiting for it is new to the duel. In a duel dealt from the
// duel decks checked builds throw when a copy of it lies anywhere, as they do on a board laid out
// by hand while this is on (a test's runs of the roads, not its laying out).
void CheckLandingCopies(bool on);
#endif
// The same for a landing in the side's pile: a card that left the other side's pile changes
// hands with it, as a card new to the duel belongs to the pile's side. Checked builds throw when
// a card that left a zone lands in a pile not its owner's, naming the card, the pile and the road.
int PileLandingId(int card, Side side, PileKind pile, const RoadSite& site);

// The owner of the card about to land: the copy's owner when it waits in transit, else
// `newOwner` (a card new to the duel).
Side LandingOwner(int card, Side newOwner);

// The monster with this identity was taken over until the end of the turn: a turn of the side
// holding it, whichever side's turn it was taken in.
void TakeUntilEndOfTurn(int id);
bool TakenUntilEndOfTurn(int id);
// The end of the holder's turn, once its taken monsters have gone back: the marks of the
// monsters it held end; those the other side holds last until the other side's turn ends.
void EndTakenMarks(Side holder);
// A zone record copied whole keeps its identity: it is no longer waiting to land.
void ClaimId(int id);
// Nothing in transit (the start of a duel).
void ClearIdsInTransit();
// The start of a duel: every card copy of both sides gets a new identity.
void IdentifyDuelCards();
// Every card on the board without an identity gets one: the start of a duel, or a board laid
// out by hand.
void IdentifyCards();

// Takes the card out of its zone: the zone no longer holds it, and its identity waits for the
// card's landing. Nothing for an empty zone.
void ReleaseZoneCard(MonsterSlot& m);
void ReleaseZoneCard(MagicTrapSlot& z);
void ReleaseZoneCard(FieldCardSlot& f);

// The identity of the monster in a zone (given one on the spot if it has none); 0 for an empty
// zone.
int MonsterIdAt(Side side, int slot);
// The zone of `side` where the monster with this identity stands; 0 when it is not there.
int ZoneOfMonster(Side side, int id);

// Binds the card in the side's Magic/Trap zone to the monster `target` names (0 none, 1-5 the
// side's own Monster zone, 7-11 the other side's): by its zone and by the identity of the
// monster standing there now. Every write of a bound card's `Target` goes through here.
void BindTo(MagicTrapSlot& z, Side side, int target);
// The `Target` of the card in the side's Magic/Trap zone while the monster it was bound to
// still stands in that zone; 0 when it is bound to nothing or that monster has left (a monster
// that came into the zone since is not its holder). A card bound before identities were known
// (TargetId 0) trusts the zone.
int HolderTarget(const MagicTrapSlot& z, Side side);
// The card is bound to the monster now in the zone `target` names (the same numbering; 0 asks
// whether it is bound to nothing).
inline bool BoundTo(const MagicTrapSlot& z, Side side, int target) {
    return z.Target == target && (target == 0 || HolderTarget(z, side) == target);
}
// Attaches the monster to the one now in the side's zone `slot` (0: to none): by its zone and by
// that monster's identity. Every write of a monster's link goes through here.
void LinkTo(MonsterSlot& m, Side side, int slot);
// The zone on `side` of the monster `m` is attached to, wherever it stands there now; 0 when it
// is attached to none or that monster has left the side (one that came into its zone since is
// not it). A link made before identities were known (LinkedId 0) trusts the zone.
int LinkedZone(const MonsterSlot& m, Side side);
// The side's monster `m` marks the other side's monster `held` (33's lock, 378's countdown, 552's
// copy): its zone goes in `zoneCell` (a cell of `m`), its identity in MarkedId; nothing is marked
// when it no longer stands. Every write of such a mark goes through here.
void MarkOther(MonsterSlot& m, int& zoneCell, const HeldMonster& held);
// The zone on the other side of `side` where the monster the side's monster `m` marks stands now;
// 0 when it marks none or that monster has left that side (one that came into its zone since is
// not it). A mark made before identities were known (MarkedId 0) trusts `zoneCell`.
int MarkedZone(const MonsterSlot& m, int zoneCell, Side side);
// `m` is attached to the monster with this identity, which has just left zone `slot`.
bool AttachedTo(const MonsterSlot& m, int slot, int leavingId);
// The zone record of the monster the card in the side's Magic/Trap zone is bound to, for what
// acts on that monster: only while it stands there. Once it has left (or the card is bound to
// nothing), an empty record read and written to nowhere, never the zone a newcomer may hold.
MonsterSlot& HolderZone(const MagicTrapSlot& z, Side side,
                        const std::source_location& where = std::source_location::current());

#ifdef VANTOR_CHECK_SOURCES
// Test builds: `code` of the side (0: the road itself) read the zone of a monster it held after
// that monster had left, where it must read the values the monster last stood with. Throws,
// naming the reader. `held` names what was held: the effect's source, an attack's fighters, an
// Equip card's holder.
[[noreturn]] void SourceLeftRead(int side, int code, const char* stage,
                                 const char* held = "source");
#endif

// Holds the monster in the zone now; nothing held (card 0) for an empty zone.
HeldMonster HoldMonster(Side side, int slot);

// Holds the card in the Magic/Trap zone now; nothing held (card 0) for an empty zone.
HeldMagicTrap HoldMagicTrap(Side side, int slot);
// Holds the Field card in play now (slot kFieldCardSlot); nothing held (card 0) when none is.
HeldMagicTrap HoldFieldCard();
// The held card's zone now (a card does not move between zones); 0 when it has left it. A held
// Field card answers kFieldCardSlot while it is still the one in play.
int MagicTrapZoneNow(const HeldMagicTrap& held);
// Turns the held card face up while it still stands in its zone; false once it has left (a
// card that came into the zone since is left as it lies).
bool TurnHeldFaceUp(const HeldMagicTrap& held);

// The monster in the zone now with the values its effects read; nothing known (card 0) for an
// empty zone.
KnownMonster KnowMonster(Side side, int slot);
// A card off the field known by its record.
KnownMonster KnowCard(int card);

}  // namespace vantor
