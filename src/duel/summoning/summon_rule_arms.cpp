// The conventions every summon rule follows, in one place.
#include "duel/summoning/summon_rule_arms.h"

#include "board/board_access.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "cards/effect_codes.h"
#include "duel/decisions.h"
#include "duel/responses/responses.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "platform/ui.h"

namespace vantor::summoning {

// Supplies the shared steps that the summon rules are built from: lock tests, refusals, questions,
// zone choices, ways out of the hand and placements. A rule's outcome travels in the
// SummonRuleCall it is given, where Refuse sets both done and refused. The summoned card is found
// through Duel().Summoning.WaitingSummon rather than a remembered hand position, and the helpers
// that move it out of the hand do nothing when that lookup gives 0. Selections and the Cemetery
// window are tied to their rule by the code written to PendingEffect.ArmedCode.
bool LockedSilently() {
    TriggerSetCards(kOpponent, 168_fx, 0, SetOffer::First);
    return Locked168();
}

bool Locked168() {
    return IsEffectOnField(kBothSides, 168_fx, kZoneMagicTraps);
}

void Refuse(SummonRuleCall& c, const std::string& text) {
    Announce(0, text, "Can't");
    c.done = true;
    c.refused = true;
}

bool FiveOwnMonsters() {
    return CountMonsters(kPlayer) >= 5;
}

void RefuseFiveMonsters(SummonRuleCall& c) {
    Refuse(c, "You already have five monsters on the Field.");
}

bool AskShown(const SummonRuleCall& c, const std::string& text) {
    return AskYesNo(c.card, text);
}

bool AskUnshown(const std::string& text) {
    return AskYesNo(0, text);
}

bool AskDefaultNo(const std::string& text) {
    return AskYesNo(0, text, "Confirmation", platform::vbDefaultButton2);
}

int AskedPosition() {
    return ChooseDefenseMode(kPlayer, 0);
}

void ArmSelection(int code, int remaining, const std::string& text, const std::string& title) {
    DuelState& d = Duel();
    // The list is counted from 1. Zones chosen for an earlier selection are wiped before the new
    // code is armed, so they can't count towards this one.
    for (int i = 1; i <= 5; ++i) d.Summoning.SelectionList[i] = 0;
    d.Summoning.SelectionRemaining = remaining;
    Announce(0, text, title);
    d.PendingEffect.ArmedCode = code;
}

namespace {

// The summoned card's hand position now, found by the identity the summon held it by from its
// start: an answer that moved the hand moves its position, and a copy of it in the hand is
// another card, never taken in its place. 0 once it has left the hand.
int HandPositionOf(int card) {
    const HeldCard& held = Duel().Summoning.WaitingSummon;
    return held.card == card ? WhereNow(held) : 0;
}

}  // namespace

bool TakeOutOfHand(int card) {
    DuelState& d = Duel();
    const int position = HandPositionOf(card);
    if (position == 0) return false;
    // The slot is emptied before CompactHand so that there is a gap to close. With three cards in
    // hand and the second one summoned, slot 2 becomes 0, the third card moves up and the count
    // goes from 3 to 2.
    HandPile(kPlayer).Release(position);
    d.PlayerHand[position] = 0;
    CompactHand(kPlayer);
    --d.PlayerHandCount;
    return true;
}

bool RemoveSummonedCard(int card) {
    const int position = HandPositionOf(card);
    return position > 0 && TakeOutNow(HoldCopy(card, {kPlayer, PileKind::Hand, position}));
}

bool DiscardSummonedCard(int card) {
    const int position = HandPositionOf(card);
    return position > 0 &&
           MoveCard(card, {kPlayer, PileKind::Hand, position}, {kPlayer, Landing::Cemetery});
}

bool PlaceByRule(int card, int position, int kind, int side, int owner) {
    // Tested before PlaceMonster, so a false result means the field was not touched.
    if (FindFreeMonsterSlot(side) == 0) return false;
    PlaceMonster(side, card, {.position = position, .owner = owner, .summonKind = kind});
    return true;
}

bool PlaceFromHand(int card, int position, int kind, int side, int owner) {
    const int at = HandPositionOf(card);
    return at > 0 && PlaceFrom(side, card, {kPlayer, PileKind::Hand, at},
                               {.position = position, .owner = owner, .summonKind = kind});
}

void PlaceOutOfHand(int card, int position, int kind) {
    // The card is already out of the hand here, so each failure needs another destination: first
    // the field, then back to the hand, and the Cemetery if the hand doesn't take it.
    if (PlaceByRule(card, position, kind)) return;
    if (!HandPile(kPlayer).Append(card)) SendToCemetery(kPlayer, card);
}

// The card leaves the hand before it is placed, as a summon from the hand always does.
void PlaceAndLeaveHand(const SummonRuleCall& c, int position, int kind, LeaveBy leave) {
    // A full field has to be noticed while the card is still in the hand, because the result of
    // PlaceByRule below is not looked at.
    if (FindFreeMonsterSlot(kPlayer) == 0) return;
    const bool left =
        leave == LeaveBy::TakeOut ? TakeOutOfHand(c.card) : RemoveSummonedCard(c.card);
    if (left) PlaceByRule(c.card, position, kind);
}

int ChooseOwnZone(const std::function<bool(const MonsterSlot&)>& fits,
                  const std::string& question) {
    // Occupied is tested before fits, so a caller's condition never sees an empty slot. Callers
    // take 0 as no choice made.
    return OfferUntilAccepted({
        .candidate =
            [&](int z) { return Occupied(MonsterAt(kPlayer, z)) && fits(MonsterAt(kPlayer, z)); },
        .shown = [](int z) { return MonsterAt(kPlayer, z).CardNumber; },
        .question = [&](int) { return question; },
    });
}

int ChooseOppZone(const std::function<bool(int zone)>& fits, const std::string& question) {
    return OfferUntilAccepted({
        .candidate = [&](int z) { return Occupied(MonsterAt(kOpponent, z)) && fits(z); },
        .shown =
            [](int z) {
                const MonsterSlot& m = MonsterAt(kOpponent, z);
                // A face-down monster is offered as -1, so its card number isn't given away by the
                // question.
                return m.FaceDown != 0 ? -1 : m.CardNumber;
            },
        .question = [&](int) { return question; },
    });
}

int CountOwnZones(const std::function<bool(const MonsterSlot&)>& fits) {
    int n = 0;
    for (int z = 1; z <= 5; ++z)
        if (Occupied(MonsterAt(kPlayer, z)) && fits(MonsterAt(kPlayer, z))) ++n;
    return n;
}

void OpenOwnCemeteryWindow(int code) {
    DuelState& d = Duel();
    d.PendingEffect.ArmedCode = code;
    d.PickerSide = kPlayer;
    ShowCemeteryPicker();
    // Cleared only while it is still this code: another one armed during the window must survive.
    if (d.PendingEffect.ArmedCode == code) d.PendingEffect.ArmedCode = 0;
}

}  // namespace vantor::summoning
