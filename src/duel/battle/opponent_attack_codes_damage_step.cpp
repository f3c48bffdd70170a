// The computer's attack in its damage step: the modifiers before the blows, what a direct
// attack does to the attacker, the opening of a monster battle, the values compared and
// piercing through a defending monster.
#include <algorithm>
#include <string>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/battle/opponent_attack_steps.h"
#include "duel/responses/responses.h"
#include "effects/monster/monster_effects.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::battle {
namespace {

using namespace opp_attack;

// --- Equipment that changes the blow (looked up by each equipped card's code) ------------------

void HalfTargetAttackAdded(OppAttackCall& c) {  // 54
    MonsterSlot& a = Attacker(c);
    // The half and the modifier are rounded together, as the player's card rounds them.
    a.AttackModifier = Word(HalfToEven(KnownFighter(c, kPlayer).attack + 2LL * a.AttackModifier));
    RefreshBoard();
}

void ComputerPaysForStrength(OppAttackCall& c) {  // 699
    const MagicTrapSlot& e = MagicTrapAt(kOpponent, c.zone);
    const MonsterSlot& a = Attacker(c);
    if (Duel().OppLP <= e.Param1 || a.Position != 0 ||
        1LL * a.CurrentAttack + e.Param2 < KnownFighter(c, kPlayer).attack)
        return;
    const int card = e.CardNumber, cost = e.Param1, gain = e.Param2;
    Announce(card, "Your opponent activates this card's effect!", "Effect Activation");
    PayLifeCost(kOpponent, cost);
    if (AttackerHere(c)) AddTo(Attacker(c).AttackModifier, gain);
    RefreshBoard();
}

void PlayerPaysForStrength(OppAttackCall& c) {  // 699
    const MagicTrapSlot& e = MagicTrapAt(kPlayer, c.zone);
    if (Duel().PlayerLP < e.Param1) return;
    const int card = e.CardNumber, cost = e.Param1, gain = e.Param2;
    if (AskYesNo(card, "Would you like to activate this card's effect?", "Confirmation")) {
        PayLifeCost(kPlayer, cost);
        if (TargetHere(c)) AddTo(Target(c).AttackModifier, gain);
    }
    RefreshBoard();
}

// --- The monsters' own modifiers (ordered) -------------------------------------------------------

void AttackerTakesTargetBase(OppAttackCall& c) {  // 496
    if (AttackerCardCode(c) != c.code || CountMonsters(kPlayer) < 1 || !AttackerHere(c)) return;
    Announce(c.attackerCard, "Your opponent's Monster's effect is activated!", "Effect");
    if (AttackerHere(c)) AddTo(Attacker(c).AttackModifier, KnownFighter(c, kPlayer).baseAttack);
    RefreshBoard();
}

void TargetTakesAttackerBase(OppAttackCall& c) {  // 496
    if (TargetCardCode(c) != c.code || CountMonsters(kPlayer) < 1 || !TargetHere(c)) return;
    Announce(c.target.card, "Your Monster's effect is activated!", "Effect");
    if (TargetHere(c)) AddTo(Target(c).AttackModifier, KnownFighter(c, kOpponent).baseAttack);
    RefreshBoard();
}

// Announced only: what it should change is open, so it changes nothing.
void AttackerAnnouncesTypeEffect(OppAttackCall& c) {  // 349
    if (AttackerCardCode(c) != c.code || !TargetHere(c) || Target(c).SubType != Attacker(c).Param1)
        return;
    Announce(c.attackerCard, "Your opponent's Monster's effect is activated!", "Effect");
}

void TargetEffectInDamageStep(OppAttackCall& c) {  // 240
    if (TargetCardCode(c) == c.code && TargetHere(c))
        MonsterEffect(kPlayer, c.code, c.target.slot, 0, c.target.card);
}

void TargetEffectWhileAttacking(OppAttackCall& c) {  // 582
    if (TargetCardCode(c) == c.code && TargetHere(c) && Target(c).Position == 0)
        MonsterEffect(kPlayer, c.code, c.target.slot, c.attackerSlot, c.target.card);
}

// --- After a direct attack, by the attacker's zone code ------------------------------------------

// The turn to defence position is answered (a Set card may sweep defence-position monsters
// away): true while the attacker still stands after the answer.
bool AttackerToDefence(const OppAttackCall& c) {
    SetMonsterPosition(kOpponent, c.attackerSlot, kDefencePosition, Changed::Forced);
    return AttackerHere(c);
}

void AttackerGoesToDefence(OppAttackCall& c) {  // 181, 355, 420
    if (AttackerToDefence(c)) Attacker(c).Param1 = 2;
    RefreshBoard();
}

void AttackerLosesBase(OppAttackCall& c) {  // 477
    Attacker(c).BaseAttack = 0;
    RefreshBoard();
}

void AttackerGainsBase(OppAttackCall& c) {  // 892
    AddTo(Attacker(c).BaseAttack, Attacker(c).Param1);
}

void AttackerRestsInDefence(OppAttackCall& c) {  // 1207
    AttackerToDefence(c);
    RefreshBoard();
}

void AttackerAnnouncedRest(OppAttackCall& c) {  // 1347
    Announce(c.attackerCard, "Your opponent activates this card's effect!", "Effect Activation");
    if (AttackerHere(c)) AttackerRestsInDefence(c);
}

// --- The opening of a direct attack's end or of a monster battle (ordered) -----------------------

// An attack counts as the attacker's attack of the turn when it leaves the player bare: no
// monster after a direct attack, the last one in a monster battle.
bool LeavesPlayerBare(const OppAttackCall& c) {
    const bool direct = Duel().Battle.DirectAttack == -1;
    return CountMonsters(kPlayer) == (direct ? 0 : 1);
}

void MarksAttackedByCard(OppAttackCall& c) {  // 489
    if (AttackerCardCode(c) == c.code && AttackerHere(c) && LeavesPlayerBare(c))
        Attacker(c).AttackedThisTurn = 1;
}

void MarksAttackedByZone(OppAttackCall& c) {  // 499
    if (AttackerHere(c) && Attacker(c).EffectCode == c.code && LeavesPlayerBare(c))
        Attacker(c).AttackedThisTurn = 1;
}

// The word that switches the rule on is Param1 after a direct attack, Param2 in a battle.
void MarksAttackedBySwitch(OppAttackCall& c) {  // 706
    if (!AttackerHere(c) || Attacker(c).EffectCode != c.code) return;
    const MonsterSlot& a = Attacker(c);
    const int on = Duel().Battle.DirectAttack == -1 ? a.Param1 : a.Param2;
    if (on == 1 && LeavesPlayerBare(c)) Attacker(c).AttackedThisTurn = 1;
}

void FieldCardHelpsWeaker(OppAttackCall& c) {  // 947
    const FieldCardSlot& f = Duel().FieldCard;
    if (Duel().Battle.DirectAttack != 0 || f.CardNo <= 0 || f.EffectCode != c.code ||
        !AttackerHere(c) || !TargetHere(c))
        return;
    if (!NameContains(Card(c.attackerCard), f.TextParam1) ||
        Attacker(c).CurrentAttack >= Target(c).CurrentAttack)
        return;
    Announce(f.CardNo, "The Field card's effect is Triggered by your opponent's Monster!",
             "Triggered Effect");
    if (AttackerHere(c)) AddTo(Attacker(c).AttackModifier, f.Param1);
    RefreshBoard();
}

// --- The values compared (ordered) ---------------------------------------------------------------

void MeetsTheWeakerValue(OppAttackCall& c) {  // 681
    if (AttackerCardCode(c) != c.code) return;
    const KnownMonster& t = KnownFighter(c, kPlayer);
    c.defendValue = std::min(t.attack, t.defense);
}

void TargetHoldsAgainstType(OppAttackCall& c) {  // 349
    const KnownMonster& t = KnownFighter(c, kPlayer);
    if (TargetCardCode(c) != c.code || KnownFighter(c, kOpponent).subType != t.param1) return;
    Announce(c.target.card, "Your monster's effect is activated!", "Effect");
    c.defendValue = Word(1LL * c.defendValue + t.param2);
}

void TargetDrainsAttacker(OppAttackCall& c) {  // 26
    if (TargetCardCode(c) != c.code || !AttackerHere(c)) return;
    if (!AskYesNo(c.target.card, "Would you like to activate this Monster's effect?",
                  "Confirmation"))
        return;
    // The turn bonus takes away exactly the attack the monster has now, whatever bonus it
    // already carried, so that it strikes with nothing.
    if (AttackerHere(c)) AddTo(Attacker(c).TurnAttackBonus, -1LL * Attacker(c).CurrentAttack);
    if (TargetHere(c)) Target(c).EffectCode = 0;
    RefreshBoard();
}

// --- Piercing ------------------------------------------------------------------------------------

void Pierces(OppAttackCall& c) {
    c.piercing = true;
}

void PiercesWhenSwitched(OppAttackCall& c) {  // 382
    if (KnownFighter(c, kOpponent).param2 == 1) c.piercing = true;
}

}  // namespace

FxRange<OppAttackHandler> OppEquipModifierCodes() {
    return {"equipment in the computer's damage step",
            1_fx,
            1568_fx,
            {{54_fx, nullptr, &HalfTargetAttackAdded},
             {699_fx, &PlayerPaysForStrength, &ComputerPaysForStrength}}};
}

FxRange<OppAttackHandler> OppDamageStepCodes() {
    return {"the monsters in the computer's damage step",
            1_fx,
            1568_fx,
            {{496_fx, &TargetTakesAttackerBase, &AttackerTakesTargetBase},
             {349_fx, nullptr, &AttackerAnnouncesTypeEffect},
             {240_fx, &TargetEffectInDamageStep, nullptr},
             {582_fx, &TargetEffectWhileAttacking, nullptr}}};
}

FxRange<OppAttackHandler> OppDirectAttackCodes() {
    return {"the computer's direct attack",
            1_fx,
            1568_fx,
            {{181_fx, nullptr, &AttackerGoesToDefence},
             {355_fx, nullptr, &AttackerGoesToDefence},
             {420_fx, nullptr, &AttackerGoesToDefence},
             {477_fx, nullptr, &AttackerLosesBase},
             {892_fx, nullptr, &AttackerGainsBase},
             {1207_fx, nullptr, &AttackerRestsInDefence},
             {1347_fx, nullptr, &AttackerAnnouncedRest}}};
}

FxRange<OppAttackHandler> OppBattleOpeningCodes() {
    return {"the opening of the computer's battle",
            1_fx,
            1568_fx,
            {{489_fx, nullptr, &MarksAttackedByCard},
             {499_fx, nullptr, &MarksAttackedByZone},
             {706_fx, nullptr, &MarksAttackedBySwitch},
             {947_fx, nullptr, &FieldCardHelpsWeaker}}};
}

FxRange<OppAttackHandler> OppBattleValueCodes() {
    return {"the values of the computer's battle",
            1_fx,
            1568_fx,
            {{681_fx, nullptr, &MeetsTheWeakerValue},
             {349_fx, &TargetHoldsAgainstType, nullptr},
             {26_fx, &TargetDrainsAttacker, nullptr}}};
}

FxRange<OppAttackHandler> OppPiercingCodes() {
    return {"the computer's piercing monsters",
            1_fx,
            1568_fx,
            {{182_fx, nullptr, &Pierces},
             {355_fx, nullptr, &Pierces},
             {382_fx, nullptr, &PiercesWhenSwitched},
             {478_fx, nullptr, &Pierces},
             {511_fx, nullptr, &Pierces},
             {583_fx, nullptr, &Pierces},
             {1162_fx, nullptr, &Pierces}}};
}

FxRange<OppAttackHandler> OppPiercingEquipCodes() {
    return {"the computer's piercing equipment",
            1_fx,
            1568_fx,
            {{183_fx, nullptr, &Pierces},
             {435_fx, nullptr, &Pierces},
             {572_fx, nullptr, &Pierces},
             {573_fx, nullptr, &Pierces}}};
}

}  // namespace vantor::battle
