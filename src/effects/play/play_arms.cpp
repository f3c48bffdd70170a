/*
 * Gives the play-effect handlers their shared steps: letting the opponent answer, taking a Life
 * Point cost, arming a code for a later click, asking card by card, and opening the discard and
 * Cemetery windows. A handler passes its PlayCall along, and a step reports back through its
 * return value or through call.used and call.refused. What must outlast the step, such as
 * ArmedCode, DiscardsLeft and the picker's side and mode, goes into the shared duel state.
 */
#include "effects/play/play_arms.h"

#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/screen/announce.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "state/sides.h"

namespace vantor::play_effects {

bool Answered(PlayCall& call, int kind, int summonKind) {
    CheckTrapResponse(kOpponent, kind, summonKind);
    return Duel().EffectNegated == 0;
}

bool PlayedCardGone(const PlayCall& call) {
    if (call.handIndex > 0) return WhereNow(call.held) == 0;
    return call.mtSlot > 0 && MagicTrapZoneNow(call.zoneCard) == 0;
}

bool PutPlayedCardOnField(const PlayCall& call) {
    const int at = WhereNow(call.held);
    if (at == 0) return false;
    PutMagicTrapOnField(at, 0, 0);
    return true;
}

bool AnsweredForcedDiscard(PlayCall& call, int code) {
    // Both calls run before their results are combined; joined in one && expression, a negated
    // play would skip the discard answer.
    const bool runs = Answered(call);
    const bool answered = DiscardResponses(kOpponent, code);
    return runs && !answered;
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
        // Declined, the play ends as a refused one: the card stays and nothing waits.
        call.used = false;
        call.refused = true;
        return false;
    }
    PayLifeCost(kPlayer, amount);
    return true;
}

void DiscardLoop(int count, bool offerDone) {
    DuelState& d = Duel();
    d.DiscardsLeft = count;
    // The body lowers neither count itself, so what the window runs must do it; with 3 asked and 2
    // cards in hand the loop ends at the empty hand with 1 left.
    while (d.DiscardsLeft > 0 && d.PlayerHandCount > 0) {
        DiscardForm& form = FormOf<DiscardForm>();
        form.Load();
        if (offerDone) form.cmdCancel.Visible = true;
        form.ShowModal();
    }
}

// With candidates at 2 and 4, the answers No, No, Yes show 2, 4 and 2 again and return 2. The
// silent first pass also calls ask, so ask must not prompt the player itself.
int QuestionWalk(int count, const std::function<std::optional<WalkQuestion>(int)>& ask) {
    bool any = false;
    for (int i = 1; i <= count && !any; ++i) any = ask(i).has_value();
    if (!any) return 0;
    for (;;) {
        for (int i = 1; i <= count; ++i) {
            const auto q = ask(i);
            if (q && AskYesNo(q->shown, q->text, "Confirmation")) return i;
        }
    }
}

int QuestionWalk(const PileRef& pile, const std::function<bool(int card)>& matches) {
    return QuestionWalk(pile.Count(), [&](int i) -> std::optional<WalkQuestion> {
        if (!matches(pile[i])) return std::nullopt;
        return WalkQuestion{pile[i]};
    });
}

HeldCard PileWalk(Side side, PileKind kind,
                  const std::function<std::optional<WalkQuestion>(int)>& ask) {
    HeldCard asked;
    const int chosen =
        QuestionWalk(PileOf(side, kind).Count(), [&](int i) -> std::optional<WalkQuestion> {
            auto q = ask(i);
            // Each candidate overwrites the last, and the walk returns right after a Yes, so asked
            // ends as the accepted card.
            if (q) asked = HoldCard({side, kind, i});
            return q;
        });
    return chosen > 0 ? asked : HeldCard{};
}

void DealDamage(int side, int amount) {
    InflictDamage(side, amount, {.kind = kLifeDamage, .source = kPlayer});
}

void EffectDraw(int side, int count) {
    DrawCards(side, count);
    TriggerSetCards(OtherSide(side), 94_fx, 0, SetOffer::First);
}

void Disarm() {
    Duel().PendingEffect.ArmedCode = 0;
}

int RandomPick(int n) {
    return game().rng.RandomInt(n);
}

void Refuse(PlayCall& call, const std::string& text, const std::string& title) {
    Announce(0, text, title);
    call.used = false;
    call.refused = true;
}

bool OwnCemeteryPickerHasChoice(int code, bool revive) {
    DuelState& d = Duel();
    const int armed = d.PendingEffect.ArmedCode, side = d.PickerSide, mode = d.PickerMode;
    // CemeteryFormHasChoice takes no arguments, so the code, side and mode are swapped into the
    // shared state for the one call and put back; a return in between would leave them changed.
    d.PendingEffect.ArmedCode = code;
    d.PickerSide = kPlayer;
    d.PickerMode = revive ? kPickerRevive : kPickerPlain;
    const bool any = CemeteryFormHasChoice();
    d.PendingEffect.ArmedCode = armed;
    d.PickerSide = side;
    d.PickerMode = mode;
    return any;
}

void ShowOwnCemeteryPicker(int code, bool revive) {
    DuelState& d = Duel();
    d.PickerSide = kPlayer;
    d.PickerMode = revive ? kPickerRevive : kPickerPlain;
    ShowPicker<ShowDiscardForm>(code);
    d.PickerMode = kPickerPlain;
}

}  // namespace vantor::play_effects
