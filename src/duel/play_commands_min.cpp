// The simple form of the play commands: the shown hand card is summoned, set or played with
// the phase rule and the zone limits only. No Sacrifices, no response window, no on-summon
// effects; a Magic card has no effect yet: an Equipment or Permanent Magic card stays face-up
// on the field, any other goes to the Cemetery.
#include "duel/play_commands_min.h"

#include "app/game.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/responses.h"
#include "duel/summoning.h"
#include "duel/turn_flow.h"

namespace vantor {

namespace {

constexpr int kInstantMagic = 4;
constexpr int kEquipmentMagic = 5;
constexpr int kPermanentMagic = 6;
constexpr int kFieldMagic = 11;

bool MainPhase() {
    return game().duel.Phase == 3 || game().duel.Phase == 5;
}

// The shown hand card, 0 with an empty hand.
int ShownCard() {
    const auto& d = game().duel;
    if (d.PlayerHandCount <= 0 || d.CurrentIndex < 1 || d.CurrentIndex > d.PlayerHandCount) {
        return 0;
    }
    return d.PlayerHand[d.CurrentIndex];
}

void TakeShownCardFromHand() {
    auto& d = game().duel;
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
    game().duel.PlayerMagicTraps[slot].FaceDown = faceDown;
    TakeShownCardFromHand();
}

}  // namespace

void PlayCardClick() {
    const int card = ShownCard();
    if (card == 0) return;
    const CardRecord& r = Card(card);
    if (!MainPhase() && !(r.Class == kClassMagic && r.SubKind == kInstantMagic)) {
        ShowCantPlayMessage(4);
        return;
    }
    auto& d = game().duel;
    if (r.Class == kClassMonster) {
        if (FindFreeMonsterSlot(1) == 0) return;
        PlaceMonster(1, card, 0, 0, 1, 0, 1);
        TakeShownCardFromHand();
    } else if (r.Class == kClassMagic && r.SubKind == kFieldMagic) {
        if (d.FieldCard.CardNo > 0) DestroyMagicTrap(d.FieldCard.Owner == 1 ? 1 : 2, 7);
        d.FieldCard.CardNo = card;
        d.FieldCard.Owner = 1;
        d.FieldCard.EffectCode = r.EffectCode;
        d.FieldCard.Param1 = r.Param1;
        d.FieldCard.Param2 = r.Param2;
        d.FieldCard.Param3 = r.Param3;
        d.FieldCard.Param4 = r.Param4;
        d.FieldCard.TextParam1 = r.TextParam1;
        d.FieldCard.TextParam2 = r.TextParam2;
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

}  // namespace vantor
