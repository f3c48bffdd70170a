#pragma once
// The duel board's zones and their writers: set-up of a duel, emptying zones, placing a
// Magic/Trap card, and the scratch copy through which a monster changes sides.
#include "board/card_ids.h"
#include "duel/turn/closed_duel.h"
#include "state/card_table.h"
#include "state/duel_state.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {

// The zones of side 1 or 2 (any other value is a caller's mistake and throws). Inline: every
// board scan goes through them.
inline Array1<MonsterSlot, 5>& MonsterZones(Side side) {
    DuelState& d = Duel();
    return OfSide(side, d.PlayerMonsters, d.OppMonsters);
}
inline Array1<MagicTrapSlot, 5>& MagicTrapZones(Side side) {
    DuelState& d = Duel();
    return OfSide(side, d.PlayerMagicTraps, d.OppMagicTraps);
}
inline MonsterSlot& MonsterAt(Side side, int slot) {
    return MonsterZones(side)[slot];
}
inline MagicTrapSlot& MagicTrapAt(Side side, int slot) {
    return MagicTrapZones(side)[slot];
}
inline int& LifePoints(Side side) {
    DuelState& d = Duel();
    return OfSide(side, d.PlayerLP, d.OppLP);
}

// Who owns the card in a zone of `side`: its copy's owner (board/card_ids.h); the zone's side
// for a card the duel has not identified.
template <class Slot>
Side OwnerOf(Side side, const Slot& zone) {
    const Side owner = CopyOwner(zone.Id);
    return owner != 0 ? owner : side;
}
// The side that owns the field card.
Side FieldCardOwner();

void LoadDuelDecks();
void StartDuel();
void ClearMonsterSlot(Side side, int slot);
// Copies what a zone takes over from the card's record; the rest of the slot is the caller's.
void FillSlotFromRecord(MonsterSlot& m, const CardRecord& r);
void FillSlotFromRecord(MagicTrapSlot& z, const CardRecord& r);
void FillSlotFromRecord(FieldCardSlot& f, const CardRecord& r);
// The union effects: a card placed while one of them is armed is a union equip.
bool IsUnionEffectCode(int code);
void ClearMagicTrapSlot(Side side, int slot);
// Puts the card into the side's first free Magic/Trap zone, bound to `target` (BindTo). It
// stays its owner's card (board/card_ids.h), whoever places it.
void PlaceMagicTrap(Side side, int card, int target, RoadSite site = RoadSite::current());
void SaveMonsterSlot(Side side, int slot);
void RestoreMonsterSlot(Side side, int slot);

}  // namespace vantor
