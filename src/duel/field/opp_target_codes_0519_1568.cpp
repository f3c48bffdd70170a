// Pending effects completed on the clicked opponent's monster: codes 519-1568.
#include <cmath>
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/field/click_frame.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_tables.h"
#include "duel/field/opp_target_arms.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/monster/monster_effects.h"
#include "effects/play/play_effects.h"
#include "platform/ui.h"

namespace vantor::field_actions {

namespace {

MonsterSlot& Target(const OppMonsterClickCall& c) {
    return MonsterAt(kOpponent, c.slot);
}

// The refusal of a target the row does not take; the code stays armed.
bool Refused(bool fits, const char* text, const char* title = "Can't") {
    if (!fits) Announce(0, text, title);
    return !fits;
}

void SetFaceDown(OppMonsterClickCall& c) {
    Target(c).FaceDown = 1;
    SetMonsterPosition(kOpponent, c.slot, kDefencePosition, Changed::Forced);
    RefreshBoard();
    CompletePendingEffect(false);
}

// The face-down monster turns up and its Reverse effect runs for the opponent.
void FlipWithEffect(OppMonsterClickCall& c) {
    MonsterSlot& m = Target(c);
    if (Refused(m.FaceDown != 0, "That is not a legal target.")) return;
    m.FaceDown = 0;
    ReverseEffects(kOpponent, m.CardNumber, m.EffectCode, 0, c.slot, m.CardNumber);
    RefreshBoard();
    CompletePendingEffect(false);
}

// The monster is destroyed and the opponent gains the played card's Life Points. A face-down
// monster cancels the effect; the player is told why the card did nothing.
void DestroyForOpponentsGain(OppMonsterClickCall& c) {
    DuelState& d = Duel();
    if (!FaceUp(Target(c))) {
        Announce(0, "That target is invalid.", "Can't");
        d.PendingEffect.ArmedCode = 0;
        return;
    }
    DestroyMonster(kOpponent, c.slot);
    // The card played from its zone is known by its hold: one an answer took away in its window
    // still gives its gain, has nothing left to remove, and leaves nothing armed.
    const int played =
        d.PlaySource != 1 && d.PlayedZoneCard.card != 0 ? d.PlayedZoneCard.card : PlayedCard();
    const int gain = played > 0 ? Card(played).Param1 : 0;
    if (d.PlaySource == 1) {
        CompletePendingEffect();
    } else if (played > 0) {
        if (const int zone = PlayedZoneNow(); zone > 0)
            MoveFromZone({kPlayer, ZoneKind::MagicTrap, zone}, {kPlayer, Landing::Cemetery});
        d.PendingEffect.ArmedCode = 0;
    }
    GainLifePoints(kOpponent, gain);
}

void EffectDestroysForgettingSource(OppMonsterClickCall& c) {
    EffectDestroys(c);
    Duel().PendingEffect.SourceSlot = 0;
}

void EffectRemovesFaceUp(OppMonsterClickCall& c) {
    if (Refused(FaceUp(Target(c)), "That target is not valid.")) return;
    EffectRemoves(c);
}

void HalveBaseAttack(OppMonsterClickCall& c) {
    MonsterSlot& m = Target(c);
    if (Refused(FaceUp(m), "That target is illegal.")) return;
    m.TurnAttackBonus -= HalfToEven(m.BaseAttack);
    CompletePendingEffect(false);
    RefreshBoard();
}

void DestroyDefender(OppMonsterClickCall& c) {
    if (Refused(Target(c).Position == 1, "That target is illegal.")) return;
    DestroyKept(c);
}

void SourceEffectThenClear(OppMonsterClickCall& c) {
    SourceEffectOnTarget(c);
    Duel().PendingEffect.ArmedCode = 0;
}

void DestroyThenBurn(OppMonsterClickCall& c) {
    const int damage = Target(c).CurrentAttack;
    DestroyMonster(kOpponent, c.slot);
    InflictDamage(kOpponent, damage, {.source = kPlayer});
    CompletePendingEffect(false);
}

// Half the attack as damage, and the player's next Battle Phase is given up for it.
void HalfBurnSkippingBattle(OppMonsterClickCall& c) {
    const MonsterSlot& m = Target(c);
    if (Refused(FaceUp(m), "That target is illegal.")) return;
    InflictDamage(kOpponent, HalfToEven(m.CurrentAttack), {.source = kPlayer});
    Duel().PlayerBattleSkips = 1;
    CompletePendingEffect(false);
}

void ReturnToHand(OppMonsterClickCall& c) {
    ReturnMonsterToHand(kOpponent, c.slot);
    CompletePendingEffect();
}

// Magic Counters pay for the destruction, one per Param1 of the monster's attack.
void CountersDestroy(OppMonsterClickCall& c) {
    const MonsterSlot& m = Target(c);
    if (Refused(FaceUp(m), "That Monster is illegal.")) return;
    // The counters are the source's own: once it has left, there are none to pay with.
    const bool stands = PendingSourceStands();
    const int per = PendingKnown().param1;
    // To the nearest whole counter, a tie going to the even one (exact: a tie is k + 0.5).
    const int counters =
        per > 0 ? static_cast<int>(std::nearbyint(static_cast<double>(m.CurrentAttack) / per)) : 0;
    if (!stands || PendingSource().MagicCounters < counters) {
        Announce(0, "You don't have enough Magic counters.", "Can't", platform::vbOKCancel);
        MarkSource({});
        return;
    }
    PendingSource().MagicCounters -= counters;
    DestroyMonster(kOpponent, c.slot);
    MarkSource({});
}

// Every click switches the monster's position; the code stays until cancelled.
void SwitchPosition(OppMonsterClickCall& c) {
    MonsterSlot& m = Target(c);
    if (Refused(FaceUp(m), "That target is illegal.")) return;
    m.Position = m.Position == 1 ? 0 : 1;
    RefreshBoard();
}

void EffectRemovesUsed(OppMonsterClickCall& c) {
    RemoveMonsterFromGame(kOpponent, c.slot);
    MarkSource({.used = true});
}

void ResolveOnAttacker(OppMonsterClickCall& c) {
    DuelState& d = Duel();
    if (Target(c).Position != 0) {
        Announce(0, "You can't choose that card.", "Can't");
        d.PendingEffect.ArmedCode = 0;
        return;
    }
    // The source as it last stood: once it has left, its card still names the effect, and the
    // monster brought into its zone is not it.
    const KnownMonster& source = PendingKnown();
    ResolveMonsterEffect(kPlayer, source.card,
                         {.targetSide = kOpponent,
                          .sourceSlot = d.PendingEffect.SourceSlot,
                          .choice1 = c.slot,
                          .choice2 = 0,
                          .known = source});
}

// Only a monster at least as strong as the source.
void DestroyStronger(OppMonsterClickCall& c) {
    const MonsterSlot& m = Target(c);
    const int strength = PendingKnown().attack;
    const bool fits = m.CurrentAttack >= strength || (FaceUp(m) && m.CurrentDefense >= strength);
    if (Refused(fits, "You can't choose that Monster.")) return;
    DestroyMonster(kOpponent, c.slot);
    MarkSource({.used = true});
}

// The monster leaves for Param1 of the player's Standby Phases, which count it down and bring
// it back; the player skips a Battle Phase for it.
void RemoveForAWhile(OppMonsterClickCall& c) {
    DuelState& d = Duel();
    int row = 0;
    for (int r = 1; r <= 5 && row == 0; ++r)
        if (d.PlayerSlotMarks(r, 1) == 0) row = r;
    if (Refused(row > 0 && CanTargetMonster(kOpponent, c.slot, kClassMonster, kPlayer),
                "You can't target that Monster."))
        return;
    // The source as it last stood: once it has left, its value is the one it stood with, and
    // the monster brought into its zone is not marked used.
    d.PlayerSlotMarks(row, 1) = Target(c).CardNumber;
    d.PlayerSlotMarks(row, 2) = PendingKnown().param1;
    const int id = Target(c).Id;
    RemoveMonsterFromGame(kOpponent, c.slot);
    // The copy removed, as it lies in the Removed pile: only it comes back.
    d.PlayerSlotMarkIds[row] = id != 0 ? LandedAs(id) : 0;
    if (d.PlayerBattleSkips < 1) d.PlayerBattleSkips = 1;
    MarkSource({.used = true});
}

void RemoveAt(int slot) {
    RemoveMonsterFromGame(kOpponent, slot);
}
void ToDeckTopAt(int slot) {
    ReturnMonsterToDeck(kOpponent, slot, DeckEnd::Top);
}

void DiscardThenRemove(OppMonsterClickCall& c) {
    DisposedDiscardPlay(c, &RemoveAt);
}
void DiscardThenToDeckTop(OppMonsterClickCall& c) {
    DisposedDiscardPlay(c, &ToDeckTopAt);
}

// The control change paid for by the played card's discards.
void DiscardsForControl(OppMonsterClickCall& c) {
    if (Refused(FaceUp(Target(c)), "That target is invalid.") || PlayerMonsterZonesFull()) return;
    // The monster clicked, not its zone: the discards and the answers may bring another into it.
    const HeldMonster target = HoldMonster(kOpponent, c.slot);
    DisposeOfClickedPlay(false);
    if (PlayedCardDiscardsPaid() && TargetUnanswered(target)) GainControl(c, 934_fx);
    EndDisposedPlay();
}

// The control change paid for in Life Points, the amount set when the card was played.
void LifePointsForControl(OppMonsterClickCall& c) {
    if (Refused(FaceUp(Target(c)), "That target is invalid.") || PlayerMonsterZonesFull()) return;
    const HeldMonster target = HoldMonster(kOpponent, c.slot);
    DisposeOfClickedPlay(false);
    InflictDamage(kPlayer, game().effects.PickResult2, {.source = kPlayer});
    if (TargetUnanswered(target)) GainControl(c, 941_fx);
    EndDisposedPlay();
}

// Discards under the code, PickResult2 of them; the monster goes to the top of its deck once all
// were made.
void DiscardsThenToDeckTop(OppMonsterClickCall& c) {
    const int times = game().effects.PickResult2;
    const HeldMonster target = HoldMonster(kOpponent, c.slot);
    const bool paid = DiscardsPaid(times, [] { Duel().PendingEffect.ArmedCode = 983_fx; });
    if (paid && target.Stands()) {
        ReturnMonsterToDeck(kOpponent, c.slot, DeckEnd::Top);
    }
    CompletePendingEffect();
}

// The source's discards: Param1 of them, each under its Param2.
bool SourceDiscardsPaid() {
    const int times = PendingKnown().param1;
    const int kind = PendingKnown().param2;
    return DiscardsPaid(times, [kind] { game().effects.PickResult2 = kind; });
}

// The monster clicked, not its zone, once the discards are made: one that came into the zone
// while the discard window stood open is not the target.
void DiscardsThenToHand(OppMonsterClickCall& c) {
    const HeldMonster target = HoldMonster(kOpponent, c.slot);
    const bool paid = SourceDiscardsPaid();
    if (!paid) {
        Duel().PendingEffect.ArmedCode = 0;
        return;
    }
    if (target.Stands()) ReturnMonsterToHand(kOpponent, c.slot);
    MarkSource({.used = true});
}

void DiscardsThenDestroyWeaker(OppMonsterClickCall& c) {
    DuelState& d = Duel();
    const MonsterSlot& m = Target(c);
    if (m.BaseAttack >= PendingKnown().attack || !FaceUp(m)) {
        Announce(0, "You can't choose that card.", "Can't");
        d.PendingEffect.ArmedCode = 0;
        return;
    }
    const HeldMonster target = HoldMonster(kOpponent, c.slot);
    const bool paid = SourceDiscardsPaid();
    if (!paid) {
        d.PendingEffect.ArmedCode = 0;
        return;
    }
    if (target.Stands()) DestroyMonster(kOpponent, c.slot);
    MarkSource({.used = true});
}

}  // namespace

FxRange<OppMonsterClickHandler> OppTargetCodes0519To1568() {
    return {"opponent monster clicks 519-1568",
            519_fx,
            1568_fx,
            {{519_fx, &SetFaceDown, nullptr},
             {520_fx, &FlipWithEffect, nullptr},
             {542_fx, &DestroyKept, nullptr},
             {546_fx, &DestroyForOpponentsGain, nullptr},
             {562_fx, &DiscardThenRemove, nullptr},
             {568_fx, &EffectDestroys, nullptr},
             {606_fx, &EquipTakingControl, nullptr},
             {622_fx, &EffectRemovesFaceUp, nullptr},
             {656_fx, &HalveBaseAttack, nullptr},
             {659_fx, &DestroyDefender, nullptr},
             {678_fx, &SourceEffectThenClear, nullptr},
             {685_fx, &DestroyThenBurn, nullptr},
             {713_fx, &EffectDestroysForgettingSource, nullptr},
             {717_fx, &DestroyKept, nullptr},
             {727_fx, &HalfBurnSkippingBattle, nullptr},
             {767_fx, &ReturnToHand, nullptr},
             {876_fx, &DiscardsThenToHand, nullptr},
             {902_fx, &DiscardThenToDeckTop, nullptr},
             {934_fx, &DiscardsForControl, nullptr},
             {941_fx, &LifePointsForControl, nullptr},
             {963_fx, &CountersDestroy, nullptr},
             {983_fx, &DiscardsThenToDeckTop, nullptr},
             {999_fx, &DiscardsThenDestroyWeaker, nullptr},
             {1006_fx, &SwitchPosition, nullptr},
             {1007_fx, &EffectRemovesUsed, nullptr},
             {1014_fx, &ResolveOnAttacker, nullptr},
             {1049_fx, &DestroyKept, nullptr},
             {1224_fx, &DestroyStronger, nullptr},
             {1278_fx, &RemoveForAWhile, nullptr}}};
}

}  // namespace vantor::field_actions
