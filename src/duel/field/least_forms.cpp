// The field-card actions, Reverse effects and duel event handlers that are not built yet,
// each in the least form the built callers rely on.
#include "board/board_access.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_tables.h"
#include "duel/summoning/summoning.h"
#include "platform/ui.h"

namespace vantor {

// LEAST FORM: in a Main Phase only a pending code with a row completes on the clicked monster;
// no attack, ignition effect, equipment follow-up or unhandled-code message.
void OwnMonsterClick(int slot) {
    DuelState& d = Duel();
    if (slot < 1 || slot > 5 || !Occupied(MonsterAt(kPlayer, slot))) return;
    const bool mainPhase = d.Phase == 3 || d.Phase == 5;
    if ((mainPhase || d.Play.InstantMagicPlaying == -1) && d.PendingEffect.ArmedCode > 0 &&
        CanTargetMonster(kPlayer, slot, d.ResponseEvent, kPlayer)) {
        const auto handler =
            field_actions::OwnTargetTable().For(kPlayer, d.PendingEffect.ArmedCode);
        field_actions::OwnMonsterClickCall call{.slot = slot};
        if (handler != nullptr) handler(call);
    }
    d.Play.InstantMagicPlaying = 0;
    RefreshBoard(0, 0);
}
// LEAST FORM: only a pending code with a row completes on the clicked monster; no attack
// target, response window or equipment follow-up.
void OppMonsterClick(int slot) {
    DuelState& d = Duel();
    if (slot < 1 || slot > 5 || !Occupied(MonsterAt(kOpponent, slot))) return;
    if (d.PendingEffect.ArmedCode <= 0 ||
        !CanTargetMonster(kOpponent, slot, d.ResponseEvent, kPlayer)) {
        return;
    }
    const auto handler = field_actions::OppTargetTable().For(kPlayer, d.PendingEffect.ArmedCode);
    field_actions::OppMonsterClickCall call{.slot = slot};
    if (handler != nullptr) handler(call);
}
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

// LEAST FORM: the coin is tossed honestly and announced; no toss is taken again.
int FlipCoin(int side) {
    game().rng.Randomize();
    const bool heads = game().rng.RandomInt(100) <= 50;
    Announce(0, heads ? "The coin toss is heads!" : "The coin toss is tails!", "Coin Flip");
    return heads ? 1 : 0;
}

// LEAST FORM: no monster or card answers a targeting; it is never negated.
bool TargetedResponses(int side, int slot) {
    return false;
}

}  // namespace vantor
