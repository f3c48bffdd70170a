// The field-card actions, Reverse effects and duel event handlers that are not built yet,
// each in the least form the built callers rely on.
#include "board/board_access.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "platform/ui.h"

namespace vantor {

// LEAST FORM: a click on a field card does nothing.
void OwnMonsterClick(int slot) {}
// LEAST FORM: a click on a field card does nothing.
void OppMonsterClick(int slot) {}
// LEAST FORM: a click on a field card does nothing.
void OwnMagicTrapClick(int slot) {}
// LEAST FORM: a click on a field card does nothing.
void OppMagicTrapClick(int slot) {}

// LEAST FORM: no Reverse effect runs.
void ReverseEffects(int side, int card, int effectCode, int unused, int slot, int card2) {}

// LEAST FORM: the die is rolled honestly and announced; no re-roll is offered.
int RollDie(int side, int faces) {
    game().rng.Randomize();
    const int n = game().rng.RandomInt(faces);
    Announce(0, "The roll is a " + std::to_string(n) + "!", "Die Roll");
    return n;
}

}  // namespace vantor
