// Pending effects completed on the clicked Magic/Trap card of the player.
#include "board/board_access.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/field/click_frame.h"
#include "duel/field/field_tables.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"

namespace vantor::field_actions {

namespace {

MagicTrapSlot& Target(const MagicTrapClickCall& c) {
    return MagicTrapAt(kPlayer, c.slot);
}

// The class comes from the card number alone, so it can be asked of a face-down card as well as a
// face-up one.
int TargetClass(const MagicTrapClickCall& c) {
    return Card(Target(c).CardNumber).Class;
}

// Disarming ends the effect. A handler that returns before calling this leaves the code armed, and
// it does not use up the played card, which is a separate step.
void Done() {
    Duel().PendingEffect.ArmedCode = 0;
}

// The contact fusions take listed Magic/Trap cards as materials too.
void RemovedMaterial(MagicTrapClickCall& c) {
    SelectRemoveFusionMaterials(3, c.slot);
}

void ReturnedMaterial(MagicTrapClickCall& c) {
    SelectReturnFusionMaterials(3, c.slot);
}

// The target is turned up and stays up; only a Magic card is destroyed.
void DestroyMagic(MagicTrapClickCall& c) {
    MagicTrapSlot& t = Target(c);
    // Remembered before the flag is cleared, because the refusal below depends on how the card lay
    // when it was clicked.
    const bool wasSet = t.FaceDown != 0;
    if (wasSet) {
        t.FaceDown = 0;
        RefreshBoard(Redraw::MagicTrapZones);
    }
    // A card just turned up gets a message when it is not Magic; one already face up is passed
    // over silently. Either way the played card is kept and the code stays armed.
    if (TargetClass(c) != kClassMagic) {
        if (wasSet) Announce(0, "That card is not a Magic card.", "Invalid Target");
        return;
    }
    DestroyMagicTrap(kPlayer, c.slot);
    UsePlayedCard(UseUp::HandFirst, UseUp::ZoneToCemetery);
    Done();
    RefreshBoard();
}

// Unlike DestroyMagic, this refuses a face-down card without turning it up, so its class stays
// hidden. A face-up card of another class is ignored without a message.
void DestroyTrap(MagicTrapClickCall& c) {
    if (!FaceUp(Target(c))) {
        Announce(0, "That card is not face up.", "Invalid Target");
        return;
    }
    if (TargetClass(c) != kClassTrap) return;
    DestroyMagicTrap(kPlayer, c.slot);
    UsePlayedCard(UseUp::HandFirst, UseUp::ZoneToCemetery);
    Done();
    RefreshBoard();
}

// The target goes before the played card.
void DestroyThenPlayed(MagicTrapClickCall& c) {
    DestroyMagicTrap(kPlayer, c.slot);
    UsePlayedCard(UseUp::HandFirst, UseUp::ZoneDestroyed);
    Done();
}

// Takes the clicked card whatever its class or facing, and uses up no played card.
// EffectDestroysFaceUpTrap makes its checks first and then ends here.
void EffectDestroys(MagicTrapClickCall& c) {
    DestroyMagicTrap(kPlayer, c.slot);
    Done();
}

void EffectDestroysFaceUpTrap(MagicTrapClickCall& c) {
    if (!FaceUp(Target(c))) {
        Announce(0, "That target is not face-up.", "Can't");
        return;
    }
    if (TargetClass(c) != kClassTrap) {
        Announce(0, "That card is illegal.", "Can't");
        return;
    }
    EffectDestroys(c);
}

// Only a face-up card can be turned down; a refusal changes nothing and keeps the code armed.
void TurnFaceDown(MagicTrapClickCall& c) {
    if (!FaceUp(Target(c))) {
        Announce(0, "You can't choose that card.", "Can't");
        return;
    }
    Target(c).FaceDown = 1;
    UsePlayedCard(UseUp::HandFirst, UseUp::ZoneDestroyed);
    Done();
}

}  // namespace

// Each row ties a pending code to its handler: 20 leads to DestroyTrap, for example. The rows
// stand in ascending order, and the last one, 1568, equals the upper bound.
FxRange<MagicTrapClickHandler> OwnMagicTrapTargetCodes0001To1568() {
    return {"own Magic/Trap clicks 1-1568",
            1_fx,
            1568_fx,
            {{19_fx, &DestroyMagic, nullptr},
             {20_fx, &DestroyTrap, nullptr},
             {368_fx, &DestroyThenPlayed, nullptr},
             {467_fx, &EffectDestroysFaceUpTrap, nullptr},
             {507_fx, &EffectDestroys, nullptr},
             {949_fx, &RemovedMaterial, nullptr},
             {1550_fx, &ReturnedMaterial, nullptr},
             {1568_fx, &TurnFaceDown, nullptr}}};
}

}  // namespace vantor::field_actions
