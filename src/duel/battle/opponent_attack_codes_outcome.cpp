// The outcomes of the computer's battles: which monster leaves for the Removed pile, what a
// winner does once its victim is destroyed, the winner's closing codes, the codes that keep a
// revealed monster's Reverse effect from running, and the monsters that wear down in battle.
#include <vector>

#include "board/board_access.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "duel/arm_words.h"
#include "duel/battle/opponent_attack_steps.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "effects/monster/monster_effects.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::battle {
namespace {

using namespace opp_attack;

using P = OppAttackPoint;

// Supplies the handlers and running orders for codes that act around the result of a battle the
// computer started. The table functions pair each code with a handler for the player's monster,
// the target, and one for the computer's, the attacker; the two order functions fix the sequence
// for victory and closing codes. Many rows share one handler, so c.code has to be set before a
// handler runs. Removal and Reverse handlers only change flags on the shared call, while victory
// and closing handlers read the acting side, slot and card from it and mostly end in
// MonsterEffect.
bool Before(const OppAttackCall& c) {
    return c.point == P::kBeforeAttackPosition || c.point == P::kBeforeDefencePosition;
}

// No card moves here. The two flags stay on the call until the step that owns the removal reads
// them.
void RemoveBoth(OppAttackCall& c) {
    c.removeAttacker = c.removeDefender = true;
}

// --- Removal from play ---------------------------------------------------------------------------

void AttackerCardRemovesBoth(OppAttackCall& c) {  // 36
    // The attacker is judged by its card record, which outlasts its zone, while the target's
    // handler for 36 below reads the zone code. Row 510 shares this function, so an attacker with
    // 510 removes both without the question the player gets.
    if (Before(c) && AttackerCardCode(c) == c.code) RemoveBoth(c);
}

void TargetZoneRemovesBoth(OppAttackCall& c) {  // 36
    // TargetHere has to come first: once the target has left, Target gives an empty record, and
    // test builds throw on that read.
    if (Before(c) && TargetHere(c) && Target(c).EffectCode == c.code) RemoveBoth(c);
}

void TargetCardAsksToRemoveBoth(OppAttackCall& c) {  // 510
    if (!Before(c) || TargetCardCode(c) != c.code || c.asked510) return;
    // Raised before the question is put, so a refusal is remembered as well as a consent and the
    // player is asked once per attack, even if the handler runs again at the other "before" point.
    c.asked510 = true;
    if (AskYesNo(c.target.card, "Would you like to activate this card's effect?", "Confirmation"))
        RemoveBoth(c);
}

// A winner of these codes sends its victim to the Removed pile. Code 505 already decides before
// a battle against a defending monster; the other two only when the attacker breaks it.
void AttackerCardRemovesVictim(OppAttackCall& c) {  // 505, 551, 1204
    if (AttackerCardCode(c) != c.code) return;
    const bool before505 = c.code == 505_fx && c.point == P::kBeforeDefencePosition;
    // Code 551 against a defending monster does nothing beforehand and raises the flag at
    // kAttackerBreaksDefence. For 505 this test is false, so a broken defence depends on the flag
    // having been raised at kBeforeDefencePosition.
    const bool breaks = c.code != 505_fx && c.point == P::kAttackerBreaksDefence;
    if (c.point == P::kAttackerWins || c.point == P::kEqual || before505 || breaks)
        c.removeDefender = true;
}

void TargetCardRemovesVictim(OppAttackCall& c) {  // 505, 551, 1204
    if (TargetCardCode(c) != c.code) return;
    // The defending side has no early decision, not even for 505: the attacker is flagged only
    // once the battle is equal or lost for it.
    if (c.point == P::kEqual || c.point == P::kDefenderWins) c.removeAttacker = true;
}

void AttackerTakesBothAway(OppAttackCall& c) {  // 722
    // When the attacker loses, its card record decides, and that record can still be read after
    // the monster has gone. In an equal battle the zone code decides, so the attacker must still
    // be standing.
    const bool byCard = c.point == P::kDefenderWins && AttackerCardCode(c) == c.code;
    const bool byZone = c.point == P::kEqual && AttackerHere(c) && Attacker(c).EffectCode == c.code;
    if (byCard || byZone) RemoveBoth(c);
}

void TargetTakesBothAway(OppAttackCall& c) {  // 722
    // The mirror of the attacker's handler. The target can lose in either position, so two
    // outcomes count here where the attacker's side needs only kDefenderWins.
    const bool byCard = (c.point == P::kAttackerWins || c.point == P::kAttackerBreaksDefence) &&
                        TargetCardCode(c) == c.code;
    const bool byZone = c.point == P::kEqual && TargetHere(c) && Target(c).EffectCode == c.code;
    if (byCard || byZone) RemoveBoth(c);
}

void AttackerZoneRemovesTarget(OppAttackCall& c) {  // 354
    // Works only in an equal battle and only against the other monster; the owner of the code gets
    // no removal flag from it.
    if (c.point == P::kEqual && AttackerHere(c) && Attacker(c).EffectCode == c.code)
        c.removeDefender = true;
}

void TargetZoneRemovesAttacker(OppAttackCall& c) {  // 354
    if (c.point == P::kEqual && TargetHere(c) && Target(c).EffectCode == c.code)
        c.removeAttacker = true;
}

// --- Victory lists: the acting monster is c.actingSide / c.actingSlot --------------------------

MonsterSlot& Acting(const OppAttackCall& c) {
    // The computer attacks on this road, so its acting monster is the attacker and the player's is
    // the target. The result is a live reference: writes reach the zone while the monster stands
    // and are lost in an empty record once it has left.
    return c.actingSide == kOpponent ? Attacker(c) : Target(c);
}

// The snapshot of the monster the acting one destroyed: the attacker's when the target won.
int VictimATK(const OppAttackCall& c) {
    // If the player's monster won with the attacker noted at 1800, this gives 1800, whatever the
    // attacker's zone holds now.
    return c.actingSide == kPlayer ? c.attackerATK : c.defenderATK;
}
int VictimDEF(const OppAttackCall& c) {
    return c.actingSide == kPlayer ? c.attackerDEF : c.defenderDEF;
}

void ActingEffect(const OppAttackCall& c, int code) {
    // The fourth argument is 0 here, where the battle-code handlers pass c.otherSlot. An arm
    // reached this way is not told where the loser stood.
    MonsterEffect(c.actingSide, code, c.actingSlot, 0, c.actingCard);
}

void VictoryByCard(OppAttackCall& c) {  // 1408, 1451, 1093, 1165
    ActingEffect(c, c.code);
}

void VictoryOnSavedBase(OppAttackCall& c) {  // 503, 865, 866
    // MonsterEffect takes no amount, so the value has to be in BattleDamage before the call. The
    // same order holds in the other handlers that set it.
    Duel().Battle.BattleDamage = c.savedBase;
    ActingEffect(c, c.code);
}

void VictoryOnVictimATK(OppAttackCall& c) {  // 756
    Duel().Battle.BattleDamage = VictimATK(c);
    ActingEffect(c, c.code);
}

void VictoryOnVictimDEF(OppAttackCall& c) {  // 1293
    Duel().Battle.BattleDamage = VictimDEF(c);
    ActingEffect(c, c.code);
}

void VictoryOfTheSameArm(OppAttackCall& c) {  // 945, 1338
    // Passes 945 rather than c.code, so row 1338 runs the arm of 945.
    ActingEffect(c, 945_fx);
}

void VictoryOnOwnValue(OppAttackCall& c) {  // 1473
    // Param1 comes from the card record, not from the zone, so the amount does not depend on the
    // winner still standing.
    Duel().Battle.BattleDamage = Card(c.actingCard).Param1;
    ActingEffect(c, c.code);
}

void CountsVictory(OppAttackCall& c) {  // 399
    // The tally lives in the winner's zone and is kept within a game word by AddTo.
    AddTo(Acting(c).Param2, 1);
}

void VictoryByBattleCode(OppAttackCall& c) {  // 59, 650, 652, 878, 1219, 1287
    MonsterEffect(c.actingSide, c.code, c.actingSlot, c.otherSlot, c.actingCard);
    // Set back to 0 after the arm, so that a Magic/Trap slot left selected there is not carried
    // into the next entry of the list.
    Duel().CurrentMTSlot = 0;
}

void VictoryOverNotedType(OppAttackCall& c) {  // 751
    // The victim's type was noted on the call, because its zone no longer answers for it once it
    // is destroyed. CurrentMTSlot is reset even when the types differ and no arm runs.
    if (Acting(c).Param1 == c.notedSubType)
        MonsterEffect(c.actingSide, c.code, c.actingSlot, c.otherSlot, c.actingCard);
    Duel().CurrentMTSlot = 0;
}

// --- Closing codes -------------------------------------------------------------------------------

void ClosingEffect(OppAttackCall& c) {  // 358, 579, 723
    MonsterEffect(c.actingSide, c.code, c.actingSlot, c.otherSlot, c.actingCard);
}

void PaysWithOwnStrength(OppAttackCall& c) {  // 345
    // The factor -1LL widens the product before it is negated. With a BaseAttack of 2000 and a
    // Param1 of 500, 1500 remains.
    AddTo(Acting(c).BaseAttack, -1LL * Acting(c).Param1);
}

// The fought monster's Level as it last stood: its zone may hold another monster by now.
void LevelOfTheFought(OppAttackCall& c) {  // 778
    // PickResult2 has to be filled before the call, since MonsterEffect has no parameter for a
    // Level.
    game().effects.PickResult2 = KnownFighter(c, OtherSide(c.actingSide)).level;
    MonsterEffect(c.actingSide, c.code, c.actingSlot, c.otherSlot, c.actingCard);
}

void NotesItFought(OppAttackCall& c) {  // 835, 836, 840, 841, 843
    // Set rather than counted up, so several battles leave the same mark as one.
    Acting(c).Param3 = 1;
}

// --- Reverse effects kept from running -----------------------------------------------------------

void NegatesReverseWhenAlone(OppAttackCall& c) {  // 461
    // While the attacker stands it is part of this count, so 1 means that it has no companion on
    // the computer's side.
    if (CountMonsters(kOpponent) == 1) c.revealed = false;
}

void NegatesReverse(OppAttackCall& c) {  // 890
    c.revealed = false;
}

// --- Monsters that wear down in battle against a defender --------------------------------------

void AnnounceWearing(const OppAttackCall& c) {
    Announce(Acting(c).CardNumber, MonsterTriggered(c.actingSide), "Triggered Effect");
}

void WearsDown(OppAttackCall& c) {  // 896, 1014, 1168
    AnnounceWearing(c);
    // Tested before the zone is touched. Once the monster has left, Acting gives an empty record,
    // whose missing counters would lead to DestroyMonster on a slot that may hold another monster.
    if (!Held(c, c.actingSide).Stands()) return;
    MonsterSlot& m = Acting(c);
    // The counter is tested before it is lowered: a monster with 2 goes to 1, then to 0, and is
    // destroyed in the third such battle.
    if (m.Counters < 1) {
        DestroyMonster(c.actingSide, c.actingSlot);
    } else {
        m.Counters -= 1;
    }
}

void WearsDownOnTails(OppAttackCall& c) {  // 1230
    AnnounceWearing(c);
    if (!Held(c, c.actingSide).Stands()) return;
    // Without counters the monster is destroyed and no coin is flipped. Otherwise a result of 0
    // costs one counter and any other result costs nothing. Stands is asked again after the flip,
    // and the zone is fetched anew instead of being held in a reference across it.
    if (Acting(c).Counters < 1) {
        DestroyMonster(c.actingSide, c.actingSlot);
    } else if (FlipCoin(c.actingSide) == 0 && Held(c, c.actingSide).Stands()) {
        Acting(c).Counters -= 1;
    }
}

}  // namespace

// In each row the first handler serves the player's target and the second the computer's attacker.
// The three winner codes share their handlers, which tell 505 from the others by c.code.
FxRange<OppAttackHandler> OppRemovalCodes() {
    return {"removal from play in the computer's battle",
            1_fx,
            1568_fx,
            {{36_fx, &TargetZoneRemovesBoth, &AttackerCardRemovesBoth},
             {510_fx, &TargetCardAsksToRemoveBoth, &AttackerCardRemovesBoth},
             {505_fx, &TargetCardRemovesVictim, &AttackerCardRemovesVictim},
             {551_fx, &TargetCardRemovesVictim, &AttackerCardRemovesVictim},
             {1204_fx, &TargetCardRemovesVictim, &AttackerCardRemovesVictim},
             {722_fx, &TargetTakesBothAway, &AttackerTakesBothAway},
             {354_fx, &TargetZoneRemovesAttacker, &AttackerZoneRemovesTarget}}};
}

// Both columns name the same function because the handlers find their monster through actingSide,
// actingSlot and actingCard, which must be filled in first. The row order here is not the running
// order: a new code also needs an entry in the lists of OppVictoryOrder.
FxRange<OppAttackHandler> OppVictoryCodes() {
    return {"the winners of the computer's battles",
            1_fx,
            1568_fx,
            {{399_fx, &CountsVictory, &CountsVictory},
             {503_fx, &VictoryOnSavedBase, &VictoryOnSavedBase},
             {865_fx, &VictoryOnSavedBase, &VictoryOnSavedBase},
             {866_fx, &VictoryOnSavedBase, &VictoryOnSavedBase},
             {756_fx, &VictoryOnVictimATK, &VictoryOnVictimATK},
             {945_fx, &VictoryOfTheSameArm, &VictoryOfTheSameArm},
             {1338_fx, &VictoryOfTheSameArm, &VictoryOfTheSameArm},
             {1408_fx, &VictoryByCard, &VictoryByCard},
             {1451_fx, &VictoryByCard, &VictoryByCard},
             {1093_fx, &VictoryByCard, &VictoryByCard},
             {1165_fx, &VictoryByCard, &VictoryByCard},
             {1293_fx, &VictoryOnVictimDEF, &VictoryOnVictimDEF},
             {1473_fx, &VictoryOnOwnValue, &VictoryOnOwnValue},
             {59_fx, &VictoryByBattleCode, &VictoryByBattleCode},
             {650_fx, &VictoryByBattleCode, &VictoryByBattleCode},
             {652_fx, &VictoryByBattleCode, &VictoryByBattleCode},
             {878_fx, &VictoryByBattleCode, &VictoryByBattleCode},
             {1219_fx, &VictoryByBattleCode, &VictoryByBattleCode},
             {1287_fx, &VictoryByBattleCode, &VictoryByBattleCode},
             {751_fx, &VictoryOverNotedType, &VictoryOverNotedType}}};
}

// As with the victory codes, the acting monster must be set on the call before a row runs, and
// OppClosingOrder gives the sequence.
FxRange<OppAttackHandler> OppClosingCodes() {
    return {"the closing codes of the computer's battles",
            1_fx,
            1568_fx,
            {{358_fx, &ClosingEffect, &ClosingEffect},
             {579_fx, &ClosingEffect, &ClosingEffect},
             {723_fx, &ClosingEffect, &ClosingEffect},
             {345_fx, &PaysWithOwnStrength, &PaysWithOwnStrength},
             {778_fx, &LevelOfTheFought, &LevelOfTheFought},
             {835_fx, &NotesItFought, &NotesItFought},
             {836_fx, &NotesItFought, &NotesItFought},
             {840_fx, &NotesItFought, &NotesItFought},
             {841_fx, &NotesItFought, &NotesItFought},
             {843_fx, &NotesItFought, &NotesItFought}}};
}

// The player's column is empty because only the attacker can silence the monster it turned up, and
// on this road the attacker is the computer's.
FxRange<OppAttackHandler> OppReverseNegationCodes() {
    return {"the computer's attackers that keep Reverse effects down",
            1_fx,
            1568_fx,
            {{461_fx, nullptr, &NegatesReverseWhenAlone}, {890_fx, nullptr, &NegatesReverse}}};
}

FxRange<OppAttackHandler> OppCounterCodes() {
    return {"monsters that wear down against a defender",
            1_fx,
            1568_fx,
            {{896_fx, &WearsDown, &WearsDown},
             {1014_fx, &WearsDown, &WearsDown},
             {1168_fx, &WearsDown, &WearsDown},
             {1230_fx, &WearsDownOnTails, &WearsDownOnTails}}};
}

const std::vector<OppListEntry>& OppVictoryOrder(OppAttackPoint outcome, int actingSide) {
    // In these lists kBattle marks exactly the codes whose handlers pass c.otherSlot to the
    // effect, and kCard the rest. An entry's mark and its handler have to be changed together.
    constexpr bool kBattle = true, kCard = false;
    static const std::vector<OppListEntry> attackerWins{
        {399_fx, kCard},   {59_fx, kBattle}, {650_fx, kBattle}, {652_fx, kBattle},
        {878_fx, kBattle}, {756_fx, kCard},  {945_fx, kCard},   {1338_fx, kCard},
        {1408_fx, kCard},  {1451_fx, kCard}, {1093_fx, kCard},  {1165_fx, kCard},
        {1293_fx, kCard},  {1473_fx, kCard}, {751_fx, kBattle}, {1219_fx, kBattle},
        {1287_fx, kBattle}};
    // An equal battle runs no kCard entries. The target's list differs from the attacker's only at
    // the start: 650 comes before 59 here, and after it there.
    static const std::vector<OppListEntry> equalTarget{
        {650_fx, kBattle}, {59_fx, kBattle},   {652_fx, kBattle}, {878_fx, kBattle},
        {751_fx, kBattle}, {1219_fx, kBattle}, {1287_fx, kBattle}};
    static const std::vector<OppListEntry> equalAttacker{
        {59_fx, kBattle},  {650_fx, kBattle},  {652_fx, kBattle}, {878_fx, kBattle},
        {751_fx, kBattle}, {1219_fx, kBattle}, {1287_fx, kBattle}};
    // The same codes as in attackerWins, but 59, 650, 652 and 878 wait until the kCard entries are
    // done.
    static const std::vector<OppListEntry> defenderWins{
        {399_fx, kCard},   {756_fx, kCard},   {945_fx, kCard},   {1338_fx, kCard},
        {1408_fx, kCard},  {1451_fx, kCard},  {1093_fx, kCard},  {1165_fx, kCard},
        {1293_fx, kCard},  {1473_fx, kCard},  {59_fx, kBattle},  {650_fx, kBattle},
        {652_fx, kBattle}, {878_fx, kBattle}, {751_fx, kBattle}, {1219_fx, kBattle},
        {1287_fx, kBattle}};
    // The only list with 503, 865 and 866, the codes that work on savedBase. They come first, and
    // 399 counts the victory only after the other kCard entries.
    static const std::vector<OppListEntry> breaksDefence{
        {503_fx, kCard},   {865_fx, kCard},   {866_fx, kCard},    {756_fx, kCard},
        {945_fx, kCard},   {1338_fx, kCard},  {1408_fx, kCard},   {1451_fx, kCard},
        {1093_fx, kCard},  {1165_fx, kCard},  {1293_fx, kCard},   {1473_fx, kCard},
        {399_fx, kCard},   {59_fx, kBattle},  {650_fx, kBattle},  {652_fx, kBattle},
        {878_fx, kBattle}, {751_fx, kBattle}, {1219_fx, kBattle}, {1287_fx, kBattle}};
    static const std::vector<OppListEntry> none;
    switch (outcome) {
        case P::kAttackerWins:
            return attackerWins;
        case P::kEqual:
            return actingSide == kPlayer ? equalTarget : equalAttacker;
        case P::kDefenderWins:
            return defenderWins;
        case P::kAttackerBreaksDefence:
            return breaksDefence;
        // An outcome without victory codes gets an empty list. It is static like the others, so
        // the returned reference stays valid.
        default:
            return none;
    }
}

const std::vector<OppListEntry>& OppClosingOrder(OppAttackPoint outcome, bool withBaseLoss) {
    constexpr bool kZone = true, kCard = false;
    // Built once: the orders are fixed, and a battle asks for one twice.
    static const auto build = [](bool baseLossFirst, bool baseLossLast) {
        const std::vector<OppListEntry> effects{{358_fx, kCard}, {579_fx, kCard}, {723_fx, kCard}};
        const std::vector<OppListEntry> level{{778_fx, kCard}};
        const std::vector<OppListEntry> marks{
            {835_fx, kZone}, {836_fx, kZone}, {840_fx, kZone}, {841_fx, kZone}, {843_fx, kZone}};
        const std::vector<OppListEntry> baseLoss{{345_fx, kCard}};
        // The order starts with 358, 579 and 723, then takes 778 and the marks; 345 goes in before
        // 778, at the very end, or nowhere.
        std::vector<OppListEntry> order = effects;
        auto add = [&order](const std::vector<OppListEntry>& part) {
            order.insert(order.end(), part.begin(), part.end());
        };
        // The winner over a defending monster pays for its strength before the rest.
        if (baseLossFirst) add(baseLoss);
        add(level);
        add(marks);
        if (baseLossLast) add(baseLoss);
        return order;
    };
    static const std::vector<OppListEntry> baseLossFirst = build(true, false);
    static const std::vector<OppListEntry> baseLossLast = build(false, true);
    static const std::vector<OppListEntry> noBaseLoss = build(false, false);
    // With withBaseLoss set, kDefenderWins gives 358, 579, 723, 778, 835, 836, 840, 841, 843, 345,
    // while a broken defence moves 345 to just before 778. An equal battle never includes 345,
    // whatever the flag says.
    if (outcome == P::kAttackerBreaksDefence && withBaseLoss) return baseLossFirst;
    if (outcome != P::kAttackerBreaksDefence && outcome != P::kEqual && withBaseLoss)
        return baseLossLast;
    return noBaseLoss;
}

}  // namespace vantor::battle
