// The beginning of a turn: one-turn flags, per-turn monster words, the turn side and the
// hand discards that an effect set for this moment.
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "board/windows/duel_side_forms.h"
#include "board/windows/reward_forms.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/arm_words.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_common.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"

namespace vantor {

namespace {

void ClearAttackMarks(MonsterSlot& m) {
    m.AttackedThisTurn = 0;
    for (int t = 1; t <= 5; ++t) m.AttackedTarget[t] = 0;
}

// Codes that keep an earned effect state in EffectUsed across turns.
bool KeepsEffectState(int side, int effectCode) {
    if (effectCode == 107_fx || effectCode == 954_fx) return true;
    return side == kPlayer && effectCode == 1152_fx;
}

void CarryOutDelayedDiscard(int side) {
    Pair& record = OfSide(side, Duel().PlayerDelayedDiscard, Duel().OppDelayedDiscard);
    if (record[1] != 1) return;
    Announce(record[2],
             SideText(side, "You discard your hand!", "Your opponent discards his or her hand!"),
             "Effect");
    // The side discards as its own cause: the discard effects run without their secondary part,
    // which belongs to a discard the other side forced.
    DiscardHand(side, side);
    record[1] = 0;
}

}  // namespace

void BeginTurn(int side) {
    DuelState& d = Duel();
    // The last turn's end left the turn's cells fresh (the shields, locks, marks and flags of a
    // turn among them).
    StartTurnCells();
    if (side != kPlayer && side != kOpponent) return;
    ApplyContinuousBoosts();
    for (int s = 1; s <= 5; ++s) {
        d.PlayerMonsters[s].TurnAttackBonus = d.PlayerMonsters[s].TurnDefenseBonus = 0;
        d.OppMonsters[s].TurnAttackBonus = d.OppMonsters[s].TurnDefenseBonus = 0;
    }
    auto& own = MonsterZones(side);
    auto& other = MonsterZones(OtherSide(side));
    OfSide(side, d.PlayerNormalSummoned, d.OppNormalSummoned) = 0;
    for (int s = 1; s <= 5; ++s) {
        ClearAttackMarks(own[s]);
        ClearAttackMarks(other[s]);
        if (!KeepsEffectState(side, own[s].EffectCode)) own[s].EffectUsed = 0;
        own[s].PositionChanged = 0;
    }
    d.ActingSide = side;
    d.TurnSide = side;
    CarryOutDelayedDiscard(side);
    CarryOutDelayedDiscard(OtherSide(side));
    RefreshBoard();
}

}  // namespace vantor
