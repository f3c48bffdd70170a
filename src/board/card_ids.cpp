#include "board/card_ids.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/zones.h"
#include "state/game.h"

namespace vantor {

int NewCardId(Side owner) {
    DuelState& d = Duel();
    const int id = ++d.LastCardId;
    if (d.CopyOwners.size() <= static_cast<size_t>(id)) d.CopyOwners.resize(id + 1);
    d.CopyOwners[id] = static_cast<signed char>(owner);
    // An identity given out again (a board laid back) has left nothing yet.
    if (static_cast<size_t>(id) < d.RenewedAs.size()) d.RenewedAs[id] = 0;
    return id;
}

int Renew(int id) {
    if (id <= 0) return id;
    const int renewed = NewCardId(CopyOwner(id));
    DuelState& d = Duel();
    if (d.RenewedAs.size() <= static_cast<size_t>(id)) d.RenewedAs.resize(id + 1);
    d.RenewedAs[id] = renewed;
    return renewed;
}

int LandedAs(int id) {
    const DuelState& d = Duel();
    const int renewed =
        id > 0 && static_cast<size_t>(id) < d.RenewedAs.size() ? d.RenewedAs[id] : 0;
    return renewed != 0 ? renewed : id;
}

Side CopyOwner(int id) {
    const DuelState& d = Duel();
    return id > 0 && static_cast<size_t>(id) < d.CopyOwners.size() ? d.CopyOwners[id] : 0;
}

void HandOver(int id, Side owner) {
    DuelState& d = Duel();
    if (id > 0 && static_cast<size_t>(id) < d.CopyOwners.size() && IsSide(owner))
        d.CopyOwners[id] = static_cast<signed char>(owner);
}

void TakeUntilEndOfTurn(int id) {
    if (id == 0 || TakenUntilEndOfTurn(id)) return;
    auto& taken = Duel().TakenUntilEndOfTurn;
    for (int i = 1; i <= 10; ++i) {
        if (taken[i] == 0) {
            taken[i] = id;
            return;
        }
    }
}

bool TakenUntilEndOfTurn(int id) {
    if (id == 0) return false;
    for (int taken : Duel().TakenUntilEndOfTurn)
        if (taken == id) return true;
    return false;
}

void EndTakenMarks(Side holder) {
    for (int& taken : Duel().TakenUntilEndOfTurn)
        if (taken != 0 && ZoneOfMonster(OtherSide(holder), taken) == 0) taken = 0;
}

namespace {

using Entry = DuelState::IdInTransit;

// A short list, latest last; when full the oldest makes room.
template <int N>
void Push(Array1<Entry, N>& list, int& count, Entry e) {
    if (count == N) {
        for (int i = 1; i < N; ++i) list[i] = list[i + 1];
        count = N - 1;
    }
    list[++count] = e;
}

// Takes out the latest entry that `match` accepts; false when none does.
template <int N, class Match>
bool TakeLatest(Array1<Entry, N>& list, int& count, Match match, Entry& out) {
    for (int i = count; i >= 1; --i) {
        if (!match(list[i])) continue;
        out = list[i];
        for (int j = i; j < count; ++j) list[j] = list[j + 1];
        list[count--] = {};
        return true;
    }
    return false;
}

// A monster taken over until the end of the turn that leaves its zone is no longer taken: a
// later placement is its own.
void EndTakenControl(int id) {
    if (id == 0) return;
    for (int& taken : Duel().TakenUntilEndOfTurn)
        if (taken == id) taken = 0;
}

#ifdef VANTOR_CHECK_MOVES
const char* PileName(PileKind kind) {
    switch (kind) {
        case PileKind::Hand:
            return "hand";
        case PileKind::Deck:
            return "deck";
        case PileKind::FusionDeck:
            return "Fusion Deck";
        case PileKind::Cemetery:
            return "Cemetery";
        case PileKind::Removed:
            return "Removed pile";
    }
    return "pile";
}

// Every card that leaves a zone lands in its owner's pile.
void ExpectOwnersPile(int card, int id, Side side, PileKind pile, const char* road) {
    const Side owner = CopyOwner(id);
    if (owner == 0 || owner == side) return;
    throw std::logic_error(
        "card " + std::to_string(card) + " (copy " + std::to_string(id) + ", owned by " +
        (owner == kPlayer ? "the player" : "the computer") + ") landed in " +
        (side == kPlayer ? "the player's " : "the computer's ") + PileName(pile) + " at " + road);
}
std::string RoadName(const RoadSite& site) {
    return std::string(site.file_name()) + ":" + std::to_string(site.line());
}
#endif

// The place that holds the identity now, and the pile holding it (side 0: a zone); nullptr when
// none does.
int* PlaceOf(int id, Side& pileSide, PileKind& pileKind) {
    DuelState& d = Duel();
    pileSide = 0;
    for (int side : {kPlayer, kOpponent}) {
        for (PileKind kind : {PileKind::Hand, PileKind::Deck, PileKind::FusionDeck,
                              PileKind::Cemetery, PileKind::Removed}) {
            const PileRef pile = PileOf(side, kind);
            for (int i = 1; i <= pile.Count(); ++i) {
                if (pile.Id(i) != id) continue;
                pileSide = side;
                pileKind = kind;
                return &pile.Id(i);
            }
        }
        for (int n = 1; n <= 5; ++n) {
            if (MonsterAt(side, n).Id == id) return &MonsterAt(side, n).Id;
            if (MagicTrapAt(side, n).Id == id) return &MagicTrapAt(side, n).Id;
        }
    }
    return d.FieldCard.Id == id ? &d.FieldCard.Id : nullptr;
}

#ifdef VANTOR_CHECK_MOVES
// Where a copy of the card lies now, in words; "" when it lies nowhere. `id` nonzero: the copy
// with that identity; 0: any copy that has one (a card landing with no identity waiting for it).
// The place being landed in holds the card without an identity yet: it is no copy.
std::string WhereCopyLies(int card, int id) {
    const DuelState& d = Duel();
    const auto is = [&](int c, int cid) { return c == card && cid != 0 && (id == 0 || cid == id); };
    for (int side : {kPlayer, kOpponent}) {
        const std::string whose = side == kPlayer ? "the player's " : "the computer's ";
        for (PileKind kind : {PileKind::Hand, PileKind::Deck, PileKind::FusionDeck,
                              PileKind::Cemetery, PileKind::Removed}) {
            const PileRef pile = PileOf(side, kind);
            for (int i = 1; i <= pile.Count(); ++i)
                if (is(pile[i], pile.Id(i)))
                    return whose + PileName(kind) + " at " + std::to_string(i);
        }
        for (int n = 1; n <= 5; ++n) {
            if (is(MonsterAt(side, n).CardNumber, MonsterAt(side, n).Id))
                return whose + "Monster zone " + std::to_string(n);
            if (is(MagicTrapAt(side, n).CardNumber, MagicTrapAt(side, n).Id))
                return whose + "Magic/Trap zone " + std::to_string(n);
        }
    }
    if (is(d.FieldCard.CardNo, d.FieldCard.Id)) return "the field card zone";
    return "";
}

bool gLandingCopiesChecked = false;

// The duel was dealt from the sides' duel decks: every card copy in it came from a place, but a
// Token or a monster called from outside the decks. A board laid out by hand may bring in a card
// of a number that lies elsewhere as another copy.
bool DealtFromDecks() {
    const DuelState& d = Duel();
    for (int i = 1; i <= 40; ++i)
        if (d.PlayerDuelDeck[i] != 0 || d.OppDuelDeck[i] != 0) return true;
    return false;
}

// A card lands in one place: the copy landing (the one whose identity waits for it; with none
// waiting, any copy of the card but those called from outside the decks) must lie nowhere else as
// it lands. Throws, naming the landing, the road and where the copy still lies.
void ExpectTakenOut(int card, bool waited, int id, const std::string& landing,
                    const RoadSite& site) {
    if (card <= 0 || IsTokenCard(card) || (waited && id == 0)) return;
    if (!waited) {
        if (!gLandingCopiesChecked && !DealtFromDecks()) return;
        const auto& called = Duel().MonsterEffects.CalledCards;
        if (std::find(called.begin(), called.end(), card) != called.end()) return;
    }
    const std::string lies = WhereCopyLies(card, waited ? id : 0);
    if (lies.empty()) return;
    throw std::logic_error("card " + std::to_string(card) +
                           (waited ? " (copy " + std::to_string(id) + ")" : "") + " landed in " +
                           landing + " at " + RoadName(site) + " while it still lies in " + lies);
}
#endif

}  // namespace

#ifdef VANTOR_CHECK_MOVES
void CheckLandingCopies(bool on) {
    gLandingCopiesChecked = on;
}
#endif

void ReleaseId(int card, int id, Side fromPile) {
    DuelState& d = Duel();
    if (fromPile == 0) EndTakenControl(id);
    if (!IsTokenCard(card)) Push(d.IdsInTransit, d.IdsInTransitCount, {card, id, fromPile});
}

void CarryTokenAcross(int card, int id) {
    DuelState& d = Duel();
    if (IsTokenCard(card) && id != 0) Push(d.IdsInTransit, d.IdsInTransitCount, {card, id, 0});
}

void ForgetTokenId(int card) {
    DuelState& d = Duel();
    Entry gone;
    TakeLatest(
        d.IdsInTransit, d.IdsInTransitCount, [card](const Entry& e) { return e.card == card; },
        gone);
}

namespace {

// A zone is often emptied after its card was sent on (a pile move always takes out first): the
// card then landed with a new identity, and takes its own back.
void ReleaseFromZone(int card, int id) {
    DuelState& d = Duel();
    Entry given;
    if (TakeLatest(
            d.IdsGivenLately, d.IdsGivenLatelyCount,
            [card](const Entry& e) { return e.card == card; }, given)) {
        if (given.id == id) {
            // The card leaves the zone it landed in with the new identity, as a pile move would:
            // the zone it was sent on from may still be emptied after it.
            Push(d.IdsGivenLately, d.IdsGivenLatelyCount, given);
        } else {
            Side pileSide = 0;
            PileKind pileKind = PileKind::Hand;
            // Sent on from the field since, it lies there as the new object it became.
            int* place = PlaceOf(given.id, pileSide, pileKind);
            if (place == nullptr) place = PlaceOf(LandedAs(given.id), pileSide, pileKind);
            if (place != nullptr) {
#ifdef VANTOR_CHECK_MOVES
                if (pileSide != 0)
                    ExpectOwnersPile(card, id, pileSide, pileKind,
                                     "a landing before its zone was emptied");
#endif
                // Landed off the field, it is a new object; in a zone, it never left the field.
                *place = pileSide != 0 ? Renew(id) : id;
                return;
            }
        }
    }
    ReleaseId(card, id);
}

}  // namespace

namespace {

// A card new to the duel lands with a new identity, noted as given lately (ReleaseFromZone).
int GiveNewId(int card, Side owner) {
    DuelState& d = Duel();
    const int id = NewCardId(owner);
    // A Token is never sent on before its zone is emptied: it lands nowhere.
    if (!IsTokenCard(card)) Push(d.IdsGivenLately, d.IdsGivenLatelyCount, {card, id});
    return id;
}

}  // namespace

int LandingId(int card, Side newOwner, const RoadSite& site) {
    DuelState& d = Duel();
    Entry waiting;
    const bool waited = TakeLatest(
        d.IdsInTransit, d.IdsInTransitCount, [card](const Entry& e) { return e.card == card; },
        waiting);
#ifdef VANTOR_CHECK_MOVES
    ExpectTakenOut(card, waited, waiting.id, "a zone", site);
#else
    (void)site;
#endif
    return waited ? waiting.id : GiveNewId(card, newOwner);
}

Side LandingOwner(int card, Side newOwner) {
    const DuelState& d = Duel();
    for (int i = d.IdsInTransitCount; i >= 1; --i)
        if (d.IdsInTransit[i].card == card) {
            const Side owner = CopyOwner(d.IdsInTransit[i].id);
            return owner != 0 ? owner : newOwner;
        }
    return newOwner;
}

int PileLandingId(int card, Side side, PileKind pile, const RoadSite& site) {
    DuelState& d = Duel();
    Entry waiting;
    const bool waited = TakeLatest(
        d.IdsInTransit, d.IdsInTransitCount, [card](const Entry& e) { return e.card == card; },
        waiting);
#ifdef VANTOR_CHECK_MOVES
    ExpectTakenOut(
        card, waited, waiting.id,
        std::string(side == kPlayer ? "the player's " : "the computer's ") + PileName(pile), site);
#endif
    if (!waited) return GiveNewId(card, side);
    if (waiting.fromPile != 0 && waiting.fromPile != side) {
        HandOver(waiting.id, side);
    } else {
#ifdef VANTOR_CHECK_MOVES
        ExpectOwnersPile(card, waiting.id, side, pile, RoadName(site).c_str());
#else
        (void)pile;
        (void)site;
#endif
    }
    // A card that left the field lands as a new object.
    return waiting.fromPile == 0 ? Renew(waiting.id) : waiting.id;
}

void ClaimId(int id) {
    if (id == 0) return;
    DuelState& d = Duel();
    Entry claimed;
    TakeLatest(
        d.IdsInTransit, d.IdsInTransitCount, [id](const Entry& e) { return e.id == id; }, claimed);
}

void ClearIdsInTransit() {
    DuelState& d = Duel();
    d.IdsInTransit.Fill({});
    d.IdsInTransitCount = 0;
    d.IdsGivenLately.Fill({});
    d.IdsGivenLatelyCount = 0;
}

void IdentifyDuelCards() {
    DuelState& d = Duel();
    for (auto* ids : {&d.PlayerHandIds, &d.OppHandIds}) ids->Fill(0);
    for (auto* ids : {&d.PlayerDeckIds, &d.OppDeckIds}) ids->Fill(0);
    for (auto* ids : {&d.PlayerFusionDeckIds, &d.OppFusionDeckIds}) ids->Fill(0);
    for (auto* ids : {&d.PlayerCemeteryIds, &d.OppCemeteryIds}) ids->Fill(0);
    for (auto* ids : {&d.PlayerRemovedIds, &d.OppRemovedIds}) ids->Fill(0);
    d.CopyOwners.clear();
    d.RenewedAs.clear();
    for (int side : {kPlayer, kOpponent}) {
        for (int n = 1; n <= 5; ++n) {
            MonsterAt(side, n).Id = 0;
            MagicTrapAt(side, n).Id = 0;
        }
    }
    d.FieldCard.Id = 0;
    d.LastCardId = 0;
    ClearIdsInTransit();
    IdentifyCards();
}

void IdentifyCards() {
    DuelState& d = Duel();
    for (int side : {kPlayer, kOpponent}) {
        for (PileKind kind : {PileKind::Deck, PileKind::FusionDeck, PileKind::Hand,
                              PileKind::Cemetery, PileKind::Removed}) {
            const PileRef pile = PileOf(side, kind);
            for (int i = 1; i <= pile.Count(); ++i)
                if (pile[i] > 0 && pile.Id(i) == 0) pile.Id(i) = NewCardId(side);
        }
        for (int n = 1; n <= 5; ++n) {
            MonsterSlot& m = MonsterAt(side, n);
            if (m.CardNumber > 0 && m.Id == 0) m.Id = NewCardId(side);
            MagicTrapSlot& z = MagicTrapAt(side, n);
            if (z.CardNumber > 0 && z.Id == 0) z.Id = NewCardId(side);
        }
    }
    if (d.FieldCard.CardNo > 0 && d.FieldCard.Id == 0) d.FieldCard.Id = NewCardId(FieldCardOwner());
}

void ReleaseZoneCard(MonsterSlot& m) {
    EndTakenControl(m.Id);
    // A zone whose card's identity has already gone ahead of it leaves nothing behind.
    if (m.CardNumber > 0 && m.Id != 0) ReleaseFromZone(m.CardNumber, m.Id);
    m.CardNumber = 0;
    m.Id = 0;
}

void ReleaseZoneCard(MagicTrapSlot& z) {
    if (z.CardNumber > 0) ReleaseFromZone(z.CardNumber, z.Id);
    z.CardNumber = 0;
    z.Id = 0;
}

void ReleaseZoneCard(FieldCardSlot& f) {
    if (f.CardNo > 0) ReleaseFromZone(f.CardNo, f.Id);
    f.CardNo = 0;
    f.Id = 0;
}

int MonsterIdAt(Side side, int slot) {
    if (!IsSide(side) || slot < 1 || slot > 5) return 0;
    MonsterSlot& m = MonsterAt(side, slot);
    if (m.CardNumber <= 0) return 0;
    if (m.Id == 0) m.Id = NewCardId(side);
    return m.Id;
}

int ZoneOfMonster(Side side, int id) {
    if (!IsSide(side) || id == 0) return 0;
    for (int n = 1; n <= 5; ++n) {
        const MonsterSlot& m = MonsterAt(side, n);
        if (m.CardNumber > 0 && m.Id == id) return n;
    }
    return 0;
}

namespace {
// The Monster zone a bound card's `target` names: its side and its zone.
bool HolderPlace(Side side, int target, Side& holderSide, int& zone) {
    if (!IsSide(side)) return false;
    if (target >= 1 && target <= 5) {
        holderSide = side;
        zone = target;
        return true;
    }
    if (target >= 7 && target <= 11) {
        holderSide = OtherSide(side);
        zone = target - 6;
        return true;
    }
    return false;
}
}  // namespace

void BindTo(MagicTrapSlot& z, Side side, int target) {
    z.Target = target;
    Side holderSide = 0;
    int zone = 0;
    z.TargetId = HolderPlace(side, target, holderSide, zone) ? MonsterIdAt(holderSide, zone) : 0;
}

int HolderTarget(const MagicTrapSlot& z, Side side) {
    if (z.Target == 0 || z.TargetId == 0) return z.Target;
    Side holderSide = 0;
    int zone = 0;
    if (!HolderPlace(side, z.Target, holderSide, zone)) return z.Target;
    const MonsterSlot& m = MonsterAt(holderSide, zone);
    return m.CardNumber > 0 && m.Id == z.TargetId ? z.Target : 0;
}

void LinkTo(MonsterSlot& m, Side side, int slot) {
    const int id = MonsterIdAt(side, slot);
    m.LinkedSlot = id != 0 ? slot : 0;
    m.LinkedId = id;
}

int LinkedZone(const MonsterSlot& m, Side side) {
    if (m.LinkedId == 0) return m.LinkedSlot;
    return ZoneOfMonster(side, m.LinkedId);
}

void MarkOther(MonsterSlot& m, int& zoneCell, const HeldMonster& held) {
    const bool stands = held.Stands();
    zoneCell = stands ? held.slot : 0;
    m.MarkedId = stands ? held.id : 0;
}

int MarkedZone(const MonsterSlot& m, int zoneCell, Side side) {
    if (m.MarkedId == 0) return zoneCell >= 1 && zoneCell <= 5 ? zoneCell : 0;
    return IsSide(side) ? ZoneOfMonster(OtherSide(side), m.MarkedId) : 0;
}

bool AttachedTo(const MonsterSlot& m, int slot, int leavingId) {
    if (m.LinkedId != 0 && leavingId != 0) return m.LinkedId == leavingId;
    return m.LinkedSlot > 0 && m.LinkedSlot == slot;
}

MonsterSlot& HolderZone(const MagicTrapSlot& z, Side side, const std::source_location& where) {
    const int target = HolderTarget(z, side);
    if (target >= 1 && target <= 5) return MonsterAt(side, target);
    if (target >= 7 && target <= 11) return MonsterAt(OtherSide(side), target - 6);
#ifdef VANTOR_CHECK_SOURCES
    // Bound to a monster that has left (a zone outside both rows holds nothing to read).
    if (target == 0 && z.Target != 0) {
        const std::string at =
            std::string("its effect at ") + where.file_name() + ":" + std::to_string(where.line());
        SourceLeftRead(side, z.EffectCode, at.c_str(), "holder");
    }
#else
    (void)where;
#endif
    static MonsterSlot none;
    none = MonsterSlot{};
    return none;
}

#ifdef VANTOR_CHECK_SOURCES
void SourceLeftRead(int side, int code, const char* stage, const char* held) {
    const std::string what = held;
    throw std::logic_error((side == kPlayer ? "the player's " : "the computer's ") +
                           (code != 0 ? std::to_string(code) : std::string("road")) + " read its " +
                           what + "'s zone in " + stage + " after the " + what +
                           " left: it reads the values the " + what + " last stood with");
}
#endif

bool HeldMonster::Stands() const {
    if (!IsSide(side) || slot < 1 || slot > 5 || id == 0) return false;
    const MonsterSlot& m = MonsterAt(side, slot);
    return m.CardNumber > 0 && m.Id == id;
}

HeldMonster HoldMonster(Side side, int slot) {
    const int id = MonsterIdAt(side, slot);
    if (id == 0) return {};
    return {side, slot, MonsterAt(side, slot).CardNumber, id};
}

HeldMagicTrap HoldMagicTrap(Side side, int slot) {
    if (!IsSide(side) || slot < 1 || slot > 5) return {};
    MagicTrapSlot& z = MagicTrapAt(side, slot);
    if (z.CardNumber <= 0) return {};
    if (z.Id == 0) z.Id = NewCardId(side);
    return {side, slot, z.CardNumber, z.Id};
}

HeldMagicTrap HoldFieldCard() {
    FieldCardSlot& f = Duel().FieldCard;
    if (f.CardNo <= 0) return {};
    if (f.Id == 0) f.Id = NewCardId(FieldCardOwner());
    return {FieldCardOwner(), kFieldCardSlot, f.CardNo, f.Id};
}

int MagicTrapZoneNow(const HeldMagicTrap& held) {
    if (held.slot == kFieldCardSlot && held.id != 0) {
        const FieldCardSlot& f = Duel().FieldCard;
        return f.CardNo > 0 && f.Id == held.id ? kFieldCardSlot : 0;
    }
    if (!IsSide(held.side) || held.slot < 1 || held.slot > 5 || held.id == 0) return 0;
    const MagicTrapSlot& z = MagicTrapAt(held.side, held.slot);
    return z.CardNumber > 0 && z.Id == held.id ? held.slot : 0;
}

bool TurnHeldFaceUp(const HeldMagicTrap& held) {
    if (MagicTrapZoneNow(held) == 0) return false;
    MagicTrapAt(held.side, held.slot).FaceDown = 0;
    return true;
}

KnownMonster KnowMonster(Side side, int slot) {
    const int id = MonsterIdAt(side, slot);
    if (id == 0) return {};
    const MonsterSlot& m = MonsterAt(side, slot);
    return {.id = id,
            .card = m.CardNumber,
            .param1 = m.Param1,
            .param2 = m.Param2,
            .param3 = m.Param3,
            .param4 = m.Param4,
            .attack = m.CurrentAttack,
            .defense = m.CurrentDefense,
            .baseAttack = m.BaseAttack,
            .baseDefense = m.BaseDefense,
            .level = m.Level,
            .mainType = m.MainType,
            .subType = m.SubType};
}

KnownMonster KnowCard(int card) {
    const CardRecord& r = CardOrEmpty(card);
    if (card <= 0) return {};
    return {.card = card,
            .param1 = r.Param1,
            .param2 = r.Param2,
            .param3 = r.Param3,
            .param4 = r.Param4,
            .attack = r.Attack,
            .defense = r.Defense,
            .baseAttack = r.Attack,
            .baseDefense = r.Defense,
            .level = r.Level,
            .mainType = r.MainType,
            .subType = r.SubType};
}

}  // namespace vantor
