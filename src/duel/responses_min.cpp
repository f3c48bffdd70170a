// Least forms of Life Point gain and the returns to the hand: no triggers run.
#include "duel/responses_min.h"

#include <algorithm>

#include "app/game.h"
#include "board/duel_screen.h"
#include "board/piles.h"
#include "board/zones.h"

namespace vantor {

// Takes a card off the field and puts it in its owner's hand, which need not be the hand of the
// side that controlled it. Both functions note card and owner, clear the zone and only then add to
// the hand; an empty zone or a bad slot changes nothing.
void ReturnMonsterToHand(int side, int slot) {
    if (!IsSide(side) || slot < 1 || slot > 5) return;
    const MonsterSlot& m = MonsterAt(side, slot);
    if (m.CardNumber == 0) return;
    const int card = m.CardNumber;
    // Must be read before the clear, since m refers to the zone being emptied.
    const int owner = OwnerOf(side, m.OwnedByController);
    ClearMonsterSlot(side, slot);
    AddCardToHand(owner, card, 1);
    DestroyEquippedCards(side, slot);
    DestroyAttachedMonsters(side, slot);
}

void ReturnMagicTrapToHand(int side, int slot) {
    DuelState& d = game().duel;
    // Tested before the side check, so the field card's owner never depends on side.
    if (slot == kFieldCardSlot) {
        if (d.FieldCard.CardNo == 0) return;
        const int card = d.FieldCard.CardNo;
        const int owner = FieldCardOwner();
        ClearMagicTrapSlot(side, kFieldCardSlot);
        AddCardToHand(owner, card, 1);
        return;
    }
    if (!IsSide(side) || slot < 1 || slot > 5) return;
    const MagicTrapSlot& z = MagicTrapAt(side, slot);
    if (z.CardNumber == 0) return;
    const int card = z.CardNumber;
    const int owner = OwnerOf(side, z.OwnedByController);
    ClearMagicTrapSlot(side, slot);
    AddCardToHand(owner, card, 1);
    RefreshBoard(0, 1);
}

}  // namespace vantor
