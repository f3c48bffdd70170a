// A monster's Reverse effect when it is turned face-up, for both sides and every road that turns
// a monster up: the card's values, its announcement, the other side's answers, the card that
// stops Reverse effects, and then the side's arm of the effect code.
#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "duel/arm_words.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_tables.h"
#include "duel/responses/responses.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace {

using field_actions::ReverseCall;

// The card that stops every Reverse effect while it is face-up.
constexpr int kStopsReverseEffects = 346_fx;

// Step 1: the card meant (a zone number names the card in that zone of the side) and the values
// the arms use, read from the card table once before anything is shown.
void Step1ReadCard(ReverseCall& c) {
    if (c.card >= 1 && c.card <= 5 && IsSide(c.side)) c.card = MonsterAt(c.side, c.card).CardNumber;
    const CardRecord& r = CardOrEmpty(c.card);
    c.name = r.Name;
    c.param1 = r.Param1;
    c.param2 = r.Param2;
    c.textParam1 = r.TextParam1;
    c.textParam2 = r.TextParam2;
}

// Step 2: outside the player's Battle Phase a Reverse card is announced (the player's own only)
// and the other side may answer it. True when an answer negated it.
bool Step2OtherSideAnswers(const ReverseCall& c) {
    if (Duel().Phase == Phase::Battle || !IsSide(c.side) || c.card <= 0) return false;
    if (!IsReverseEffectCard(c.card)) return false;
    const int other = OtherSide(c.side);
    if (c.side == kPlayer)
        Announce(c.card, "This card's effect is about to be activated.", "Effect");
    if (DiscardResponses(other, c.effectCode)) return true;
    Duel().EffectNegated = 0;
    CheckTrapResponse(other, kRespondToMonster, kNoSummon);
    return Duel().EffectNegated == 1;
}

// Step 3: a negated effect takes its monster with it. A monster that already left its zone (the
// battle that turned it up destroyed it) is not looked for elsewhere.
void Step3Negated(const ReverseCall& c) {
    Duel().PendingEffect.ArmedCode = 0;
    Announce(c.card, "This card's effect is negated and it's destroyed.", "Effect");
    if (OwnMonster(c) != nullptr) DestroyMonster(c.side, c.slot);
}

// Step 4: the other side's last chance to turn up its card that stops Reverse effects; the codes
// that act even then; and the stop itself. True when the arm may run.
bool Step4StopCheck(ReverseCall& c) {
    TriggerSetCards(OtherSide(c.side), kStopsReverseEffects, 0, SetOffer::First);
    if (const auto ahead = field_actions::ReverseAheadTable().For(c.side, c.effectCode)) {
        ahead(c);
    }
    FindEffectOnField(kBothSides, kStopsReverseEffects, kZoneBoth);
    if (Duel().FoundEffect != 0) return false;
    if (c.side == kOpponent) RefreshBoard();
    return true;
}

// Step 5: the side's arm of the effect code; a code without one does nothing.
void Step5Arm(ReverseCall& c) {
    if (const auto arm = field_actions::ReverseTable().For(c.side, c.effectCode)) arm(c);
}

}  // namespace

void ReverseEffects(int side, int card, int effectCode, int attackerSlot, int slot, int card2) {
    ReverseCall c;
    c.side = side;
    c.card = card;
    c.effectCode = effectCode;
    c.attackerSlot = attackerSlot;
    c.slot = slot;
    Step1ReadCard(c);
    if (!IsSide(side)) return;
    // The monster turned up is held by its identity across the answers.
    if (slot >= 1 && slot <= 5 && c.card > 0 && MonsterAt(side, slot).CardNumber == c.card)
        c.id = MonsterIdAt(side, slot);
    if (Step2OtherSideAnswers(c)) {
        Step3Negated(c);
        return;
    }
    if (!Step4StopCheck(c)) return;
    Step5Arm(c);
}

}  // namespace vantor
