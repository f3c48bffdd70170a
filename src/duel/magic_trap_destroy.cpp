// SIMPLE FORM until the leave-field effects of Magic/Trap cards are built: the card goes to its
// owner's Cemetery and the zone is emptied, with no leave-field effect and no End-Phase record.

#include "board/board_access.h"
#include "board/duel_screen.h"
#include "board/zones.h"
#include "duel/responses.h"

namespace vantor {

void DestroyMagicTrap(int side, int slot) {
    if (slot == kFieldCardSlot) {
        if (D().FieldCard.CardNo > 0) {
            const int card = D().FieldCard.CardNo;
            D().FieldCard.CardNo = 0;
            SendToCemetery(D().FieldCard.Owner == 1 ? 1 : 2, card);
            RefreshBoard(0, 1);
            ClearMagicTrapSlot(0, kFieldCardSlot);
        }
    } else if (IsSide(side) && slot >= 1 && slot <= 5) {
        const MagicTrapSlot& mt = MagicTrapAt(side, slot);
        if (mt.CardNumber > 0) {
            const int card = mt.CardNumber;
            const int owner = OwnerOf(side, mt.OwnedByController);
            SendToCemetery(owner, card);
            ClearMagicTrapSlot(side, slot);
        }
    }
    RefreshBoard(0, 1);
}

}  // namespace vantor
