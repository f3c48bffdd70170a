// The codes of the player's attack that settle an outcome: the removal codes, the winner's
// victory list and its closing codes.
#include "board/board_access.h"
#include "board/screen/announce.h"
#include "duel/battle/battle.h"
#include "duel/battle/battle_tables.h"
#include "duel/battle/player_attack_helpers.h"
#include "duel/summoning/summoning.h"
#include "effects/monster/monster_effects.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::battle {

namespace {

using O = BattleOutcome;

// --- The removal codes ----------------------------------------------------------------------

void RemoveBoth(PlayerAttackCall& c) {
    // Only flags are set; no card moves here. Setting them again at a later outcome changes
    // nothing.
    c.removeAttacker = c.removeDefender = true;
}

// Both leave for the Removed piles, before the outcome and when the defender wins.
void AttackerRemovesBoth(PlayerAttackCall& c) {
    if (AttackerCardIs(c) &&
        (c.outcome == O::BeforeOutcome || c.outcome == O::DefenderWinsAtAttack))
        RemoveBoth(c);
}
// The outcomes are the same as in the attacker's arm, not mirrored: when the defender wins, this
// monster is the winner and still leaves with its foe.
void TargetRemovesBoth(PlayerAttackCall& c) {
    if (TargetZoneIs(c) && (c.outcome == O::BeforeOutcome || c.outcome == O::DefenderWinsAtAttack))
        RemoveBoth(c);
}

// The monster it battles leaves for the Removed pile, whatever the outcome.
void AttackerRemovesItsFoe(PlayerAttackCall& c) {
    // Acts at the single point before the outcome, so the flag stands whichever side then wins.
    if (AttackerCardIs(c) && c.outcome == O::BeforeOutcome) c.removeDefender = true;
}
void TargetRemovesItsFoe(PlayerAttackCall& c) {
    if (TargetCardIs(c) && c.outcome == O::BeforeOutcome) c.removeAttacker = true;
}

// The monster it destroys leaves for the Removed pile: the winner's outcomes, the equal one,
// and (505 alone) any battle against a defence-position monster.
bool BanishesWhenWinning(const PlayerAttackCall& c, bool attackerSide) {
    // attackerSide tells whose card is asking. At AttackerWinsAtAttack the attacker's card gets
    // true and the target's false; at DefenderWinsAtAttack it is the reverse.
    switch (c.outcome) {
        case O::BeforeOutcome:
            return c.code == 505_fx && c.defenderPosition == 1;
        case O::AttackerWinsAtAttack:
            return attackerSide;
        case O::Equal:
            return true;
        case O::DefenderWinsAtAttack:
            return !attackerSide;
        case O::AttackerWinsAtDefence:
            // Code 505 is left out because its case before the outcome has already answered for a
            // defence-position monster.
            return attackerSide && c.code != 505_fx;
        default:
            return false;
    }
}
void AttackerBanishesLoser(PlayerAttackCall& c) {
    if (AttackerCardIs(c) && BanishesWhenWinning(c, true)) c.removeDefender = true;
}
void TargetBanishesLoser(PlayerAttackCall& c) {
    if (!TargetCardIs(c)) return;
    // Code 551 on the target's side has one case of its own: beaten in defence position, it takes
    // the attacker along and leaves too. The general test would give false here, so this must come
    // first.
    if (c.code == 551_fx && c.outcome == O::AttackerWinsAtDefence) {
        RemoveBoth(c);
        return;
    }
    if (BanishesWhenWinning(c, false)) c.removeAttacker = true;
}

bool BeforeOrDefenderWins(const PlayerAttackCall& c) {
    return c.outcome == O::BeforeOutcome || c.outcome == O::DefenderWinsAtAttack;
}
// The player may refuse, and a refusal is not recorded: the question is put at either of the two
// outcomes this arm is run for.
void AttackerRemovesBothIfWanted(PlayerAttackCall& c) {
    if (!AttackerCardIs(c) || !BeforeOrDefenderWins(c)) return;
    if (AskYesNo(c.attackerCard, "Would you like to activate this card's effect?", "Confirmation"))
        RemoveBoth(c);
}
// The computer's side of the same code asks nothing and always removes both.
void TargetRemovesBothAlways(PlayerAttackCall& c) {
    if (TargetCardIs(c) && BeforeOrDefenderWins(c)) RemoveBoth(c);
}

// Both leave when this monster loses at attack position, or the two are equal.
void AttackerRemovesBothOnLoss(PlayerAttackCall& c) {
    if (AttackerCardIs(c) && (c.outcome == O::Equal || c.outcome == O::DefenderWinsAtAttack))
        RemoveBoth(c);
}
// The mirror of the attacker's arm: this monster's loss at attack position is the attacker's win.
void TargetRemovesBothOnLoss(PlayerAttackCall& c) {
    if (TargetCardIs(c) && (c.outcome == O::Equal || c.outcome == O::AttackerWinsAtAttack))
        RemoveBoth(c);
}

// --- The victory lists ----------------------------------------------------------------------

int WinnerCard(const PlayerAttackCall& c) {
    // Taken from the numbers noted in the call, not from the zone, so it still answers after the
    // winner has left the field.
    return c.winnerSide == kPlayer ? c.attackerCard : c.target.card;
}
bool WinnerCardIs(const PlayerAttackCall& c) {
    return CardCode(WinnerCard(c)) == c.code;
}
// The winner itself, while it stands: a monster that came into its zone since won nothing.
bool WinnerPresent(const PlayerAttackCall& c) {
    return Held(c, c.winnerSide).Stands();
}
// Gives the zone itself, to be read or changed. Callers check WinnerPresent first, or they could
// write to another monster.
MonsterSlot& Winner(const PlayerAttackCall& c) {
    return c.winnerSide == kPlayer ? Attacker(c) : Target(c);
}
// The loser may already be gone, so its strength comes from the values kept in the call:
// defenderATK when the player won, attackerATK otherwise.
int LoserATK(const PlayerAttackCall& c) {
    return c.winnerSide == kPlayer ? c.defenderATK : c.attackerATK;
}
int LoserDEF(const PlayerAttackCall& c) {
    return c.winnerSide == kPlayer ? c.defenderDEF : c.attackerDEF;
}
// The loser's slot is handed on only when passesLoser is set; otherwise the effect gets 0.
void WinnerEffect(const PlayerAttackCall& c, int code) {
    MonsterEffect(c.winnerSide, code, c.winnerSlot, c.passesLoser ? c.loserSlot : 0, WinnerCard(c));
}

// A battle code, granted by the monster's own code or by an Equipment card, whose zone the test
// leaves in CurrentMTSlot for the effect; a code that does not act leaves the cell as it was.
bool BattleCodeActs(const PlayerAttackCall& c) {
    DuelState& d = Duel();
    // Saved before the test, because the lookup may write the cell even when the code it finds is
    // a different one.
    const int before = d.CurrentMTSlot;
    if (!WinnerPresent(c)) return false;
    if (GetSlotBattleCode(c.winnerSide, c.winnerSlot) == c.code) return true;
    d.CurrentMTSlot = before;
    return false;
}

void BattleCode(PlayerAttackCall& c) {
    if (!BattleCodeActs(c)) return;
    WinnerEffect(c, c.code);
    // Cleared after the effect has used it, so that a later effect does not take this Equipment
    // zone for its own.
    Duel().CurrentMTSlot = 0;
}

void BattleCodeAgainstSubType(PlayerAttackCall& c) {
    if (!BattleCodeActs(c)) return;
    // Param1 is read from the winning monster's zone, even when the code itself was granted by an
    // Equipment card.
    if (c.notedSubType == Winner(c).Param1) WinnerEffect(c, c.code);
}

void CountsVictories(PlayerAttackCall& c) {
    // The count lives in the Param2 of the monster's zone, so both tests are needed: the right
    // card must have won, and it must still stand there.
    if (WinnerCardIs(c) && WinnerPresent(c)) AddTo(Winner(c).Param2, 1);
}

void WinnerEffectWithDamage(PlayerAttackCall& c, int damage) {
    // BattleDamage carries the value to the effect and has to be written before the call. It
    // replaces what was there: a loser with 1800 attack leaves 1800 in it.
    Duel().Battle.BattleDamage = damage;
    WinnerEffect(c, c.code);
}

void GainsLosersAttack(PlayerAttackCall& c) {
    if (WinnerCardIs(c)) WinnerEffectWithDamage(c, LoserATK(c));
}
void GainsLosersDefence(PlayerAttackCall& c) {
    if (WinnerCardIs(c)) WinnerEffectWithDamage(c, LoserDEF(c));
}
void GainsOwnValue(PlayerAttackCall& c) {
    // The value comes from the card's own entry, so changes made to Param1 in the monster's zone
    // do not count.
    if (WinnerCardIs(c)) WinnerEffectWithDamage(c, Card(WinnerCard(c)).Param1);
}
void GainsLosersBase(PlayerAttackCall& c) {
    // Uses the base attack noted in the call, which is kept apart from the attack value that
    // LoserATK gives.
    if (WinnerCardIs(c)) WinnerEffectWithDamage(c, c.notedBaseAttack);
}
void GainsHalfLosersBase(PlayerAttackCall& c) {
    // Half the noted base attack: 1700 hands 850 to the effect.
    if (WinnerCardIs(c)) WinnerEffectWithDamage(c, HalfToEven(c.notedBaseAttack));
}
void GainsHalfLosersBaseDefence(PlayerAttackCall& c) {
    if (WinnerCardIs(c)) WinnerEffectWithDamage(c, HalfToEven(c.notedBaseDefense));
}

void WinnerCardEffect(PlayerAttackCall& c) {
    if (WinnerCardIs(c)) WinnerEffect(c, c.code);
}
// Two cards share one effect.
void WinnerSharedEffect(PlayerAttackCall& c) {
    // The fixed code is passed in place of c.code, so a winner with 1338 runs the effect of 945.
    if (WinnerCardIs(c)) WinnerEffect(c, 945_fx);
}

// --- The closing codes ----------------------------------------------------------------------

void ClosingEffect(PlayerAttackCall& c) {
    // Unlike WinnerEffect, this hands on the loser's slot without looking at passesLoser.
    if (WinnerCardIs(c))
        MonsterEffect(c.winnerSide, c.code, c.winnerSlot, c.loserSlot, WinnerCard(c));
}

void WinningCosts(PlayerAttackCall& c) {
    if (!WinnerCardIs(c) || c.outcome == O::Equal || !WinnerPresent(c)) return;
    // The winner pays its own Param1 from its base attack at each win: 2000 with a Param1 of 500
    // becomes 1500, then 1000. The factor -1LL makes the product 64-bit. An equal battle costs
    // nothing.
    AddTo(Winner(c).BaseAttack, -1LL * Winner(c).Param1);
}

void NotesLosersLevel(PlayerAttackCall& c) {
    if (!WinnerCardIs(c)) return;
    // The loser's Level as it last stood: its zone may hold another monster by now.
    game().effects.PickResult2 = KnownFighter(c, OtherSide(c.winnerSide)).level;
    MonsterEffect(c.winnerSide, c.code, c.winnerSlot, c.loserSlot, WinnerCard(c));
}

void MarksForEndPhase(PlayerAttackCall& c) {
    // Goes by the EffectCode in the zone, not by the noted card number, and only leaves a mark in
    // Param3; the effect does not run here.
    if (WinnerPresent(c) && Winner(c).EffectCode == c.code) Winner(c).Param3 = 1;
}

}  // namespace

FxRange<PlayerAttackHandler> RemovalCodes() {
    return {"the removal codes",
            1_fx,
            1568_fx,
            {{36_fx, &AttackerRemovesBoth, &TargetRemovesBoth},
             {354_fx, &AttackerRemovesItsFoe, &TargetRemovesItsFoe},
             {505_fx, &AttackerBanishesLoser, &TargetBanishesLoser},
             {510_fx, &AttackerRemovesBothIfWanted, &TargetRemovesBothAlways},
             {551_fx, &AttackerBanishesLoser, &TargetBanishesLoser},
             {722_fx, &AttackerRemovesBothOnLoss, &TargetRemovesBothOnLoss},
             {1204_fx, &AttackerBanishesLoser, &TargetBanishesLoser}}};
}

// Most rows name the same function twice, because winnerSide already tells it whose monster won.
// Codes 503, 865 and 866 have no second arm and so do nothing for the target's side.
FxRange<PlayerAttackHandler> VictoryCodes() {
    return {"the victory lists",
            1_fx,
            1568_fx,
            {{59_fx, &BattleCode, &BattleCode},
             {650_fx, &BattleCode, &BattleCode},
             {652_fx, &BattleCode, &BattleCode},
             {878_fx, &BattleCode, &BattleCode},
             {751_fx, &BattleCodeAgainstSubType, &BattleCodeAgainstSubType},
             {1219_fx, &BattleCode, &BattleCode},
             {1287_fx, &BattleCode, &BattleCode},
             {399_fx, &CountsVictories, &CountsVictories},
             {503_fx, &GainsLosersBase, nullptr},
             {756_fx, &GainsLosersAttack, &GainsLosersAttack},
             {865_fx, &GainsHalfLosersBase, nullptr},
             {866_fx, &GainsHalfLosersBaseDefence, nullptr},
             {945_fx, &WinnerSharedEffect, &WinnerSharedEffect},
             {1338_fx, &WinnerSharedEffect, &WinnerSharedEffect},
             {1093_fx, &WinnerCardEffect, &WinnerCardEffect},
             {1165_fx, &WinnerCardEffect, &WinnerCardEffect},
             {1293_fx, &GainsLosersDefence, &GainsLosersDefence},
             {1408_fx, &WinnerCardEffect, &WinnerCardEffect},
             {1451_fx, &WinnerCardEffect, &WinnerCardEffect},
             {1473_fx, &GainsOwnValue, &GainsOwnValue}}};
}

FxRange<PlayerAttackHandler> ClosingCodes() {
    return {"the closing codes",
            1_fx,
            1568_fx,
            {{358_fx, &ClosingEffect, &ClosingEffect},
             {579_fx, &ClosingEffect, &ClosingEffect},
             {723_fx, &ClosingEffect, &ClosingEffect},
             {345_fx, &WinningCosts, &WinningCosts},
             {778_fx, &NotesLosersLevel, &NotesLosersLevel},
             {835_fx, &MarksForEndPhase, &MarksForEndPhase},
             {836_fx, &MarksForEndPhase, &MarksForEndPhase},
             {840_fx, &MarksForEndPhase, &MarksForEndPhase},
             {841_fx, &MarksForEndPhase, &MarksForEndPhase},
             {843_fx, &MarksForEndPhase, &MarksForEndPhase}}};
}

}  // namespace vantor::battle
