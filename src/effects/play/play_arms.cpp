#include "effects/play/play_arms.h"

#include "board/piles.h"
#include "board/screen/announce.h"
#include "duel/responses/responses.h"
#include "effects/play/pick_windows.h"

namespace vantor::play_effects {

bool Answered(PlayCall& call, int kind) {
    CheckTrapResponse(kOpponent, kind, 0);
    return Duel().EffectNegated == 0;
}

void ArmTarget(PlayCall& call, int code, const std::string& text, const std::string& title) {
    call.used = false;
    Duel().PendingEffect.ArmedCode = code;
    Announce(0, text, title);
}

std::string PayQuestion(int amount) {
    return "You must pay " + std::to_string(amount) +
           " Life Points in order to play this card.  Would you like to?";
}

bool PayLifePoints(PlayCall& call, int amount, const std::string& question) {
    if (!AskYesNo(0, question, "Confirmation")) {
        call.used = false;
        return false;
    }
    PayLifeCost(kPlayer, amount);
    return true;
}

void DiscardLoop(int count, bool offerDone) {
    DuelState& d = Duel();
    d.DiscardsLeft = count;
    while (d.DiscardsLeft > 0 && d.PlayerHandCount > 0 && !DuelIsOver()) {
        DiscardForm& form = FormOf<DiscardForm>();
        form.Load();
        if (offerDone) form.cmdCancel.Visible = true;
        form.ShowModal();
    }
}

int RandomPick(int n) {
    return game().rng.RandomInt(n);
}

void Refuse(PlayCall& call, const std::string& text, const std::string& title) {
    Announce(0, text, title);
    call.used = false;
}

}  // namespace vantor::play_effects
