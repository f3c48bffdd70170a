// The summoning services and play commands that are not built yet, each in the least form
// the built callers rely on.
#include "board/board_access.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"

namespace vantor {

namespace {

constexpr int kInstantMagic = 4;
constexpr int kEquipmentMagic = 5;
constexpr int kPermanentMagic = 6;
constexpr int kFieldMagic = 11;

bool MainPhase() {
    return Duel().Phase == 3 || Duel().Phase == 5;
}

// The shown hand card, 0 with an empty hand.
int ShownCard() {
    const auto& d = Duel();
    if (d.PlayerHandCount <= 0 || d.CurrentIndex < 1 || d.CurrentIndex > d.PlayerHandCount) {
        return 0;
    }
    return d.PlayerHand[d.CurrentIndex];
}

void TakeShownCardFromHand() {
    auto& d = Duel();
    RemoveFromHand(1, d.CurrentIndex, 0);
    d.CurrentIndex = 1;
    ShowHandCard(d.PlayerHand[1]);
    RefreshPlayButtons();
    RefreshBoard(1, 1);
}

void PutMagicTrap(int card, int faceDown) {
    const int slot = FindFreeMagicTrapSlot(1);
    if (slot == 0 || CountMagicTraps(1) >= 5) {
        ShowCantPlayMessage(3);
        return;
    }
    PlaceMagicTrap(1, card, 0, 1);
    Duel().PlayerMagicTraps[slot].FaceDown = faceDown;
    TakeShownCardFromHand();
}

bool RestoresSavedSlot(int side, int code) {
    return code == 93_fx || code == 300_fx || code == 970_fx || code == 1490_fx ||
           (side == kOpponent && code == 1105_fx);
}

}  // namespace

// LEAST FORM: no response window and no on-summon effects; the monster takes the first free
// zone.
void PlaceMonster(int side, int card, int position, int faceDown, int ownerFlag, int notCounted,
                  int summonKind) {
    if (!IsSide(side) || card <= 0) return;
    const int slot = FindFreeMonsterSlot(side);
    if (slot == 0) return;  // no free zone: nothing is placed
    DuelState& d = Duel();
    const CardRecord& r = Card(card);
    ClearMonsterSlot(side, slot);
    MonsterSlot& m = MonsterAt(side, slot);
    m.CardNumber = card;
    FillSlotFromRecord(m, r);
    m.GrowthCount = 0;
    m.OwnedByController = ownerFlag;
    m.Position = position;
    m.FaceDown = faceDown == 0 ? 0 : 1;
    m.ClonedCard = 0;
    m.PlacedNormally = 1;
    m.EffectFlag = 0;
    m.SummonKind = summonKind;
    if (notCounted != 1) OfSide(side, d.PlayerNormalSummoned, d.OppNormalSummoned) = 1;
    if (RestoresSavedSlot(side, d.PendingEffect.ArmedCode)) {
        RestoreMonsterSlot(side, slot);
        m.PlacedNormally = 0;
        m.OwnedByController = 0;
    }
    RefreshBoard(1, 0);
}

// LEAST FORM: refuses only the cards that may never be Special Summoned; no lock is consulted.
bool CanSpecialSummon(int side, int card) {
    return IsSide(side) && card > 0 && !IsNoSpecialSummonCard(card);
}

// LEAST FORM: knows only that a Set Trap must wait a turn.
bool CanActivateCard(int side, int cardClass, int mtSlot) {
    if (!IsSide(side)) return false;
    if (mtSlot >= 1 && mtSlot <= 5 && cardClass == kClassTrap) {
        const MagicTrapSlot& z = MagicTrapAt(side, mtSlot);
        if (z.FaceDown == 1 && z.TurnsInPlay < 1) return false;
    }
    return true;
}

// LEAST FORM: only the Trap locks and the two cards that forbid using Magic or Trap cards.
bool CanUseFaceUpCard(int side, int mtSlot) {
    if (!IsSide(side) || mtSlot < 1 || mtSlot > 5) return false;
    const MagicTrapSlot& mt = MagicTrapAt(side, mtSlot);
    if (!FaceUp(mt)) return false;
    if (Card(mt.CardNumber).Class == kClassTrap) {
        if (OfSide(side, Duel().PlayerTrapLock, Duel().OppTrapLock) == -1) return false;
        return !IsEffectOnField(3, 62_fx, 1);
    }
    return !IsEffectOnField(3, 162_fx, 2);
}

// LEAST FORM: no on-summon effect runs.
void OnSummonEffects(int side, int slot, int card, int summonKind) {}

// LEAST FORM: no response window; the card simply takes the first free zone.
void SetMagicTrapFromHand(int handIndex, int faceDown) {
    PileRef hand = HandPile(1);
    if (handIndex < 1 || handIndex > hand.Count()) return;
    const int slot = FindFreeMagicTrapSlot(1);
    if (slot == 0) return;
    const int card = hand[handIndex];
    PlaceMagicTrap(1, card, 0, 1);
    for (int s = 1; s <= 5; ++s)
        if (MagicTrapAt(1, s).CardNumber == card && s == slot)
            MagicTrapAt(1, s).FaceDown = faceDown;
    RemoveFromHand(1, handIndex, 0);
    RefreshBoard(0, 1);
}

// LEAST FORM: counted from the player's face-up monsters that have not attacked; the computer
// never must attack.
int MustAttackRemaining(int side) {
    if (side != 1) return 0;
    const DuelState& d = Duel();
    int left = CountMonsters(1);
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = d.PlayerMonsters[s];
        if (m.CardNumber > 0 && m.FaceDown == 0 && m.AttackedThisTurn == 1) --left;
    }
    return left != 0 ? -1 : 0;
}

// LEAST FORM: the phase rule and the zone limits only. No Sacrifices, no response window, no
// on-summon effects; a Magic card has no effect: an Equipment or Permanent Magic card stays
// face-up on the field, any other goes to the Cemetery.
void PlayCardClick() {
    const int card = ShownCard();
    if (card == 0) return;
    const CardRecord& r = Card(card);
    if (!MainPhase() && !(r.Class == kClassMagic && r.SubKind == kInstantMagic)) {
        ShowCantPlayMessage(4);
        return;
    }
    auto& d = Duel();
    if (r.Class == kClassMonster) {
        if (FindFreeMonsterSlot(1) == 0) return;
        PlaceMonster(1, card, 0, 0, 1, 0, 1);
        TakeShownCardFromHand();
    } else if (r.Class == kClassMagic && r.SubKind == kFieldMagic) {
        if (d.FieldCard.CardNo > 0) DestroyMagicTrap(d.FieldCard.Owner == 1 ? 1 : 2, 7);
        d.FieldCard.CardNo = card;
        d.FieldCard.Owner = 1;
        FillSlotFromRecord(d.FieldCard, r);
        d.FieldCard.Counters = 0;
        TakeShownCardFromHand();
    } else if (r.Class == kClassMagic &&
               (r.SubKind == kEquipmentMagic || r.SubKind == kPermanentMagic)) {
        PutMagicTrap(card, 0);
    } else if (r.Class == kClassMagic) {
        SendToCemetery(1, card);
        TakeShownCardFromHand();
    }
}

// LEAST FORM: the phase rule and the zone limits only.
void PlaceCardClick() {
    const int card = ShownCard();
    if (card == 0) return;
    if (!MainPhase()) {
        ShowCantPlayMessage(4);
        return;
    }
    const CardRecord& r = Card(card);
    if (r.Class == kClassMonster) {
        if (FindFreeMonsterSlot(1) == 0) return;
        PlaceMonster(1, card, 1, 1, 1, 0, 0);
        TakeShownCardFromHand();
    } else if (r.Class == kClassMagic || r.Class == kClassTrap) {
        if (r.SubKind == kFieldMagic) return;
        PutMagicTrap(card, 1);
    }
}

// LEAST FORM: God monsters and the face-up 405, 707, 972 (and against Magic, 580) monsters
// refuse; the name-keyword protections and the cards that take the targeting on themselves don't.
bool CanTargetMonster(int side, int slot, int cardClass, int actingSide) {
    if (!IsSide(side) || slot < 1 || slot > 5) return false;
    const MonsterSlot& m = MonsterAt(side, slot);
    if (m.CardNumber <= 0 || m.MainType == 7) return false;
    if (!FaceUp(m)) return true;
    const int c = m.EffectCode;
    if (c == 405_fx || c == 707_fx || c == 972_fx) return false;
    return !(c == 580_fx && cardClass == kClassMagic);
}

}  // namespace vantor
