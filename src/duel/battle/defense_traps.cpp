// The defender's answers to an attack: its lasting card first, then each Set card zone by zone
// against its side's list of codes, then the hand card against a direct attack. What each card
// needs and does is its row of DefenseTrapTable(); the shared steps are here.
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/battle/battle.h"
#include "duel/battle/battle_tables.h"
#include "duel/battle/defense_trap_frame.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace battle {

// The class comes from the card table through the slot's card number, while side and zone come
// from the call, so c.zone must still name the card's own zone.
bool MayActivate(const DefenseTrapCall& c) {
    return CanActivateCard(c.side, Card(AnswerCard(c).CardNumber).Class, c.zone);
}

// Returns whether the activation goes ahead. Only the player is asked and can refuse; the
// computer's card is announced and the result is true. offer.turnUp and offer.title have no effect
// on the player's branch, so a player's card is not turned up here.
bool Propose(const DefenseTrapCall& c, const Offer& offer) {
    MagicTrapSlot& mt = AnswerCard(c);
    const int card = mt.CardNumber;
    if (IsPlayers(c)) {
        const std::string text =
            offer.question == Question::Set
                ? "You have a Set [" + Card(card).Name + "].  Would you like to activate it now?"
                : "Would you like to activate this card?";
        return AskYesNo(card, text, "Confirmation");
    }
    if (offer.turnUp) {
        mt.FaceDown = 0;
        RefreshBoard(Redraw::MagicTrapZones);
    }
    Announce(card,
             offer.announcement == Announcement::Named
                 ? "Your opponent activates a " + Card(card).Name + "!"
                 : "Your opponent activates this card!",
             offer.title);
    return true;
}

// Opens the other side's response window and reads EffectNegated afterwards. On false the card has
// already been destroyed and the zones redrawn, so the caller has neither to resolve the effect
// nor to use the card up.
bool Unanswered(const DefenseTrapCall& c, int kind) {
    CheckTrapResponse(OtherSide(c.side), kind, 0);
    if (Duel().EffectNegated == 0) return true;
    DestroyHeldMagicTrap(c.card);
    RefreshBoard(Redraw::MagicTrapZones);
    return false;
}

void UseUp(const DefenseTrapCall& c, bool redraw) {
    DestroyHeldMagicTrap(c.card);
    if (redraw) RefreshBoard(Redraw::MagicTrapZones);
}

bool KeepFaceUp(const DefenseTrapCall& c) {
    return TurnHeldFaceUp(c.card);
}

// Binds the card to the target only when it could be turned face up; otherwise no bond is made.
void KeepBound(const DefenseTrapCall& c, int target) {
    if (KeepFaceUp(c)) BindTo(AnswerCard(c), c.side, target);
}

// Clearing the flag makes Live() false, so later guarded tests are passed over and the hand pass
// ends.
void StopAttack() {
    Duel().Battle.AttackInProgress = 0;
}

void BeginActing(const DefenseTrapCall& c) {
    Duel().ActingSide = c.side;
}

// Hands the turn to act back to the attacking side, not to whichever side was noted before
// BeginActing.
void EndActing(const DefenseTrapCall& c) {
    Duel().ActingSide = c.attackingSide;
}

// Returns the chosen zone, 1 to 5, or 0 when no zone fits. Candidates are tested afresh on each
// round of questions.
int ChooseZone(int side, bool (*fits)(const DefenseTrapCall&, int), const DefenseTrapCall& c,
               const std::string& text, const std::string& title) {
    // A player who has a candidate cannot decline: the paging starts again at zone 1. With no
    // candidate left there is nothing to page through.
    for (;;) {
        bool any = false;
        for (int zone = 1; zone <= 5; ++zone) {
            if (!fits(c, zone)) continue;
            any = true;
            const MonsterSlot& m = MonsterAt(side, zone);
            // -1 stands in for the card number of the computer's face-down monster, so the
            // question does not reveal it.
            const int shown = side != kPlayer && m.FaceDown == 1 ? -1 : m.CardNumber;
            if (AskYesNo(shown, text, title)) return zone;
        }
        if (!any) return 0;
    }
}

void DiscardHandCard(const HeldCard& held) {
    MoveCard(held, {held.side, Landing::Cemetery});
}

}  // namespace battle

namespace {

using battle::DefenseTrapCall;
using battle::DefenseTrapTest;

bool Live() {
    return Duel().Battle.AttackInProgress == 1;
}

// Runs the handler of the zone's card when its code is one this pass tests. True when the
// computer's answer ended its scan.
bool OfferZone(DefenseTrapCall& c, const std::vector<DefenseTrapTest>& order) {
    const MagicTrapSlot& mt = MagicTrapAt(c.side, c.zone);
    if (!Occupied(mt)) return false;
    for (const DefenseTrapTest& test : order) {
        if (test.code != mt.EffectCode) continue;
        // The first entry with the card's code decides: when it is guarded and the attack has
        // stopped, later entries for the same code are not tried.
        if (test.guarded && !Live()) return false;
        const auto handler = battle::DefenseTrapTable().For(c.side, test.code);
        if (handler == nullptr) return false;
        c.card = HoldMagicTrap(c.side, c.zone);
        handler(c);
        return c.endsPass;
    }
    return false;
}

// 1. The lasting card, whoever attacks.
void Step1Lasting(DefenseTrapCall& c) {
    const auto handler = battle::DefenseTrapTable().For(c.side, battle::kLastingAnswerCode);
    if (handler == nullptr) return;
    // Each matching card is run, with no test of Live() or endsPass between them.
    for (int zone = 1; zone <= 5; ++zone) {
        const MagicTrapSlot& mt = MagicTrapAt(c.side, zone);
        if (!Occupied(mt) || mt.EffectCode != battle::kLastingAnswerCode) continue;
        c.zone = zone;
        c.card = HoldMagicTrap(c.side, zone);
        handler(c);
    }
}

// 2. The Set cards, zone by zone in the side's order of codes.
void Step2Zones(DefenseTrapCall& c, const std::vector<DefenseTrapTest>& order) {
    for (int zone = 1; zone <= 5; ++zone) {
        c.zone = zone;
        // The call is shared by all zones, so an earlier handler's flag must not carry over. A
        // true result ends this scan only; the hand pass still follows.
        c.endsPass = false;
        if (OfferZone(c, order)) return;
    }
}

// 3. The hand card, over the positions counted when the pass begins.
void Step3Hand(DefenseTrapCall& c) {
    const auto handler = battle::DefenseTrapTable().For(c.side, battle::kHandAnswerCode);
    if (handler == nullptr) return;
    const int count = HandCount(c.side);
    for (int position = 1; position <= count; ++position) {
        // Tested again at each position because a handler may have stopped the attack or changed
        // its target. DirectAttack is -1 for a direct attack.
        if (!Live() || Duel().Battle.DirectAttack != -1) return;
        // The hand can shrink during the pass: with 5 cards counted and one spent, position 5
        // exceeds the 4 left and the loop ends before reading it.
        if (position > HandCount(c.side)) return;
        const int card = HandPile(c.side)[position];
        if (card <= 0 || Card(card).EffectCode != battle::kHandAnswerCode) continue;
        // Here zone holds a hand position, not a field zone, and the held card is cleared because
        // no Magic or Trap slot is involved.
        c.zone = position;
        c.card = {};
        handler(c);
    }
}

void DefenseTraps(int side, const HeldMonster& attacker, HeldMonster& target, int attackingSide,
                  int attackerSlot, const std::vector<DefenseTrapTest>& order) {
    // Slot 0 is let through for both fighters; a target slot of 0 means no monster is attacked.
    if (attackerSlot < 0 || attackerSlot > 5 || target.slot < 0 || target.slot > 5) return;
    DefenseTrapCall c{.side = side,
                      .attackingSide = attackingSide,
                      .attackerSlot = attackerSlot,
                      .attacker = attacker,
                      .target = target};
    Step1Lasting(c);
    // When a side's own monster attacks, that side's lasting card is still run, but its Set cards
    // and hand are not.
    if (attackingSide == OtherSide(side)) {
        Step2Zones(c, order);
        Step3Hand(c);
    }
}

// Form for callers that know only slots: targetSlot is read as the first target and overwritten
// with the slot held after the answers.
void DefenseTraps(int side, int attackingSide, int attackerSlot, int& targetSlot,
                  const std::vector<DefenseTrapTest>& order) {
    HeldMonster target = HoldMonster(side, targetSlot);
    // An empty target zone still keeps its slot number, so the write-back returns the caller's
    // value unless an answer changes it.
    if (target.card == 0) target = {side, targetSlot, 0, 0};
    DefenseTraps(side, HoldMonster(attackingSide, attackerSlot), target, attackingSide,
                 attackerSlot, order);
    targetSlot = target.slot;
}

}  // namespace

void OppDefenseTraps(const HeldMonster& attacker, HeldMonster& target) {
    DefenseTraps(kOpponent, attacker, target, attacker.side, attacker.slot,
                 battle::OppDefenseTrapOrder());
}

// The caller's target may be a different monster on return, so compare its id before and after, as
// the computer's attack does, and refresh what was noted about it.
void PlayerDefenseTraps(const HeldMonster& attacker, HeldMonster& target) {
    DefenseTraps(kPlayer, attacker, target, attacker.side, attacker.slot,
                 battle::PlayerDefenseTrapOrder());
}

void OppDefenseTraps(int attackingSide, int attackerSlot, int& targetSlot) {
    DefenseTraps(kOpponent, attackingSide, attackerSlot, targetSlot, battle::OppDefenseTrapOrder());
}

void PlayerDefenseTraps(int attackingSide, int attackerSlot, int& targetSlot) {
    DefenseTraps(kPlayer, attackingSide, attackerSlot, targetSlot,
                 battle::PlayerDefenseTrapOrder());
}

}  // namespace vantor
