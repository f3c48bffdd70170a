// The play effects of codes 700-999.
#include <string>

#include "board/leave_field.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/battle/player_attack_helpers.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arms.h"
#include "effects/play/play_tables.h"
#include "effects/play/target_arms.h"
#include "opponent/turn/opponent_turn.h"
#include "state/sides.h"

namespace vantor::play_effects {

namespace {

using battle::Clamp16;

DuelState& D() {
    return Duel();
}

bool FaceUpOwn(int card) {
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(kPlayer, s);
        if (m.CardNumber == card && m.FaceDown == 0) return true;
    }
    return false;
}

void GainAndGift(PlayCall& c) {
    if (!Answered(c, Card(c.valuesCard).Class)) return;
    GainLifePoints(kPlayer, c.param1);
    if (!DuelIsOver()) EffectDraw(kOpponent, c.param2);
}

// Card Param1 gives way to as many Tokens as the opponent has monsters. The question comes
// before the room test, so an answer may still be refused.
void TokensForSacrifice(PlayCall& c) {
    const bool room = CountMonsters(kPlayer) + CountMonsters(kOpponent) - 1 <= 5;
    int chosen = 0;
    for (int s = 1; s <= 5 && chosen == 0; ++s) {
        const MonsterSlot& m = MonsterAt(kPlayer, s);
        if (m.CardNumber == c.param1 && m.FaceDown == 0 &&
            AskYesNo(m.CardNumber, "Choose this Monster?)"))
            chosen = s;
    }
    if (!room || chosen == 0) {
        Refuse(c, "You can't activate that card.");
        return;
    }
    if (!Answered(c)) return;
    const int n = CountMonsters(kOpponent);
    DestroyMonsterByEffect(kPlayer, chosen, 3);
    for (int i = 0; i < n && !DuelIsOver() && FindFreeMonsterSlot(kPlayer) > 0; ++i) {
        const int position = ChooseDefenseMode(kPlayer, 0);
        PlaceMonster(kPlayer, c.param2, {.position = position});
    }
}

// Both sides meet at the average of their Life Points, if the opponent agrees.
void Handshake(PlayCall& c) {
    DuelState& d = D();
    bool revealed = false;
    const int at = FirstExactCopyInHand(kPlayer, c.param1);
    if (at > 0) revealed = AskYesNo(c.param1, "Reveal this card from your hand?");
    if (!revealed && d.OppLP >= d.PlayerLP) {
        Announce(0, "Your opponent refuses the handshake.");
        return;
    }
    Announce(0, "Your opponent accepts the handshake.");
    const int even = HalfToEven(static_cast<long long>(d.PlayerLP) + d.OppLP);
    d.PlayerLP = even;
    d.OppLP = even;
    ShowLifePoints();
}

void MainPhaseOneWipe(PlayCall& c) {
    if (!FaceUpOwn(c.param1) || D().Phase != 3) {
        Refuse(c, "You can't activate that card.");
        return;
    }
    if (!Answered(c)) return;
    for (int s = 1; s <= 5 && !DuelIsOver(); ++s) {
        const MonsterSlot& m = MonsterAt(kOpponent, s);
        if (m.CardNumber == 0) continue;
        OfferSummonFromHandOrDeck(kOpponent, m.EffectCode, 0);
        DestroyMonster(kOpponent, s, 0);
    }
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(kPlayer, s);
        if (m.CardNumber == c.param1 && m.FaceDown == 0) m.AttackedThisTurn = 1;
    }
    OfferSummonFromHandOrDeck(kOpponent, 0, -1);
}

void BurnThenGain(PlayCall& c) {
    DealDamage(kOpponent, c.param1);
    if (!DuelIsOver()) GainLifePoints(kPlayer, c.param1);
}

void MagicTrapWipe(PlayCall& c) {
    if (!FaceUpOwn(c.param1)) {
        Refuse(c, "You can't activate that card.");
        return;
    }
    if (!Answered(c)) return;
    for (int s = 1; s <= 5 && !DuelIsOver(); ++s)
        if (MagicTrapAt(kOpponent, s).CardNumber != 0) DestroyMagicTrap(kOpponent, s);
}

// Low-Level Normal Monsters grow for the turn and go at its end.
void NormalsGrow(PlayCall& c) {
    const auto legal = [&](const MonsterSlot& m) {
        return m.CardNumber != 0 && m.FaceDown == 0 && !IsTokenCard(m.CardNumber) &&
               Card(m.CardNumber).SubKind == 0 && m.Level <= c.param1;
    };
    bool any = false;
    for (int s = 1; s <= 5; ++s) any = any || legal(MonsterAt(kPlayer, s));
    if (!any) {
        Refuse(c, "You can't activate that card.");
        return;
    }
    if (!Answered(c)) return;
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(kPlayer, s);
        if (!legal(m)) continue;
        m.BaseAttack = Clamp16(static_cast<long long>(m.BaseAttack) + c.param2);
        m.BaseDefense = Clamp16(static_cast<long long>(m.BaseDefense) + c.param2);
        m.EndTurnFate = 1;
    }
}

// Param1 Normal cards of the Cemetery go to the hand, one window each.
void NormalsToHand(PlayCall& c) {
    DuelState& d = D();
    int normals = 0;
    for (int i = 1; i <= d.PlayerCemeteryCount; ++i)
        normals += Card(d.PlayerCemetery[i]).SubKind == 0 ? 1 : 0;
    if (normals < c.param1) {
        Refuse(c, "You don't have any legal targets in your Cemetery.");
        return;
    }
    if (!Answered(c)) return;
    d.PickerSide = kPlayer;
    d.PickerMode = 0;
    for (int i = 0; i < c.param1 && !DuelIsOver(); ++i) {
        d.PendingEffect.ArmedCode = 853_fx;
        if (!CemeteryFormHasChoice()) break;
        ShowPicker<ShowDiscardForm>(853_fx);
    }
}

// The strongest face-up attacker on the field goes: the lower slot, then the player's, on a tie.
void StrongestGoes(PlayCall& c) {
    int bestSide = 0, bestSlot = 0;
    for (int s = 1; s <= 5; ++s)
        for (int side : {kPlayer, kOpponent}) {
            const MonsterSlot& m = MonsterAt(side, s);
            if (m.CardNumber == 0 || m.FaceDown != 0 || m.Position != 0) continue;
            if (bestSide == 0 || m.CurrentAttack > MonsterAt(bestSide, bestSlot).CurrentAttack) {
                bestSide = side;
                bestSlot = s;
            }
        }
    if (bestSide == 0) {
        Refuse(c, "There isn't a legal target on the Field.");
        return;
    }
    Announce(MonsterAt(bestSide, bestSlot).CardNumber,
             bestSide == kPlayer ? "This card of yours is chosen."
                                 : "This card of your opponent's is chosen.");
    DestroyMonster(bestSide, bestSlot, 0);
}

}  // namespace

// LEAST FORM: no row yet for 717, 718, 719, 720, 861, 870, 875, 901, 903, 904, 908, 936, 937, 939, 973, 975, 978, 980, 981, 982, 984, 997
FxRange<PlayHandler> PlayCodes0700To0999() {
    return {"play effects 700-999",
            700_fx,
            999_fx,
            {
                {700_fx, &GainAndGift, nullptr},
                {727_fx, &ArmAgainstFaceUpOpponent, nullptr},  // OppTargetTable
                {730_fx, &TokensForSacrifice, nullptr},
                {741_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {761_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {764_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {770_fx, &Handshake, nullptr},
                {771_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {790_fx, &MainPhaseOneWipe, nullptr},
                {794_fx, &BurnThenGain, nullptr},
                {815_fx, &MagicTrapWipe, nullptr},
                {818_fx, &NormalsGrow, nullptr},
                {853_fx, &NormalsToHand, nullptr},
                {854_fx, &StrongestGoes, nullptr},
                {855_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {856_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {858_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {902_fx, &ArmForTarget, nullptr},  // OppTargetTable
                {934_fx, &ArmForTarget, nullptr},  // OppTargetTable
                {935_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {941_fx, &ArmForTarget, nullptr},  // OppTargetTable
                {983_fx, &ArmForTarget, nullptr},  // OppTargetTable, OppMagicTrapTargetTable
                {990_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {992_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            }};
}

}  // namespace vantor::play_effects
