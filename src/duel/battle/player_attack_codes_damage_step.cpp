// The codes of the player's attack from the reveal of the target to the battle values: the
// revealed target's answers, the damage-step modifiers, the direct attack, the opening of a
// monster battle, the values compared and the counter-keeping monsters.
#include <algorithm>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "duel/arm_words.h"
#include "duel/battle/battle_tables.h"
#include "duel/battle/player_attack_helpers.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "effects/monster/monster_effects.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::battle {

namespace {

// --- The revealed target --------------------------------------------------------------------

void AnnounceTargetActivates(const PlayerAttackCall& c) {
    Announce(c.target.card, "Your opponent's Monster's effect is activated!", "Effect Activation");
}

void PushesAttackerIntoDefence(PlayerAttackCall& c) {
    if (!TargetCardIs(c) || !c.revealed) return;
    AnnounceTargetActivates(c);
    // The three steps stand apart. The attack is called off even when the attacker has already
    // gone, and the target is tested again before it gains Param2, because the change of position
    // can be answered and may alter the field.
    if (AttackerPresent(c))
        SetMonsterPosition(kPlayer, c.attackerSlot, kDefencePosition, Changed::Forced);
    Duel().Battle.AttackInProgress = 0;
    if (TargetPresent(c)) AddTo(Target(c).BaseAttack, Target(c).Param2);
}

void StopsAndBurns(PlayerAttackCall& c) {
    if (!TargetCardIs(c) || !c.revealed) return;
    AnnounceTargetActivates(c);
    Duel().Battle.AttackInProgress = 0;
    // The damage is the attack held for the attacker, not a read of its zone, so the amount does
    // not depend on the attacker still standing. An attacker known with 1800 attack costs the
    // player 1800.
    InflictDamage(kPlayer, KnownFighter(c, kPlayer).attack, {.source = kOpponent});
}

// --- After the reveal -----------------------------------------------------------------------

void SwitchesTargetPosition(PlayerAttackCall& c) {
    if (!AttackerCardIs(c) || !TargetPresent(c)) return;
    if (!AskYesNo(c.attackerCard, "Would you like to activate this card's effect?", "Confirmation"))
        return;
    // The target may have left while the question was open; without this second test the flip
    // below would write to a zone that no longer holds it.
    if (!TargetPresent(c)) return;
    MonsterSlot& t = Target(c);
    // Any position other than 0 counts as not attacking, so 0 becomes 1 and everything else
    // becomes 0.
    t.Position = t.Position == 0 ? 1 : 0;
    RefreshBoard();
}

// Both conditions are needed: an attack declared as direct stays out even if the opponent has
// monsters, and an attack on a monster stays out once the opponent has none left.
bool BattleAgainstMonster(const PlayerAttackCall& c) {
    return CountMonsters(kOpponent) >= 1 && c.direct == 0;
}

void AttackerResolvesAgainstTarget(PlayerAttackCall& c) {
    if (!BattleAgainstMonster(c) || !AttackerZoneIs(c)) return;
    Announce(c.attackerCard, "Your Monster's effect is triggered!", "Triggered Effect");
    // The attacker held with its values: a monster that came into its zone is not the source.
    ResolveMonsterEffect(kPlayer, c.attackerCard,
                         {.targetSide = kOpponent,
                          .sourceSlot = c.attackerSlot,
                          .choice1 = c.target.ZoneNow(),
                          .chosen = c.target,
                          .known = KnownFighter(c, kPlayer)});
}

// The mirror of AttackerResolvesAgainstTarget with the sides exchanged, but stricter: the attacker
// must still stand, since here it is the monster the effect is aimed at.
void TargetResolvesAgainstAttacker(PlayerAttackCall& c) {
    if (!BattleAgainstMonster(c) || !TargetZoneIs(c) || !AttackerPresent(c)) return;
    const int card = Target(c).CardNumber;
    Announce(card, "Your opponent's Monster's effect is triggered!", "Triggered Effect");
    ResolveMonsterEffect(kOpponent, card,
                         {.targetSide = kPlayer,
                          .sourceSlot = c.target.slot,
                          .choice1 = c.attacker.ZoneNow(),
                          .chosen = c.attacker,
                          .known = KnownFighter(c, kOpponent)});
}

// --- The damage-step modifiers --------------------------------------------------------------

// The side's face-up Magic/Trap cards with the row's code bound to its monster in slot.
template <class Act>
void ForEquipment(const PlayerAttackCall& c, int side, int slot, Act act) {
    // A slot below 1 is no zone, so nothing can be bound to it. Otherwise act runs once for each
    // matching card in zone order, so two copies on one monster both take effect, the second
    // seeing what the first changed.
    if (slot < 1) return;
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& e = MagicTrapAt(side, z);
        if (FaceUp(e) && BoundTo(e, side, slot) && e.EffectCode == c.code) act(z);
    }
}

void HalfTheTargetsAttack(PlayerAttackCall& c) {
    ForEquipment(c, kPlayer, c.attackerSlot, [&](int) {
        MonsterSlot& a = Attacker(c);
        // Doubling the modifier before halving adds half the target's attack with a single
        // rounding. With a target at 1500 and a modifier of 300, (1500 + 600) / 2 gives 1050,
        // which is 300 + 750.
        a.AttackModifier = HalfToEven(Target(c).CurrentAttack + 2LL * a.AttackModifier);
        RefreshBoard();
    });
}

void PaysForStrength(PlayerAttackCall& c) {
    ForEquipment(c, kPlayer, c.attackerSlot, [&](int z) {
        const MagicTrapSlot& e = MagicTrapAt(kPlayer, z);
        // The player may pay down to exactly zero: with 1000 life points and a cost of 1000 the
        // question is still asked. OpponentPaysForStrength is stricter and needs more life points
        // than the cost.
        if (Duel().PlayerLP < e.Param1) return;
        if (AskYesNo(e.CardNumber, "Would you like to activate this card's effect?",
                     "Confirmation")) {
            // The gain is copied before the payment, since e refers to the live zone and its
            // contents could change while the cost is paid. The attacker is tested again
            // afterwards for the same reason.
            const int gain = e.Param2;
            PayLifeCost(kPlayer, e.Param1);
            if (AttackerPresent(c)) AddTo(Attacker(c).AttackModifier, gain);
        }
        RefreshBoard();
    });
}

void OpponentPaysForStrength(PlayerAttackCall& c) {
    ForEquipment(c, kOpponent, c.target.slot, [&](int z) {
        const MagicTrapSlot& e = MagicTrapAt(kOpponent, z);
        if (!TargetPresent(c)) return;
        const MonsterSlot& t = Target(c);
        // The opponent pays only if life points remain afterwards, so a cost of 1000 needs at
        // least 1001, and only for a target in attack position.
        if (e.Param1 >= Duel().OppLP || t.Position != 0) return;
        // No payment is made for a gain that would still leave the target behind; a tie is enough.
        // With a gain of 700 and a target at 1500, an attacker at 2200 is answered and one at 2300
        // is not.
        if (1LL * e.Param2 + t.CurrentAttack < Attacker(c).CurrentAttack) return;
        const int gain = e.Param2;
        Announce(e.CardNumber, "Your opponent activates this card's effect!", "Effect Activation");
        PayLifeCost(kOpponent, e.Param1);
        if (TargetPresent(c)) AddTo(Target(c).AttackModifier, gain);
        RefreshBoard();
    });
}

void TakesTargetsBase(PlayerAttackCall& c) {
    if (!AttackerCardIs(c) || CountMonsters(kOpponent) < 1 || !AttackerPresent(c)) return;
    Announce(c.attackerCard, "Your Monster's effect is activated!", "Effect");
    if (!AttackerPresent(c)) return;
    // Adds the target's base attack, not its current one: a target with base 1200 raised to 1700
    // gives 1200. Because the sum goes into the modifier and is taken from the base, this gain
    // does not feed the one in TargetTakesAttackersBase when both monsters carry the code.
    AddTo(Attacker(c).AttackModifier, KnownFighter(c, kOpponent).baseAttack);
    RefreshBoard();
}

void TargetTakesAttackersBase(PlayerAttackCall& c) {
    if (!TargetCardIs(c) || CountMonsters(kOpponent) < 1 || !TargetPresent(c)) return;
    Announce(Target(c).CardNumber, "Your opponent's Monster's effect is activated!", "Effect");
    if (!TargetPresent(c)) return;
    AddTo(Target(c).AttackModifier, KnownFighter(c, kPlayer).baseAttack);
    RefreshBoard();
}

// It only shows itself: the value it stands for is the defender's twin row.
void ShowsAgainstSubType(PlayerAttackCall& c) {
    if (!AttackerCardIs(c) || !TargetPresent(c) || !AttackerPresent(c)) return;
    if (Target(c).SubType == Attacker(c).Param1)
        Announce(c.attackerCard, "Your Monster's effect is activated!", "Effect");
}

void TargetEffect(PlayerAttackCall& c) {
    if (TargetCardIs(c) && TargetPresent(c))
        MonsterEffect(kOpponent, c.code, c.target.slot, 0, c.target.card);
}

// Unlike TargetEffect, this passes the attacker's slot to the effect, where TargetEffect passes 0,
// and it does nothing for a target in defence position.
void TargetEffectInAttackPosition(PlayerAttackCall& c) {
    if (TargetCardIs(c) && TargetPresent(c) && Target(c).Position == 0)
        MonsterEffect(kOpponent, c.code, c.target.slot, c.attackerSlot, c.target.card);
}

// --- The direct attack ----------------------------------------------------------------------

// The turn to defence position is answered (a Set card may sweep defence-position monsters
// away): true while the attacker still stands after the answer.
bool AttackerToDefence(const PlayerAttackCall& c) {
    SetMonsterPosition(kPlayer, c.attackerSlot, kDefencePosition, Changed::Forced);
    return AttackerPresent(c);
}

void DefendsAfterDirect(PlayerAttackCall& c) {
    if (!AttackerZoneIs(c)) return;
    // Param1 is written only if the attacker survived the answers to its change of position;
    // otherwise the mark would land on whatever the zone holds now.
    if (AttackerToDefence(c)) Attacker(c).Param1 = 2;
    RefreshBoard();
}

void LosesBaseAttack(PlayerAttackCall& c) {
    if (!AttackerZoneIs(c)) return;
    Attacker(c).BaseAttack = 0;
    RefreshBoard();
}

void AttackedOnEmptyField(PlayerAttackCall& c) {
    if (AttackerZoneIs(c) && CountMonsters(kOpponent) == 0) Attacker(c).AttackedThisTurn = 1;
}

// The gain goes into the base attack and so adds up over repeated direct attacks: base 1000 with a
// Param1 of 200 becomes 1200, then 1400.
void GrowsAfterDirect(PlayerAttackCall& c) {
    if (AttackerZoneIs(c)) AddTo(Attacker(c).BaseAttack, Attacker(c).Param1);
}

void DefendsAfterDirectPlain(PlayerAttackCall& c) {
    if (!AttackerZoneIs(c)) return;
    // The result can be ignored because nothing is written to the attacker afterwards.
    AttackerToDefence(c);
    RefreshBoard();
}

void DefendsAfterDirectIfWanted(PlayerAttackCall& c) {
    if (!AttackerZoneIs(c)) return;
    if (!AskYesNo(c.attackerCard, "Would you like to activate this card's effect?", "Confirmation"))
        return;
    // The attacker is tested again after the question, as AttackerToDefence changes the position
    // of its slot without checking who stands there.
    if (!AttackerPresent(c)) return;
    AttackerToDefence(c);
    RefreshBoard();
}

// Counts the direct attacks on the first such card.
void CountsDirectAttacks(PlayerAttackCall& c) {
    for (int z = 1; z <= 5; ++z) {
        MagicTrapSlot& e = MagicTrapAt(kPlayer, z);
        if (FaceUp(e) && e.EffectCode == c.code) {
            AddTo(e.Param2, 1);
            // Stopping at the first match keeps a second copy of the card from counting the same
            // attack.
            return;
        }
    }
}

// --- The opening of a monster battle --------------------------------------------------------

void AttackedOnLastMonsterByCard(PlayerAttackCall& c) {
    // A count of one means the target is the opponent's last monster. Code 489 is matched here by
    // the attacker's card, while its direct-attack row, AttackedOnEmptyField, matches by the zone.
    if (AttackerCardIs(c) && AttackerPresent(c) && CountMonsters(kOpponent) == 1)
        Attacker(c).AttackedThisTurn = 1;
}

void AttackedOnLastMonster(PlayerAttackCall& c) {
    if (AttackerZoneIs(c) && CountMonsters(kOpponent) == 1) Attacker(c).AttackedThisTurn = 1;
}

// Code 706 needs its zone's Param1 to be 1 as well, a condition its direct-attack row does not
// have.
void AttackedOnLastMonsterMarked(PlayerAttackCall& c) {
    if (AttackerZoneIs(c) && Attacker(c).Param1 == 1 && CountMonsters(kOpponent) == 1)
        Attacker(c).AttackedThisTurn = 1;
}

void FieldCardLiftsNamedMonster(PlayerAttackCall& c) {
    const FieldCardSlot& f = Duel().FieldCard;
    if (f.CardNo < 1 || f.EffectCode != c.code || !AttackerPresent(c)) return;
    if (!NameContains(Card(c.attackerCard), f.TextParam1)) return;
    // Only an attacker that is strictly weaker is lifted. At 1500 against 1800 the field card's
    // Param1 is added to its modifier; at 1800 against 1800 nothing happens.
    if (Attacker(c).CurrentAttack >= Target(c).CurrentAttack) return;
    Announce(f.CardNo, "The Field card's effect is Triggered by your Monster!", "Triggered Effect");
    AddTo(Attacker(c).AttackModifier, Duel().FieldCard.Param1);
    RefreshBoard();
}

// --- The battle values ----------------------------------------------------------------------

void MeetsTheLowerValue(PlayerAttackCall& c) {
    // The lower value is taken whatever the target's position: 1800 attack and 1200 defence give
    // 1200. This replaces defendValue instead of adjusting it, so anything added to it earlier is
    // lost.
    if (AttackerCardIs(c))
        c.defendValue = std::min(Target(c).CurrentAttack, Target(c).CurrentDefense);
}

void DefendsBetterAgainstSubType(PlayerAttackCall& c) {
    const KnownMonster& t = KnownFighter(c, kOpponent);
    if (!TargetCardIs(c) || KnownFighter(c, kPlayer).subType != t.param1) return;
    Announce(c.target.card, "Your opponent's monster's effect is activated!", "Effect");
    // The bonus goes into this battle's value only and leaves the monster's own fields alone. The
    // sum is made in 64 bits and then clamped, so a large Param2 cannot wrap it round.
    c.defendValue = Clamp16(1LL * c.defendValue + t.param2);
}

// Acts once: the zone gives its code up. The turn bonus takes away exactly the attack the
// monster has now, whatever bonus it already carried.
void DrainsAttacker(PlayerAttackCall& c) {
    // The card test alone would pass again on a later call, because only the zone's code is
    // cleared below; the zone test is what makes the effect run once.
    if (!TargetCardIs(c) || !TargetZoneIs(c)) return;
    Announce(c.target.card, "Your opponent activates this Monster's effect!", "Effect Activation");
    // With a current attack of 2000 and a turn bonus of 500 already counted in it, the bonus
    // becomes -1500, which brings the attack to 0.
    if (AttackerPresent(c)) AddTo(Attacker(c).TurnAttackBonus, -1LL * Attacker(c).CurrentAttack);
    if (TargetPresent(c)) Target(c).EffectCode = 0;
    RefreshBoard();
}

// Only a Fusion Monster in attack position loses its value; in defence position defendValue stays
// as it was.
void IgnoresFusionDefender(PlayerAttackCall& c) {
    if (AttackerZoneIs(c) && c.defenderPosition == 0 && IsFusionMonster(c.target.card))
        c.defendValue = 0;
}

void StopsFusionAttacker(PlayerAttackCall& c) {
    if (TargetZoneIs(c) && IsFusionMonster(c.attackerCard)) c.attackNil = true;
}

// --- The counter-keeping monsters -----------------------------------------------------------

bool CounterKeeper(int code, int cardCode, int zoneCode) {
    // Code 896 is looked up on the card, so it still applies when the zone's code has changed or
    // been cleared. The other codes that reach this test, 1014 and 1168, follow the zone.
    return code == 896_fx ? cardCode == code : zoneCode == code;
}

// The fighter of the side, held from the declaration: a monster that came into its zone once it
// left (called there as it was destroyed) keeps no counters for it.
MonsterSlot& Fighter(const PlayerAttackCall& c, int side) {
    return side == kPlayer ? Attacker(c) : Target(c);
}

void KeepsCounters(PlayerAttackCall& c, int side, int slot, int card) {
    if (!Held(c, side).Stands() ||
        !CounterKeeper(c.code, CardCode(card), Fighter(c, side).EffectCode))
        return;
    Announce(card, MonsterTriggered(side), "Triggered Effect");
    // The announcement may outlast the monster, so it is tested again before its counters are
    // touched or its slot is destroyed.
    if (!Held(c, side).Stands()) return;
    MonsterSlot& m = Fighter(c, side);
    // Spending the last counter does not destroy the monster; the next call, finding none, does.
    // One with 2 counters goes to 1, then 0, and is destroyed the third time.
    if (m.Counters > 0) {
        m.Counters -= 1;
    } else {
        DestroyMonster(side, slot);
    }
}

void AttackerKeepsCounters(PlayerAttackCall& c) {
    KeepsCounters(c, kPlayer, c.attackerSlot, c.attackerCard);
}

void TargetKeepsCounters(PlayerAttackCall& c) {
    KeepsCounters(c, kOpponent, c.target.slot, c.target.card);
}

void TossesForCounters(PlayerAttackCall& c, int side, int slot, int card) {
    if (!Held(c, side).Stands() || CardCode(card) != c.code) return;
    Announce(card, MonsterTriggered(side), "Triggered Effect");
    if (!Held(c, side).Stands()) return;
    // Without counters there is no toss and the monster is destroyed at once.
    if (Fighter(c, side).Counters < 1) {
        DestroyMonster(side, slot);
        return;
    }
    // The coin is tossed first and the monster tested after it, so a counter is taken only from
    // one still standing. A result of 0 costs a counter, any other costs nothing, and going from 1
    // to 0 leaves the monster in place until the next call.
    if (FlipCoin(side) == 0 && Held(c, side).Stands()) Fighter(c, side).Counters -= 1;
}

void AttackerTossesForCounters(PlayerAttackCall& c) {
    TossesForCounters(c, kPlayer, c.attackerSlot, c.attackerCard);
}

void TargetTossesForCounters(PlayerAttackCall& c) {
    TossesForCounters(c, kOpponent, c.target.slot, c.target.card);
}

}  // namespace

// Each row holds a code, the handler for the player's side and the handler for the opponent's,
// with nullptr where a side has none. The tables below share this layout, so swapping two handlers
// would make them test the wrong monster.
FxRange<PlayerAttackHandler> RevealCodes() {
    return {"the revealed target",
            1_fx,
            1568_fx,
            {{708_fx, nullptr, &PushesAttackerIntoDefence}, {709_fx, nullptr, &StopsAndBurns}}};
}

FxRange<PlayerAttackHandler> AfterRevealCodes() {
    return {"after the reveal",
            1_fx,
            1568_fx,
            {{1007_fx, &SwitchesTargetPosition, nullptr},
             {1476_fx, &AttackerResolvesAgainstTarget, &TargetResolvesAgainstAttacker}}};
}

FxRange<PlayerAttackHandler> DamageStepModifierCodes() {
    return {"the damage-step modifiers",
            1_fx,
            1568_fx,
            {{54_fx, &HalfTheTargetsAttack, nullptr},
             {699_fx, &PaysForStrength, &OpponentPaysForStrength},
             {496_fx, &TakesTargetsBase, &TargetTakesAttackersBase},
             {349_fx, &ShowsAgainstSubType, nullptr},
             {240_fx, nullptr, &TargetEffect},
             {582_fx, nullptr, &TargetEffectInAttackPosition}}};
}

// Codes 489, 499 and 706 appear here for an empty opposing field and again in BattleOpeningCodes
// for a last remaining monster, so a change to one of them usually concerns both tables.
FxRange<PlayerAttackHandler> DirectAttackCodes() {
    return {"the direct attack",
            1_fx,
            1568_fx,
            {{181_fx, &DefendsAfterDirect, nullptr},
             {355_fx, &DefendsAfterDirect, nullptr},
             {420_fx, &DefendsAfterDirect, nullptr},
             {477_fx, &LosesBaseAttack, nullptr},
             {489_fx, &AttackedOnEmptyField, nullptr},
             {499_fx, &AttackedOnEmptyField, nullptr},
             {706_fx, &AttackedOnEmptyField, nullptr},
             {892_fx, &GrowsAfterDirect, nullptr},
             {1207_fx, &DefendsAfterDirectPlain, nullptr},
             {1347_fx, &DefendsAfterDirectIfWanted, nullptr},
             {590_fx, &CountsDirectAttacks, nullptr}}};
}

FxRange<PlayerAttackHandler> BattleOpeningCodes() {
    return {"the opening of a monster battle",
            1_fx,
            1568_fx,
            {{489_fx, &AttackedOnLastMonsterByCard, nullptr},
             {499_fx, &AttackedOnLastMonster, nullptr},
             {706_fx, &AttackedOnLastMonsterMarked, nullptr},
             {947_fx, &FieldCardLiftsNamedMonster, nullptr}}};
}

// Code 349 acts through its target handler here; its attacker handler in DamageStepModifierCodes
// only announces and changes no value.
FxRange<PlayerAttackHandler> BattleValueCodes() {
    return {"the battle values",
            1_fx,
            1568_fx,
            {{681_fx, &MeetsTheLowerValue, nullptr},
             {349_fx, nullptr, &DefendsBetterAgainstSubType},
             {26_fx, nullptr, &DrainsAttacker},
             {1489_fx, &IgnoresFusionDefender, &StopsFusionAttacker}}};
}

// The first three codes spend a counter on every call that finds one, while 1230 leaves the loss
// to a coin.
FxRange<PlayerAttackHandler> CounterKeeperCodes() {
    return {"the counter-keeping monsters",
            1_fx,
            1568_fx,
            {{896_fx, &AttackerKeepsCounters, &TargetKeepsCounters},
             {1014_fx, &AttackerKeepsCounters, &TargetKeepsCounters},
             {1168_fx, &AttackerKeepsCounters, &TargetKeepsCounters},
             {1230_fx, &AttackerTossesForCounters, &TargetTossesForCounters}}};
}

}  // namespace vantor::battle
