// The services of responses, destruction and returns that are not built yet, each in the
// least form the built callers rely on.
#include "board/board_access.h"
#include "board/piles.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/responses/responses.h"

namespace vantor {

// LEAST FORM: the computer never answers inside the response window.
void ComputerAnswers(int kind, int summonKind, bool& followUps) {}

// LEAST FORM: no Set card is offered.
void TriggerSetCards(int side, int effectCode, int value, int situation) {}

// LEAST FORM: a destroyed monster sets off nothing and no other card reacts.
void LeaveFieldEffects(int side, const DestroyedMonster& gone) {}

// LEAST FORM: no leave-field effect and no End-Phase record; the card goes to its owner's
// Cemetery and the zone is emptied.
void DestroyMagicTrap(int side, int slot) {
    if (slot == kFieldCardSlot) {
        if (Duel().FieldCard.CardNo > 0) {
            const int card = Duel().FieldCard.CardNo;
            Duel().FieldCard.CardNo = 0;
            SendToCemetery(Duel().FieldCard.Owner == 1 ? 1 : 2, card);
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
