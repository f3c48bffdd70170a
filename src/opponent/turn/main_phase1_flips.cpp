// The end of the computer's Main Phase 1 tail, which works on its own monsters: those that turn
// themselves face down, the Reverse summons of its face-down monsters, and the position passes
// (the first here, the second shared with the closing steps and Main Phase 2).
#include <initializer_list>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "opponent/turn/opponent_turn.h"
#include "opponent/turn/tail_steps.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace {

// A face-up 151 anywhere holds every monster in its position but its own kind.
bool HeldBy151(const MonsterSlot& m) {
    return IsEffectOnField(kBothSides, 151_fx, kZoneBoth) && m.EffectCode != 151_fx;
}

void RunReverseEffect(int s) {
    const MonsterSlot& m = MonsterAt(kOpponent, s);
    ReverseEffects(kOpponent, m.CardNumber, m.EffectCode, 0, s, m.CardNumber);
}

bool WantsReverseSummon(int s) {
    const MonsterSlot& m = MonsterAt(kOpponent, s);
    bool yes = IsOneOf(m.EffectCode, {33_fx, 40_fx, 75_fx, 78_fx, 100_fx, 142_fx, 143_fx, 159_fx,
                                      400_fx, 524_fx, 529_fx, 745_fx, 967_fx}) ||
               (m.EffectCode == 158_fx && CountMonsters(kPlayer) >= 1);
    if (HeldBy151(m) || IsEffectOnField(kPlayer, 587_fx, kZoneBoth) ||
        OppPositionHeldByPlayer(s, Binding::AnyCard))
        yes = false;
    return yes || CountMonsters(kPlayer) == 0;
}

void ReverseSummons() {
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(kOpponent, s);
        if (!Occupied(m) || m.FaceDown != 1 || m.PositionChanged != 0 || m.PlacedNormally != 0)
            continue;
        if (!WantsReverseSummon(s)) continue;
        m.FaceDown = 0;
        // The answers may destroy the monster turned up and bring another (or a copy) into its
        // zone: the Reverse effect and the summon's steps are the turned monster's only.
        const HeldMonster turned = HoldMonster(kOpponent, s);
        SetMonsterPosition(kOpponent, s, kAttackPosition, Changed::AsTurnsChange);
        RefreshBoard();
        if (!turned.Stands()) continue;
        Announce(turned.card, "Your opponent Reverse Summons this Monster!", "Reverse Summon");
        RunReverseEffect(s);
        if (turned.Stands()) OnSummonEffects(kOpponent, s, turned.card, 2);
    }
}

bool FirstPassMayChange(int s) {
    const MonsterSlot& m = MonsterAt(kOpponent, s);
    bool d = true;
    if (m.CurrentAttack < 2 * m.CurrentDefense) d = false;
    if (m.CurrentAttack > m.CurrentDefense) d = true;
    if (HeldBy151(m) || OppPositionHeldByPlayer(s, Binding::AnyCard)) return false;
    if (m.PositionChanged == 1 || m.AttackedThisTurn == 1) return false;
    if ((m.EffectCode == 181_fx || m.EffectCode == 420_fx) && m.Param1 > 0) return false;
    return d;
}

// Defenders that beat the player's field attack; weak attackers of Level 2 or lower defend.
void FirstPositionPass() {
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(kOpponent, s);
        if (!Occupied(m) || m.PlacedNormally != 0 || !FirstPassMayChange(s)) continue;
        if (m.Position == 1) {
            if (AiMonsterBeatsPlayer(s)) {
                m.Position = 0;
                m.PositionChanged = 1;
                if (m.FaceDown != 0) {
                    m.FaceDown = 0;
                    // The board's field conditions can destroy a monster whose burn decides
                    // the duel.
                    RefreshBoard();
                    Announce(m.CardNumber, "Your opponent Reverse Summons this card!",
                             "Reverse Summon");
                    RunReverseEffect(s);
                }
            }
            RefreshBoard();
        } else if (Card(m.CardNumber).Level <= 2) {
            const int atk = m.CurrentAttack;
            const int def = m.CurrentDefense;
            // A monster an answer brings into the zone meanwhile was not moved by this pass.
            const HeldMonster moved = HoldMonster(kOpponent, s);
            SetMonsterPosition(kOpponent, s, kDefencePosition, Changed::AsTurnsChange);
            if (atk > def) {
                if (moved.Stands() && m.FaceDown != 0) {
                    m.FaceDown = 0;
                    RunReverseEffect(s);
                }
            } else {
                RefreshBoard();
                TriggerSetCards(kPlayer, 905_fx, 0, SetOffer::Skip);
            }
            if (moved.Stands()) MonsterAt(kOpponent, s).PositionChanged = 1;
            RefreshBoard();
        } else {
            RefreshBoard();
        }
    }
}

bool PositionPassMayChange(int s) {
    const MonsterSlot& m = MonsterAt(kOpponent, s);
    if (HeldBy151(m) || m.EffectCode == 479_fx) return false;
    if (m.FaceDown != 0 && IsGuardianCard(m.CardNumber) &&
        !HasRequiredCardOnField(kOpponent, m.CardNumber))
        return false;
    if (OppPositionHeldByPlayer(s, Binding::FaceUpOnly) ||
        IsEffectOnField(kPlayer, 976_fx, kZoneMagicTraps))
        return false;
    return m.AttackedThisTurn != 1;
}

}  // namespace

bool OppPositionHeldByPlayer(int slot, Binding binding) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& c = MagicTrapAt(kPlayer, z);
        if (!Occupied(c) || (binding == Binding::FaceUpOnly && c.FaceDown != 0) ||
            !BoundTo(c, kPlayer, slot + 6))
            continue;
        if (IsOneOf(c.EffectCode, {178_fx, 427_fx, 439_fx})) return true;
    }
    return false;
}

void OppSelfFlips() {
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(kOpponent, s);
        if (!FaceUp(m) || m.EffectUsed != 0 ||
            !IsOneOf(m.EffectCode, {400_fx, 524_fx, 745_fx, 967_fx}))
            continue;
        Announce(m.CardNumber, "Your opponent activates this Monster's effect!", "Effect");
        m.FaceDown = 1;
        SetMonsterPosition(kOpponent, s, kDefencePosition, Changed::Forced);
        m.EffectUsed = 1;
        RefreshBoard();
    }
}

void OppPositionPass() {
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(kOpponent, s);
        if (!Occupied(m) || m.PlacedNormally != 0 || m.PositionChanged != 0) continue;
        if (!PositionPassMayChange(s)) continue;
        if (m.Position == 1) {
            if (AiMonsterBeatsPlayer(s)) {
                m.Position = 0;
                m.PositionChanged = 1;
                Announce(m.CardNumber, "Your opponent changes this card to attack mode!",
                         "Mode Change");
                if (m.FaceDown != 0) {
                    m.FaceDown = 0;
                    RefreshBoard();
                    RunReverseEffect(s);
                }
            }
        } else if (!AiMonsterBeatsPlayer(s)) {
            // The player's answer to the change may bring another monster into the zone.
            const HeldMonster moved = HoldMonster(kOpponent, s);
            SetMonsterPosition(kOpponent, s, kDefencePosition, Changed::Forced);
            if (moved.Stands()) {
                MonsterAt(kOpponent, s).PositionChanged = 1;
                Announce(moved.card, "Your opponent changes this card to defense mode!",
                         "Mode Change");
            }
        }
        RefreshBoard();
    }
}

void OppMainPhase1TailFlips() {
    OppSelfFlips();
    ReverseSummons();
    FirstPositionPass();
}

}  // namespace vantor
