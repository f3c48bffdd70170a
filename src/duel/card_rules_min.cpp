// SIMPLE FORM until the play rules are built: the locks that keep a face-up card from use.
#include "board/board_access.h"
#include "board/queries.h"
#include "board/zones.h"
#include "duel/card_rules.h"

namespace vantor {

bool CanUseFaceUpCard(int side, int mtSlot) {
    if (!IsSide(side) || mtSlot < 1 || mtSlot > 5) return false;
    const MagicTrapSlot& mt = MagicTrapAt(side, mtSlot);
    if (!FaceUp(mt)) return false;
    if (Card(mt.CardNumber).Class == kClassTrap) {
        if ((side == 1 ? D().PlayerTrapLock : D().OppTrapLock) == -1) return false;
        return !IsEffectOnField(3, 62, 1);
    }
    return !IsEffectOnField(3, 162, 2);
}

}  // namespace vantor
