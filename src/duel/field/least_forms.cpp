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

// LEAST FORM: a card leaving the Cemetery sets off nothing.
void CemeteryLeaveTriggers(int side, int effectCode) {}

// LEAST FORM: only the five monsters that collect Magic Counters, without the other hooks.
void AddMagicCounters(int side, int cardClass) {
    if (cardClass != kClassMagic) return;
    for (int z = 1; z <= 5; ++z) {
        for (int s = 1; s <= 2; ++s) {
            MonsterSlot& m = MonsterAt(s, z);
            const int c = m.EffectCode;
            if (!FaceUp(m) ||
                (c != 506_fx && c != 513_fx && c != 568_fx && c != 569_fx && c != 963_fx))
                continue;
            if (m.MagicCounters >= m.MagicCounterCapacity) continue;
            ++m.MagicCounters;
            Announce(m.CardNumber, "A Magic Counter is placed on this card!", "Effect");
        }
    }
}

// LEAST FORM: no Cemetery effect is offered when a Main Phase begins.
void StandbyCemeteryEffects(int side) {}

// LEAST FORM: no Set Trap card becomes a monster.
void TrapMonsterChecks(int side) {}

}  // namespace vantor
