// The ignition effects that arm a pending effect: a target click or a Sacrifice selection.
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "cards/effect_codes.h"
#include "duel/field/click_frame.h"
#include "duel/field/ignition_arms.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"

namespace vantor::field_actions {

namespace {

constexpr const char* kAbility = "Would you like to use this ability?";

// What a Sacrifice selection hands to its completion.
struct Selection {
    int count = 0;
    bool setsPick = false;
    int pick = 0;
    bool setsSource = false;
    const char* title = "Choose";
};

Selection SelectionOf(const MonsterSlot& m) {
    switch (m.EffectCode) {
        case 83_fx:
            // Its completion destroys the opponent's monster in this monster's zone number: a
            // zone left by an earlier effect (even the computer's) would name another one.
            return {m.Param1, false, 0, true, "Effect"};
        case 103_fx:
            return {m.Param1, true, m.Param2, true};
        case 421_fx:
            return {1, true, m.Param1, false};
        case 532_fx:
            return {1, true, m.Param1, true};
        case 987_fx:
            return {m.Param1, true, m.Param2, true};
        default:  // 1220
            return {1, true, m.Param2, true};
    }
}

}  // namespace

void ArmTargetClick(OwnMonsterClickCall& call) {
    DuelState& d = Duel();
    const MonsterSlot& m = MonsterAt(kPlayer, call.slot);
    const int code = m.EffectCode;
    Announce(m.CardNumber, "Choose a target for the effect.", "Choose");
    d.AttackDeclared = 0;
    HoldPendingSource(call.slot);
    d.PendingEffect.ArmedCode = code;
}

void ArmSacrificeSelection(OwnMonsterClickCall& call) {
    DuelState& d = Duel();
    const int slot = call.slot;
    const int code = MonsterAt(kPlayer, slot).EffectCode;
    const int card = MonsterAt(kPlayer, slot).CardNumber;
    if (code == 83_fx) {
        // The opponent's Set cards answer before the player is asked, whatever he answers.
        TriggerSetCards(kOpponent, 168_fx, 0, SetOffer::First);
        FindEffectOnField(kBothSides, 168_fx, kZoneMagicTraps);
        if (d.FoundEffect != 0) return;
        if (MonsterAt(kPlayer, slot).CardNumber != card) return;
    }
    if (code == 987_fx && MonsterAt(kPlayer, slot).Position != 0) return;
    // The clicked monster is held across its question: the counts and the source are its own,
    // and once it has left nothing is armed.
    const HeldMonster clicked = HoldMonster(kPlayer, slot);
    if (!AskYesNo(card, kAbility, "Confirmation") || !clicked.Stands()) return;
    const Selection s = SelectionOf(MonsterAt(kPlayer, clicked.slot));
    d.Summoning.SelectionRemaining = s.count;
    if (s.setsPick) game().effects.PickResult1 = s.pick;
    if (s.setsSource) HoldPendingSource(slot);
    Announce(card,
             "Choose " + std::to_string(s.count) +
                 (code == 1220_fx ? " Monster to sacrifice." : " monsters to sacrifice."),
             s.title);
    for (int i = 1; i <= 5; ++i) d.Summoning.SelectionList[i] = 0;
    d.AttackDeclared = 0;
    d.PendingEffect.ArmedCode = code;
}

void ArmAbsorption(OwnMonsterClickCall& call) {
    DuelState& d = Duel();
    const int slot = call.slot;
    const int card = MonsterAt(kPlayer, slot).CardNumber;
    if (!AskYesNo(card, kAbility, "Confirmation")) return;
    if (CountMagicTraps(kPlayer) >= 5) {
        Announce(card, "You already have five Magic/Trap cards in play.", "Effect");
        return;
    }
    for (int i = 1; i <= 5; ++i) {
        const MagicTrapSlot& z = MagicTrapAt(kPlayer, i);
        if (Occupied(z) && BoundTo(z, kPlayer, slot) && Card(z.CardNumber).Class == kClassMonster) {
            Announce(card, "You already have a monster absorbed.", "Effect");
            return;
        }
    }
    if (CountMonsters(kOpponent) <= 0) {
        Announce(card, "Your opponent has no monsters.", "Effect");
        return;
    }
    d.AttackDeclared = 0;
    // Both codes complete as 51; the user's zone travels in PickResult1, the user itself is held
    // until the click.
    d.PendingEffect.ArmedCode = 51_fx;
    game().effects.PickResult1 = slot;
    HoldPendingSource(slot);
    Announce(card, "Choose an opponent's monster.", "Effect");
}

void ArmDestructionOfAny(OwnMonsterClickCall& call) {
    DuelState& d = Duel();
    const int slot = call.slot;
    const int card = MonsterAt(kPlayer, slot).CardNumber;
    if (!AskYesNo(card, kAbility, "Confirmation")) return;
    bool any = false;
    for (int i = 1; i <= 5 && !any; ++i)
        for (int side : {kOpponent, kPlayer})
            if (Occupied(MonsterAt(side, i)) && CanTargetMonster(side, i, kClassMonster, kPlayer)) {
                any = true;
                break;
            }
    if (!any) return;
    // The monster pays with itself before its target is chosen.
    DestroyMonsterByEffect(kPlayer, slot, Cause::ByEffect);
    Announce(card, "Choose a Monster to destroy.", "Choose");
    d.AttackDeclared = 0;
    d.PendingEffect.ArmedCode = 424_fx;
}

}  // namespace vantor::field_actions
