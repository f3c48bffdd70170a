// SIMPLE FORM until returns to the hand and removals from play are built: the monster goes to
// its owner's Removed pile and the zone is emptied with its Equipment and attached monsters.
#include "board/piles.h"
#include "board/zones.h"
#include "duel/responses.h"

namespace vantor {

void RemoveMonsterFromGame(int side, int slot) {
    if (!IsSide(side) || slot < 1 || slot > 5) return;
    const MonsterSlot& m = MonsterAt(side, slot);
    if (m.CardNumber <= 0) return;
    AddToRemovedPile(OwnerOf(side, m.OwnedByController), m.CardNumber);
    ClearMonsterSlot(side, slot);
    DestroyEquippedCards(side, slot);
    DestroyAttachedMonsters(side, slot);
}

}  // namespace vantor
