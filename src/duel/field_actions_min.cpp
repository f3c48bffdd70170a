// Least forms of the event handlers the Standby and end-of-turn steps call: no summon offers,
// no Reverse effects and no Cemetery-leave triggers yet; the die is rolled honestly.
#include "duel/field_actions_min.h"

#include "app/game.h"
#include "platform/ui.h"

namespace vantor {

void OfferSummonFromHandOrDeck(int side, int effectCode, int flag) {}

void ReverseEffects(int side, int card, int effectCode, int unused, int slot, int card2) {}

int RollDie(int side, int faces) {
    game().rng.Randomize();
    const int n = game().rng.RandomInt(faces);
    platform::ui().MsgBox("The roll is a " + std::to_string(n) + "!", platform::vbOKOnly,
                          "Die Roll");
    return n;
}

void CemeteryLeaveTriggers(int side, int effectCode) {}

}  // namespace vantor
