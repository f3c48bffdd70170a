// The Set Trap cards a side may turn into monsters, or into Tokens for the other side, when the
// other side begins its Battle Phase.
#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "state/game.h"

namespace vantor {
namespace {

bool IsTrapMonster(int code) {
    return code == 329_fx || code == 481_fx || code == 728_fx || code == 942_fx;
}

bool Offerable(int side, int zone) {
    const MagicTrapSlot& z = MagicTrapAt(side, zone);
    return z.CardNumber > 0 && z.FaceDown == 1 &&
           CanActivateCard(side, Card(z.CardNumber).Class, zone);
}

enum class Outcome { Declined, Negated, Resolves };

// Offered, then answered by the other side.
Outcome Activate(int side, int card) {
    if (!OfferActivation(side, card, "Card Activation")) return Outcome::Declined;
    CheckTrapResponse(OtherSide(side), Card(card).Class, 0);
    return Duel().EffectNegated != 0 ? Outcome::Negated : Outcome::Resolves;
}

void BecomeMonster(int side, int zone) {
    const int card = MagicTrapAt(side, zone).CardNumber;
    const HeldMagicTrap trap = HoldMagicTrap(side, zone);
    const Outcome outcome = Activate(side, card);
    if (outcome == Outcome::Negated) DestroyHeldMagicTrap(trap);
    if (outcome != Outcome::Resolves) return;
    // The answers may have taken the card from its zone (a copy that came in is not it) or
    // filled the field: then it has nothing left to become, or nowhere to stand and it stays Set.
    const MagicTrapSlot& z = MagicTrapAt(side, zone);
    if (MagicTrapZoneNow(trap) == 0 || FindFreeMonsterSlot(side) == 0) return;
    // Only the player's 329 card may stand in attack position.
    const int position =
        side == kPlayer && z.EffectCode == 329_fx ? ChooseDefenseMode(side, card) : 1;
    // Out of its zone before it lands, so that nothing its arrival sets off finds it there.
    ClearMagicTrapSlot(side, zone);
    PlaceMonster(side, card, {.position = position});
    RefreshBoard(Redraw::MagicTrapZones);
}

// The Tokens belong to the side of the trap, whichever field they stand on; a full field takes
// no more of them.
void GiveTokens(int side, int zone) {
    const MagicTrapSlot& z = MagicTrapAt(side, zone);
    const int card = z.CardNumber, count = z.Param1, token = z.Param2;
    const HeldMagicTrap trap = HoldMagicTrap(side, zone);
    const Outcome outcome = Activate(side, card);
    if (outcome == Outcome::Declined) return;
    if (outcome == Outcome::Resolves) {
        const int other = OtherSide(side);
        for (int i = 0; i < count && CountMonsters(other) < 5; ++i)
            PlaceMonster(other, token,
                         {.position = kDefencePosition,
                          .owner = side == kPlayer ? kOwnedByOtherSide : kOwnedBySide});
    }
    DestroyHeldMagicTrap(trap);
}

}  // namespace

void TrapMonsterChecks(int side) {
    if (!IsSide(side)) return;
    for (int zone = 1; zone <= 5; ++zone) {
        if (Offerable(side, zone) && IsTrapMonster(MagicTrapAt(side, zone).EffectCode) &&
            CountMonsters(side) < 5)
            BecomeMonster(side, zone);
        if (Offerable(side, zone) && MagicTrapAt(side, zone).EffectCode == 591_fx)
            GiveTokens(side, zone);
    }
}

}  // namespace vantor
