// SIMPLE FORM until the duel-end checks are built: the Life Point test sets the result and
// says so; closing the duel board and the after-duel routine are not run from here yet.
#include "board/queries.h"
#include "duel/sides.h"
#include "duel/turn_flow.h"
#include "platform/ui.h"

namespace vantor {

using namespace sides;

namespace {

void Lose() {
    platform::ui().MsgBox("You have lost the duel!", platform::vbOKOnly, "End");
    D().DuelResult = 2;
    D().OppPhase = 0;
}

void Win() {
    platform::ui().MsgBox("You have won the duel!", platform::vbOKOnly, "End");
    D().OppPhase = 0;
    D().DuelResult = 1;
}

}  // namespace

void CheckDuelOver() {
    // A duel ends once: later losses in the same action must not end it again.
    if (D().DuelResult != 0) return;
    const int p = D().PlayerLP;
    const int o = D().OppLP;
    if (p > 0 || o > 0) {
        if (p <= 0 && !IsEffectOnField(1, 677, 3)) {
            Lose();
        } else if (o <= 0 && !IsEffectOnField(2, 677, 3)) {
            Win();
        }
        return;
    }
    if (p < o && !IsEffectOnField(1, 677, 3)) {
        Lose();
    } else if (o < p) {
        Win();
    } else if (p == o) {
        platform::ui().MsgBox("The duel is a draw!", platform::vbOKOnly, "End");
        D().DuelResult = 3;
    }
}

}  // namespace vantor
