// The ways a played card is used up once the Magic/Trap card it aimed at is dealt with. Each arm
// names one way for a card played from the hand and one for a card activated in its zone.
#include "board/board_access.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/field/click_frame.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/play_effects.h"

namespace vantor::field_actions {

namespace {

void FromHand(UseUp way) {
    DuelState& d = Duel();
    if (way == UseUp::KeptFaceUp) {
        SetMagicTrapFromHand(PlayedHandPosition(), Laid::FaceUp);
        return;
    }
    const int shown = d.CurrentIndex;
    MoveCard(PlayedCard(), {kPlayer, PileKind::Hand, PlayedHandPosition()},
             {kPlayer, Landing::Cemetery});
    if (way == UseUp::Hand) {
        d.CurrentIndex = shown;  // the hand keeps its shown position
        return;
    }
    d.CurrentIndex = 1;
    if (way == UseUp::HandFirst) ShowHandCard(d.PlayerHand[1]);
}

void FromZone(UseUp way) {
    const int slot = PlayedZoneNow();
    if (slot == 0) return;
    switch (way) {
        case UseUp::ZoneDestroyed:
            DestroyMagicTrap(kPlayer, slot);
            break;
        case UseUp::ZoneToCemetery:
            MoveFromZone({kPlayer, ZoneKind::MagicTrap, slot}, {kPlayer, Landing::Cemetery});
            RefreshBoard(Redraw::MagicTrapZones);
            break;
        case UseUp::KeptFaceUp:
            MagicTrapAt(kPlayer, slot).FaceDown = 0;
            break;
        default:
            break;
    }
}

}  // namespace

void UsePlayedCard(UseUp fromHand, UseUp fromZone) {
    // The arm may have dealt with the played card itself (its own zone was the target).
    if (PlayedCard() <= 0) return;
    if (Duel().PlaySource == 1) {
        if (fromHand != UseUp::None) FromHand(fromHand);
    } else if (fromZone != UseUp::None) {
        FromZone(fromZone);
    }
}

}  // namespace vantor::field_actions
