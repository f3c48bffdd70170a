/*
 * Runs the test and effect of a pending code on one picked card, either for real or as a probe.
 * RunPickArm finds the arm; the arm calls Holds for its test, then ProbeEnds, and only then moves
 * anything. AnyPasses relies on that order to try a whole pile without changing it.
 */
#include "effects/play/pick_arms.h"

#include "board/piles.h"
#include "board/screen/announce.h"
#include "duel/decisions.h"
#include "duel/summoning/summoning.h"
#include "effects/texts/display_form.h"
#include "state/game.h"

namespace vantor::play_effects {

bool Holds(PickCall& call, bool ok, const char* refusal) {
    if (ok) return true;
    if (!call.probe && refusal != nullptr) Announce(0, refusal, "Can't");
    return false;
}

bool ProbeEnds(PickCall& call) {
    // Set before the return, since `passes` is how AnyPasses learns the result.
    call.passes = true;
    return call.probe;
}

void RunPickArm(const FxTable<PickHandler>& table, PickCall& call, PickHandler fallback) {
    // The player's column is used even when call.side is the opponent: the player is the one
    // picking.
    const PickHandler arm = table.For(kPlayer, call.code);
    if (arm != nullptr) {
        if (call.card <= 0) return;
        arm(call);
    } else if (fallback != nullptr) {
        fallback(call);
    } else {
        call.passes = false;
    }
}

bool AnyPasses(const FxTable<PickHandler>& table, int code, int side, const int* cards, int count,
               PickHandler fallback) {
    // `cards` points at element 0, but the pile begins at element 1. A count of 0 skips the loop
    // and gives false.
    for (int i = 1; i <= count; ++i) {
        PickCall call{code, side, i, cards[i], true, false};
        RunPickArm(table, call, fallback);
        if (call.passes) return true;
    }
    return false;
}

int PageBack(int position, int count) {
    return position < 2 ? count : position - 1;
}

int PageOn(int position, int count) {
    return position >= count ? 1 : position + 1;
}

int CardAtPosition(const int* cards, int count, int position) {
    return position >= 1 && position <= count ? cards[position] : 0;
}

void OpenCardViewer(int card) {
    DuelState& d = Duel();
    d.MenuSide = 0;
    ShowCardWindow(card);
    d.DisplayCard = 0;
}

bool IsMonsterCard(int card) {
    return card > 0 && Card(card).Class == kClassMonster;
}

void SummonChosen(int card, int summonKind, std::optional<InPile> from) {
    // The copy picked, held across the question: gone meanwhile, no other copy comes.
    const HeldCard picked = from ? HoldCopy(card, *from) : HeldCard{};
    // Asked only after the copy is held, because the pile may change while the question is open.
    const int position = ChooseDefenseMode(kPlayer, 0);
    if (from) {
        PlaceFrom(kPlayer, picked, {.position = position, .summonKind = summonKind});
    } else {
        PlaceMonster(kPlayer, card, {.position = position, .summonKind = summonKind});
    }
}

}  // namespace vantor::play_effects
