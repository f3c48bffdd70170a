// Fusion materials and ritual Sacrifices chosen one card at a time, from the Monster zones, the
// Magic/Trap zones or the hand, and the summon once enough has been chosen. Nothing moves before
// the player's Yes.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/decisions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/fusion_materials.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/play_effects.h"

namespace vantor {

namespace {

constexpr int kFromZone = 1;
constexpr int kFromHand = 2;
constexpr int kFromMagicTrap = 3;

const char* const kNoFusion =
    "That Monster can't fuse into anything, or you've already selected it.";
const char* const kInvalid = "That card is invalid.";

// The value a chosen card takes in SelectionList.
int EntryOf(int source, int index) {
    if (source == kFromHand) return index + 100;
    if (source == kFromMagicTrap) return index + 10;
    return index;
}

bool ValidZone(int slot) {
    return slot >= 1 && slot <= 5;
}

// The card behind a SelectionList entry (or a click), 0 when the place is empty.
int CardOfEntry(int entry) {
    const DuelState& d = Duel();
    if (entry > 100) {
        const int h = entry - 100;
        return h <= d.PlayerHandCount ? d.PlayerHand[h] : 0;
    }
    if (entry > 10) return ValidZone(entry - 10) ? MagicTrapAt(kPlayer, entry - 10).CardNumber : 0;
    return ValidZone(entry) ? MonsterAt(kPlayer, entry).CardNumber : 0;
}

// The identity of the card behind an entry (given one on the spot if it has none); 0 for an
// empty place.
int IdOfEntry(int entry) {
    if (CardOfEntry(entry) == 0) return 0;
    if (entry > 100) return HoldCard({kPlayer, PileKind::Hand, entry - 100}).id;
    if (entry > 10) {
        MagicTrapSlot& z = MagicTrapAt(kPlayer, entry - 10);
        if (z.Id == 0) z.Id = NewCardId(kPlayer);
        return z.Id;
    }
    return MonsterIdAt(kPlayer, entry);
}

// The monster the selection summons, while it is still where it was picked from.
int SummonedCardNow() {
    const HeldCard& held = Duel().Summoning.SummonedCard;
    return WhereNow(held) > 0 ? held.card : 0;
}

// Where the card of selection i lies now, as an entry: a hand card is found again where it has
// slid to, a zone entry counts while the zone holds the card copy chosen; 0 when it has gone.
int EntryNow(int i) {
    const auto& s = Duel().Summoning;
    const int entry = s.SelectionList[i];
    const int card = s.SelectionCards[i];
    const int id = s.SelectionIds[i];
    if (entry <= 0 || card <= 0) return 0;
    if (entry > 100) {
        const int at = WhereNow(HeldCard{kPlayer, PileKind::Hand, card, entry - 100, id});
        return at > 0 ? at + 100 : 0;
    }
    return CardOfEntry(entry) == card && IdOfEntry(entry) == id ? entry : 0;
}

bool AlreadySelected(int entry) {
    for (int i = 1; i <= 5; ++i)
        if (EntryNow(i) == entry) return true;
    return false;
}

// Notes a chosen card in the free place of the list.
void Select(int free, int entry, int card) {
    auto& s = Duel().Summoning;
    s.SelectionList[free] = entry;
    s.SelectionCards[free] = card;
    s.SelectionIds[free] = IdOfEntry(entry);
}

int FreeEntry() {
    const auto& list = Duel().Summoning.SelectionList;
    for (int i = 1; i <= 5; ++i)
        if (list[i] == 0) return i;
    return 0;
}

// The played Fusion or Ritual Magic card is still in the hand while the selection runs; it is
// never a material of its own summon.
bool IsThePlayedCard(int source, int index) {
    return source == kFromHand && index == PlayedHandPosition();
}

// The hand card the Ritual summons is not one of its own Sacrifices.
bool IsTheRitualMonster(int source, int index) {
    const HeldCard& summoned = Duel().Summoning.SummonedCard;
    return source == kFromHand && summoned.pile == PileKind::Hand && index == WhereNow(summoned);
}

int Clamp16(long long v) {
    return static_cast<int>(std::clamp(v, -32768LL, 32767LL));
}

// --- Recording one click -----------------------------------------------------------------------

// Steps 2 to 7 of a fusion click: the first requirement the card meets takes it.
void RecordFusionMaterial(int source, int index, int card, int substitutes) {
    auto& s = Duel().Summoning;
    const int entry = EntryOf(source, index);
    if (AlreadySelected(entry)) {
        Announce(0, "That card has already been selected.", "Can't");
        return;
    }
    const bool substitute = IsFusionSubstitute(card);
    if (substitute && substitutes > 0) {
        Announce(0, "Only one Fusion Substitute Monster can be used per fusion.", "Can't");
        return;
    }
    if (IsThePlayedCard(source, index)) {
        Announce(0, kInvalid, "Can't");
        return;
    }
    const CardRecord& r = Card(card);
    int met = 0;
    for (int i = 1; i <= 5 && met == 0; ++i) {
        const int need = s.RequiredMaterials[i];
        if (need > 0 && (need == card || need == r.RulesName || substitute)) met = i;
    }
    const int subType = source == kFromZone ? MonsterAt(kPlayer, index).SubType : r.SubType;
    for (int i = 1; i <= 5 && met == 0; ++i) {
        const int need = s.RequiredMaterials[i];
        if ((need <= -1 && need >= -20 && subType == -need) || need == -9999) met = i;
    }
    const int free = FreeEntry();
    if (met == 0 || free == 0) {
        Announce(0, kNoFusion, "Can't");
        return;
    }
    Select(free, entry, card);
    s.SelectionRemaining -= 1;
    if (!substitute) s.RequiredMaterials[met] = 0;
}

// A contact fusion takes only the listed card numbers, as they are.
void RecordListedMaterial(int source, int index, int card) {
    auto& s = Duel().Summoning;
    const int entry = EntryOf(source, index);
    if (AlreadySelected(entry)) {
        Announce(0, "That card has already been selected.", "Can't");
        return;
    }
    int met = 0;
    for (int i = 1; i <= 5 && met == 0; ++i)
        if (s.RequiredMaterials[i] > 0 && s.RequiredMaterials[i] == card) met = i;
    const int free = FreeEntry();
    if (met == 0 || free == 0) {
        Announce(0, kNoFusion, "Can't");
        return;
    }
    Select(free, entry, card);
    s.SelectionRemaining -= 1;
    s.RequiredMaterials[met] = 0;
}

void RecordRitualSacrifice(int source, int index, int card) {
    auto& s = Duel().Summoning;
    const int entry = EntryOf(source, index);
    if (AlreadySelected(entry)) {
        Announce(0, "That card has already been selected.", "Can't");
        return;
    }
    if (Duel().PendingEffect.ArmedCode == 29_fx && IsTheRitualMonster(source, index)) {
        Announce(0, "You can't choose that Monster.  It's the one that will be Ritual Summoned.",
                 "Can't");
        return;
    }
    if (Card(card).Class != kClassMonster || IsThePlayedCard(source, index)) {
        Announce(0, kInvalid, "Can't");
        return;
    }
    // Five Sacrifices fill the list: a sixth would be counted but never paid.
    const int free = FreeEntry();
    if (free == 0) {
        Announce(0, "You can't sacrifice any more Monsters.", "Can't");
        return;
    }
    const int level = source == kFromZone ? MonsterAt(kPlayer, index).Level : Card(card).Level;
    Select(free, entry, card);
    s.SelectionRemaining -= level;
}

// --- The summon --------------------------------------------------------------------------------

// Where the summoned monster comes from: taken out before anything else moves, so that it is
// never in its pile and on the field at once.
enum class SummonedFrom { FusionDeck, Hand };

// The chosen cards where they are now. A zone counts while it holds the card chosen there; a
// hand card is found again where it has slid to (0 when it has left the hand). A card gone, or
// another in its place, is not spent.
struct InZone {
    int slot = 0;
    int card = 0;
    int id = 0;
    bool Holds(const MonsterSlot& m) const { return m.CardNumber == card && m.Id == id; }
    bool Holds(const MagicTrapSlot& z) const { return z.CardNumber == card && z.Id == id; }
};
struct Chosen {
    std::vector<InZone> zones;
    std::vector<InZone> magicTraps;
    std::vector<HeldCard> hand;  // in the order of the list
};

Chosen ChosenEntries() {
    Chosen c;
    const auto& s = Duel().Summoning;
    for (int i = 1; i <= 5; ++i) {
        const int e = s.SelectionList[i];
        if (e > 100) {
            c.hand.push_back(
                {kPlayer, PileKind::Hand, s.SelectionCards[i], e - 100, s.SelectionIds[i]});
        } else if (EntryNow(i) == 0) {
            continue;
        } else if (e > 10) {
            c.magicTraps.push_back({e - 10, s.SelectionCards[i], s.SelectionIds[i]});
        } else if (e >= 1) {
            c.zones.push_back({e, s.SelectionCards[i], s.SelectionIds[i]});
        }
    }
    return c;
}

// Every chosen card is still where it was chosen (a hand card anywhere in the hand).
bool AllChosenThere() {
    const auto& list = Duel().Summoning.SelectionList;
    for (int i = 1; i <= 5; ++i)
        if (list[i] != 0 && EntryNow(i) == 0) return false;
    return true;
}

// A monster can stand on the field after the chosen Monster zones are emptied.
bool RoomForSummon(const Chosen& c) {
    for (const InZone& z : c.zones)
        if (z.Holds(MonsterAt(kPlayer, z.slot))) return true;
    return FindFreeMonsterSlot(kPlayer) > 0;
}

// The held hand cards' positions now, in the order given; 0 for one that has left the hand.
std::vector<int> HandPositionsNow(const std::vector<HeldCard>& held) {
    std::vector<int> at(held.size(), 0);
    for (size_t k = 0; k < held.size(); ++k) at[k] = WhereNow(held[k]);
    return at;
}

// The played card, held with where it lies now; nothing held when it was played from a zone or
// has left the hand.
HeldCard NotePlayedCard() {
    const int at = PlayedHandPosition();
    if (at == 0) return {};
    HeldCard played = Duel().PlayedHandCard;
    played.seen = at;
    return played;
}

// Takes the chosen hand cards (and the summoned monster when it comes from the hand) out of the
// hand before any of them arrives anywhere. Answers the chosen cards in the list's order, 0 for
// one no longer there.
std::vector<int> TakeHandCards(const std::vector<HeldCard>& chosen, const HeldCard& summoned) {
    DuelState& d = Duel();
    std::vector<HeldCard> all = chosen;
    if (summoned.card > 0) all.push_back(summoned);
    const std::vector<int> at = HandPositionsNow(all);
    std::vector<int> cards(chosen.size(), 0);
    int removed = 0;
    for (size_t k = 0; k < all.size(); ++k) {
        if (at[k] == 0) continue;
        if (k < chosen.size()) cards[k] = all[k].card;
        HandPile(kPlayer).Release(at[k]);
        d.PlayerHand[at[k]] = 0;
        ++removed;
    }
    CompactHand(kPlayer);
    d.PlayerHandCount -= removed;
    return cards;
}

// Ends the selection; a code armed by the summon's own effects is left alone.
void EndSelection(int code) {
    DuelState& d = Duel();
    if (d.PendingEffect.ArmedCode == code) d.PendingEffect.ArmedCode = 0;
}

enum class Kind { Fusion, Remove, Return, Ritual };

// Step 10 of the four procedures, after Yes.
void Summon(Kind kind, int code) {
    DuelState& d = Duel();
    auto& s = d.Summoning;
    // The monster is held by name from the pick: the hand or the Fusion Deck may have moved since.
    const HeldCard held = s.SummonedCard;
    const bool fromHand = held.pile == PileKind::Hand;
    const int pick = WhereNow(held);
    const int summoned = pick > 0 ? held.card : 0;
    const Chosen chosen = ChosenEntries();
    // The chosen cards are the summon's price (a Fusion's materials, a Ritual's Levels): with one
    // of them gone it would go unpaid, so the summon does not complete, as when its monster is
    // gone.
    if (summoned == 0 || !AllChosenThere()) {
        EndSelection(code);
        return;
    }
    if (!RoomForSummon(chosen)) {
        Announce(0, "There is no free Monster Zone for that Monster.", "Can't");
        EndSelection(code);
        return;
    }
    const HeldCard played =
        kind == Kind::Fusion || kind == Kind::Ritual ? NotePlayedCard() : HeldCard{};

    if (!fromHand) TakeOutNow(held);
    long long atk = 0, def = 0;
    // What a chosen card set off as it left may have taken another before it was paid.
    bool unpaid = false;
    if (kind == Kind::Remove || kind == Kind::Return) {
        // Each goes only while its zone still holds the card chosen there.
        for (const InZone& z : chosen.magicTraps) {
            if (!z.Holds(MagicTrapAt(kPlayer, z.slot))) {
                unpaid = true;
                continue;
            }
            if (kind == Kind::Remove) {
                RemoveMagicTrapFromGame(kPlayer, z.slot);
            } else {
                ReturnMagicTrapToDeckBottom(kPlayer, z.slot);
            }
        }
        for (const InZone& z : chosen.zones) {
            if (!z.Holds(MonsterAt(kPlayer, z.slot))) {
                unpaid = true;
                continue;
            }
            if (kind == Kind::Remove) {
                RemoveMonsterFromGame(kPlayer, z.slot);
            } else {
                ReturnMonsterToDeck(kPlayer, z.slot, DeckEnd::Top);
            }
        }
    } else {
        const std::vector<int> handCards = TakeHandCards(
            chosen.hand,
            fromHand ? HeldCard{kPlayer, PileKind::Hand, summoned, pick, held.id} : HeldCard{});
        const bool totals = kind == Kind::Fusion;
        size_t nextHand = 0;
        for (int i = 1; i <= 5; ++i) {
            const int e = s.SelectionList[i];
            if (e >= 1 && e <= 5) {
                const MonsterSlot& m = MonsterAt(kPlayer, e);
                // Gone, or another (even a copy of the same card) came.
                if (m.CardNumber != s.SelectionCards[i] || m.Id != s.SelectionIds[i]) {
                    unpaid = true;
                    continue;
                }
                if (totals && Occupied(m)) {
                    atk += m.BaseAttack;
                    def += m.BaseDefense;
                }
                MaterialZoneToCemetery(kPlayer, e);
            } else if (e > 100 && nextHand < handCards.size()) {
                const int card = handCards[nextHand++];
                if (card == 0) {
                    unpaid = true;
                    continue;
                }
                if (totals) {
                    atk += Card(card).Attack;
                    def += Card(card).Defense;
                }
                SendToCemetery(kPlayer, card);
            }
        }
    }
    s.SacrificeAtkSum = Clamp16(atk);
    s.SacrificeDefSum = Clamp16(def);
    RefreshBoard(Redraw::MagicTrapZones);

    if (unpaid || FindFreeMonsterSlot(kPlayer) == 0) {
        // What a material set off in the Cemetery (a 1206 calling its monsters) took the last
        // zone, or a chosen card it took went unpaid: the monster goes back where it came from
        // rather than out of the duel.
        if (!unpaid) Announce(0, "There is no free Monster Zone for that Monster.", "Can't");
        if (fromHand) {
            AddCardToHand(kPlayer, summoned, Added::Quietly);
        } else {
            PutInFusionDeck(kPlayer, summoned);
        }
    } else {
        const int position = ChooseDefenseMode(kPlayer, 0);
        PlaceMonster(kPlayer, summoned, {.position = position});
    }
    s.SacrificeAtkSum = 0;
    s.SacrificeDefSum = 0;
    if (kind == Kind::Fusion || kind == Kind::Ritual) DisposeOfSummoningPlay(played);
    EndSelection(code);
    RefreshBoard(Redraw::MagicTrapZones);
}

// Step 8 and on: the count still needed, or the question and the summon.
void AfterClick(Kind kind, int code) {
    DuelState& d = Duel();
    const int left = d.Summoning.SelectionRemaining;
    if (kind == Kind::Ritual) {
        if (left > 0) {
            Announce(0, "There are still " + std::to_string(left) + " Levels of Monsters needed.",
                     "Left");
            return;
        }
    } else if (left != 0) {
        Announce(0, "There are still " + std::to_string(left) + " Fusion Material Monsters needed.",
                 "Left");
        return;
    }
    const char* question =
        kind == Kind::Fusion   ? "Would you like to fuse the selected Monsters?"
        : kind == Kind::Remove ? "Would you like to remove the selected Monsters?"
        : kind == Kind::Return ? "Would you like to return the selected Monsters?"
                               : "Would you like to sacrifice the selected Monsters?";
    if (!AskYesNo(0, question, "Confirmation")) {
        EndSelection(code);
        return;
    }
    Summon(kind, code);
}

bool AcceptedSource(int source, int first, int second) {
    return source == first || source == second;
}

void SelectListedMaterials(Kind kind, int source, int index) {
    const int code = Duel().PendingEffect.ArmedCode;
    if (AcceptedSource(source, kFromZone, kFromMagicTrap)) {
        const int card = CardOfEntry(EntryOf(source, index));
        if (card != 0) RecordListedMaterial(source, index, card);
    }
    AfterClick(kind, code);
}

}  // namespace

void SelectFusionMaterials(int source, int index) {
    const int code = Duel().PendingEffect.ArmedCode;
    const int card =
        AcceptedSource(source, kFromZone, kFromHand) ? CardOfEntry(EntryOf(source, index)) : 0;
    // A substitute already chosen for a Fusion Monster that refuses them stops every click.
    int substitutes = 0;
    bool refused = false;
    const auto& s = Duel().Summoning;
    for (int i = 1; i <= 5 && !refused; ++i) {
        if (s.SelectionList[i] == 0 || !IsFusionSubstitute(s.SelectionCards[i])) continue;
        if (!AllowsFusionSubstitute(SummonedCardNow())) {
            Announce(0, "You can't use Fusion Substitute Monsters for this Fusion Monster.",
                     "Can't");
            refused = true;
        }
        ++substitutes;
    }
    if (!refused && card != 0) RecordFusionMaterial(source, index, card, substitutes);
    AfterClick(Kind::Fusion, code);
}

void SelectRemoveFusionMaterials(int source, int index) {
    SelectListedMaterials(Kind::Remove, source, index);
}

void SelectReturnFusionMaterials(int source, int index) {
    SelectListedMaterials(Kind::Return, source, index);
}

void SelectRitualSacrifices(int source, int index) {
    const int code = Duel().PendingEffect.ArmedCode;
    const int card =
        AcceptedSource(source, kFromZone, kFromHand) ? CardOfEntry(EntryOf(source, index)) : 0;
    if (card != 0) RecordRitualSacrifice(source, index, card);
    AfterClick(Kind::Ritual, code);
}

// A material on the field goes to its owner's Cemetery (a Token to none) without the rules of
// a destruction; what was bound to it goes with it. The zone is emptied first: a card bound to
// it that leaves (a control card giving a borrowed monster back) must find no monster there.
void MaterialZoneToCemetery(int side, int zone) {
    const MonsterSlot& m = MonsterAt(side, zone);
    const int card = m.CardNumber;
    if (card == 0) return;
    const int id = m.Id;
    MoveFromZone({side, ZoneKind::Monster, zone}, {OwnerOf(side, m), Landing::Cemetery});
    DestroyBoundToLeaving(side, zone, id);
}

}  // namespace vantor
