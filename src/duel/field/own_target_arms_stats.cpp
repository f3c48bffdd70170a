// The clicked own monster's values, face, position or attack permission changed, or those of
// its companions; two codes take their two targets in two clicks.
#include <string>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/battle/player_attack_helpers.h"
#include "duel/field/click_frame.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_tables.h"
#include "duel/field/own_target_arms.h"
#include "duel/responses/responses.h"

namespace vantor::field_actions {

using battle::AddTo;

MonsterSlot& Clicked(const OwnMonsterClickCall& c) {
    return MonsterAt(kPlayer, c.slot);
}

bool RefusedTarget(bool fits, const char* text, const char* title) {
    if (!fits) Announce(0, text, title);
    return !fits;
}

// Two clicks on either side: half the first target's attack goes to the second.
void HalveThenGiveOwn(OwnMonsterClickCall& c) {
    auto& fx = game().effects;
    MonsterSlot& m = Clicked(c);
    if (fx.PickResult2 == 0) {
        fx.PickResult1 = HalfToEven(m.CurrentAttack);
        AddTo(m.TurnAttackBonus, -static_cast<long long>(fx.PickResult1));
        Announce(0, "Your monster's Attack is halved!");
        fx.PickResult2 = 1;
        Announce(0, "Choose the next target.");
        SpendCardForSecondClick(12_fx);
        return;
    }
    AddTo(m.TurnAttackBonus, fx.PickResult1);
    fx.PickResult2 = 0;
    Duel().PendingEffect.ArmedCode = 0;
    RefreshBoard();
}

// Two clicks: the second target's attack and that of the opponent's monster in the zone of
// the first click's number are switched for the turn.
void SwitchAttacksOwn(OwnMonsterClickCall& c) {
    auto& fx = game().effects;
    if (fx.PickResult2 == 0) {
        fx.PickResult1 = c.slot;
        fx.PickResult2 = 1;
        NoteFirstClick(kPlayer, c.slot);
        Announce(0, "Choose the next target.");
        SpendCardForSecondClick(288_fx);
        return;
    }
    const int zone = fx.PickResult1;
    MonsterSlot* other = zone >= 1 && zone <= 5 ? &MonsterAt(kOpponent, zone) : nullptr;
    // A first click on the computer's monster: only that monster switches, while it stands.
    if (FirstClickGone(kOpponent, other)) return;
    Announce(0, "The statistics have been switched!");
    MonsterSlot& m = Clicked(c);
    const long long shift =
        static_cast<long long>(other != nullptr ? other->CurrentAttack : 0) - m.CurrentAttack;
    AddTo(m.TurnAttackBonus, shift);
    if (other != nullptr && Occupied(*other)) AddTo(other->TurnAttackBonus, -shift);
    fx.PickResult2 = 0;
    Duel().PendingEffect.ArmedCode = 0;
    RefreshBoard();
}

void RaiseBoth(OwnMonsterClickCall& c) {
    MonsterSlot& m = Clicked(c);
    AddTo(m.TurnAttackBonus, PlayedParam1());
    AddTo(m.TurnDefenseBonus, PlayedParam2());
    RefreshBoard();
    CompletePendingEffect();
}

// The clicked monster is the Sacrifice that feeds the source monster's values for the turn.
void SacrificeFeedsSource(OwnMonsterClickCall& c) {
    const int sourceCard = PendingKnown().card;
    DestroyMonster(kPlayer, c.slot);
    Announce(0, "Your " + CardName(sourceCard) + "'s statistics increase!");
    // Only the source itself is fed: not once it is the Sacrifice, nor once it has left.
    if (PendingSourceStands()) {
        MonsterSlot& s = PendingSource();
        AddTo(s.TurnAttackBonus, s.Param1);
        AddTo(s.TurnDefenseBonus, s.Param2);
    }
    Duel().PendingEffect.ArmedCode = 0;
}

// The source takes the clicked monster's printed values for good.
void AbsorbValues(OwnMonsterClickCall& c) {
    DuelState& d = Duel();
    if (RefusedTarget(c.slot != d.PendingEffect.SourceSlot,
                      "You can't sacrifice the user of the effect.", "Can't"))
        return;
    const MonsterSlot& m = Clicked(c);
    if (PendingSourceStands()) {
        MonsterSlot& s = PendingSource();
        AddTo(s.BaseAttack, m.BaseAttack);
        AddTo(s.BaseDefense, m.BaseDefense);
    }
    DestroyMonsterByEffect(kPlayer, c.slot, Cause::AsCost);
    d.PendingEffect.ArmedCode = 0;
    d.PendingEffect.SourceSlot = 0;
}

void SetOwnFaceDown(OwnMonsterClickCall& c) {
    Clicked(c).FaceDown = 1;
    SetMonsterPosition(kPlayer, c.slot, kDefencePosition, Changed::Forced);
    RefreshBoard();
    CompletePendingEffect(false);
}

void FlipOwnWithEffect(OwnMonsterClickCall& c) {
    MonsterSlot& m = Clicked(c);
    if (RefusedTarget(m.FaceDown != 0, "That is not a legal target.", "Can't")) return;
    m.FaceDown = 0;
    ReverseEffects(kPlayer, m.CardNumber, m.EffectCode, 0, c.slot, m.CardNumber);
    RefreshBoard();
    CompletePendingEffect(false);
}

void HalveOwnBaseAttack(OwnMonsterClickCall& c) {
    MonsterSlot& m = Clicked(c);
    if (RefusedTarget(FaceUp(m), "That target is illegal.", "Can't")) return;
    AddTo(m.TurnAttackBonus, -static_cast<long long>(HalfToEven(m.BaseAttack)));
    CompletePendingEffect(false);
    RefreshBoard();
}

// Any face-up monster: the card names one in its Param1 but never asks for it.
void RaiseBaseAttack(OwnMonsterClickCall& c) {
    MonsterSlot& m = Clicked(c);
    if (RefusedTarget(FaceUp(m), "That Monster is face-down.", "Can't")) return;
    AddTo(m.BaseAttack, PlayedParam2());
    CompletePendingEffect(false);
}

void DefenseIntoAttackForTheTurn(OwnMonsterClickCall& c) {
    MonsterSlot& m = Clicked(c);
    if (RefusedTarget(FaceUp(m), "That target is illegal.", "Can't")) return;
    if (m.SubType != PlayedParam1() && m.SubType != PlayedParam2()) {
        Announce(0, "That target is not valid.", "Can't");
        Duel().PendingEffect.ArmedCode = 0;
        return;
    }
    m.EndTurnFate = 1;
    AddTo(m.TurnAttackBonus, m.CurrentDefense);
    RefreshBoard(Redraw::MagicTrapZones);
    CompletePendingEffect(false);
}

void GatherDefenses(OwnMonsterClickCall& c) {
    MonsterSlot& m = Clicked(c);
    if (RefusedTarget(FaceUp(m), "You can't choose that Monster.", "Can't")) return;
    for (int z = 1; z <= 5; ++z) {
        if (z != c.slot && FaceUp(MonsterAt(kPlayer, z)))
            AddTo(m.TurnDefenseBonus, MonsterAt(kPlayer, z).BaseDefense);
    }
    CompletePendingEffect();
}

// The named monster's attack is dealt as damage in place of its attack this turn.
void AttackAsDamage(OwnMonsterClickCall& c) {
    auto& fx = game().effects;
    const MonsterSlot& m = Clicked(c);
    if (m.CardNumber != fx.PickResult1 || m.AttackedThisTurn != 0) return;
    const int card = m.CardNumber;
    InflictDamage(kOpponent, m.BaseAttack, {.source = kPlayer});
    for (int z = 1; z <= 5; ++z) {
        MonsterSlot& other = MonsterAt(kPlayer, z);
        if (FaceUp(other) && other.CardNumber == card) other.AttackedThisTurn = 1;
    }
    fx.PickResult1 = 0;
    CompletePendingEffect();
}

void OnlyThisOneAttacks(OwnMonsterClickCall& c) {
    for (int z = 1; z <= 5; ++z) {
        MonsterSlot& other = MonsterAt(kPlayer, z);
        if (z != c.slot && Occupied(other)) other.AttackedThisTurn = 1;
    }
    Clicked(c).EffectArmed = -1;
    Announce(0, "This Monster is affected by the card.");
    CompletePendingEffect();
}

void DirectAttacker(OwnMonsterClickCall& c) {
    MonsterSlot& m = Clicked(c);
    if (RefusedTarget(m.SubType == PlayedParam1() && PlayedParam2() >= m.CurrentAttack,
                      "You can't choose that Monster.", "Can't"))
        return;
    Announce(m.CardNumber, "This Monster can attack your opponent directly during this turn.");
    m.EffectFlag = 1;
    CompletePendingEffect();
}

// The named monster grows with each namesake it destroys on either field.
void GrowByNamesakes(OwnMonsterClickCall& c) {
    if (RefusedTarget(Clicked(c).CardNumber == PlayedParam1(), "That target is not legal.",
                      "Can't"))
        return;
    const std::string keyword = Card(PlayedCard()).TextParam1;
    const int step = PlayedParam2();
    const int card = Clicked(c).CardNumber;
    long long k = 0;
    for (int side : {kPlayer, kOpponent}) {
        for (int z = 1; z <= 5; ++z) {
            if (side == kPlayer && z == c.slot) continue;
            const MonsterSlot& other = MonsterAt(side, z);
            if (!FaceUp(other) || !NameContains(Card(other.CardNumber), keyword)) continue;
            DestroyMonster(side, z);
            k += 1;
        }
    }
    MonsterSlot& m = Clicked(c);
    if (m.CardNumber == card) AddTo(m.BaseAttack, k * step);
    CompletePendingEffect();
}

// One Sub-Type's monster set to an attack for the turn; its companions of the type stay back.
void SetAttackOfSubType(OwnMonsterClickCall& c) {
    DuelState& d = Duel();
    MonsterSlot& m = Clicked(c);
    const int subType = game().effects.PickResult2;
    if (RefusedTarget(m.SubType == subType, "That target is not legal.", "Can't")) return;
    m.TurnAttackBonus = battle::Clamp16(static_cast<long long>(d.EffectAmount) + m.TurnAttackBonus -
                                        m.CurrentAttack);
    for (int z = 1; z <= 5; ++z) {
        MonsterSlot& other = MonsterAt(kPlayer, z);
        if (z != c.slot && FaceUp(other) && other.SubType == subType) other.AttackedThisTurn = 1;
    }
    CompletePendingEffect(false);
}

// The clicked monster is destroyed and its printed attack goes to the source for the turn.
void SacrificeAttackToSource(OwnMonsterClickCall& c) {
    const int gain = Card(Clicked(c).CardNumber).Attack;
    DestroyMonsterByEffect(kPlayer, c.slot, Cause::ByEffect);
    // Only the source itself gains: not once it is the Sacrifice, nor once it has left.
    if (PendingSourceStands()) {
        MonsterSlot& s = PendingSource();
        AddTo(s.TurnAttackBonus, gain);
        s.EffectUsed = 1;
    }
    Duel().PendingEffect.ArmedCode = 0;
}

void PiercingBoost(OwnMonsterClickCall& c) {
    MonsterSlot& m = Clicked(c);
    AddTo(m.TurnAttackBonus, game().effects.PickResult2);
    m.Piercing = 1;
    CompletePendingEffect(false);
    RefreshBoard();
}

void BoostByCemeteryMonsters(OwnMonsterClickCall& c) {
    MonsterSlot& m = Clicked(c);
    const long long n = CountCemeteryByClass(kBothSides, kClassMonster);
    AddTo(m.TurnAttackBonus, n * PlayedParam1());
    if (Duel().PlaySource != 1) m.EndTurnFate = 1;
    CompletePendingEffect();
    RefreshBoard();
}

}  // namespace vantor::field_actions
