// Change Mode on one of the player's monsters, with every lock that forbids it.
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn_effects/common.h"
#include "duel/turn_effects/turn_effects.h"
#include "effects/play/play_effects.h"

namespace vantor {

using namespace turn_effects;

namespace {

// Locks that forbid the change without a word.
bool SilentlyLocked(int slot) {
    const MonsterSlot& m = MonsterAt(kPlayer, slot);
    FindEffectOnField(kBothSides, 151_fx, kZoneBoth);
    if (Duel().FoundEffect != 0 && m.EffectCode != 151_fx) return true;
    for (int k = 1; k <= 5; ++k) {
        const MagicTrapSlot& c = MagicTrapAt(kOpponent, k);
        if (FaceUp(c) && (c.EffectCode == 587_fx || c.EffectCode == 976_fx)) return true;
        if (Occupied(c) && BoundTo(c, kOpponent, slot + 6) &&
            (c.EffectCode == 178_fx || c.EffectCode == 427_fx || c.EffectCode == 439_fx))
            return true;
    }
    if (m.PlacedNormally == 1) return true;
    if ((m.EffectCode == 181_fx || m.EffectCode == 420_fx) && m.Param1 > 0) return true;
    if (m.FaceDown == 1 && IsGuardianCard(m.CardNumber) &&
        !HasRequiredCardOnField(kPlayer, m.CardNumber))
        return true;
    return false;
}

// Locks that name the card the monster needs.
bool MissingRequiredCard(int slot) {
    const MonsterSlot& m = MonsterAt(kPlayer, slot);
    bool missing = false;
    if (m.EffectCode == 602_fx) {
        missing = true;
        const std::string keyword = Card(m.CardNumber).TextParam1;
        for (int k = 1; k <= 5; ++k)
            if (FaceUp(MonsterAt(kPlayer, k)) && NameHas(MonsterAt(kPlayer, k).CardNumber, keyword))
                missing = false;
    } else if (m.EffectCode == 920_fx && m.FaceDown == 1) {
        const int f = Duel().FieldCard.CardNo;
        missing = !(f > 0 && (f == m.Param1 || Card(f).RulesName == m.Param1));
    } else if ((m.EffectCode == 1032_fx || m.EffectCode == 1034_fx) && m.FaceDown == 1) {
        missing = !IsInCemetery(kPlayer, m.Param1);
    }
    if (missing) Announce(0, "You don't have the required card on the Field.", "Can't");
    return missing;
}

// The monster's own click effect waits as a play of its own: one that waited before is given
// up whole, not left holding its card under this code.
void ArmOwnClick(int code, const char* text) {
    DuelState& d = Duel();
    Announce(0, text, "Effect");
    GiveUpWaitingPlay();
    d.PendingEffect.ArmedCode = code;
}

void ChangeMode(int slot) {
    if (slot < 1 || slot > 5 || !Occupied(MonsterAt(kPlayer, slot))) return;
    if (SilentlyLocked(slot)) return;
    if (MissingRequiredCard(slot)) return;
    DuelState& d = Duel();
    MonsterSlot& m = MonsterAt(kPlayer, slot);
    if ((d.Phase == Phase::Main1 || d.Phase == Phase::Main2) && m.AttackedThisTurn == 0 &&
        m.PositionChanged == 0) {
        if (m.Position == 1) {
            // The answers may destroy the monster turned up and bring another (or a copy) into
            // its zone: the summon, Reverse and arming effects are the turned monster's only.
            const HeldMonster turned = HoldMonster(kPlayer, slot);
            if (m.FaceDown == 1) {
                m.FaceDown = 0;
                SetMonsterPosition(kPlayer, slot, kAttackPosition, Changed::AsTurnsChange);
                RefreshBoard();
                CheckTrapResponse(kOpponent, kRespondToMonster, kSummonReverse);
                if (d.EffectNegated) {
                    if (turned.Stands()) DestroyMonster(kPlayer, slot);
                    RefreshBoard(Redraw::MagicTrapZones);
                    return;
                }
                if (!turned.Stands()) {
                    RefreshBoard(Redraw::MagicTrapZones);
                    return;
                }
                const int card = turned.card;
                OnSummonEffects(kPlayer, slot, card, kSummonReverse);
                if (turned.Stands())
                    ReverseEffects(kPlayer, card, MonsterAt(kPlayer, slot).EffectCode, 0, slot,
                                   card);
            } else {
                SetMonsterPosition(kPlayer, slot, kAttackPosition, Changed::AsTurnsChange);
            }
            if (turned.Stands() && MonsterAt(kPlayer, slot).EffectCode == 87_fx)
                ArmOwnClick(87_fx, "Choose a monster to return to a player's hand.");
        } else {
            SetMonsterPosition(kPlayer, slot, kDefencePosition, Changed::AsTurnsChange);
            if (MonsterAt(kPlayer, slot).EffectCode == 86_fx)
                ArmOwnClick(86_fx, "Choose a monster to destroy.");
        }
    }
    RefreshBoard(Redraw::MagicTrapZones);
}

}  // namespace

void ChangePlayerMonsterMode(int slot) {
    const WaitingPlayCells kept = WaitingPlayCells::Now();
    ChangeMode(slot);
    // The answers to the monster turned up, or its own effects, may have spent the code of a
    // play that waited: it ends whole. One still waiting gets back what the flip's windows wrote
    // (their kind among them), so that its click answers for its own card.
    EndPlayUnlessArmed();
    PutBackWaitingPlay(kept);
}

}  // namespace vantor
