// The computer's Set cards usable in any battle, fired by fixed rules zone by zone and
// announced. What each card needs and does is its row of BattleTrapTable().
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/battle/battle.h"
#include "duel/battle/battle_tables.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {

void OppBattleTraps(int attackingSide, const HeldMonster& attacker, const HeldMonster& target) {
    FindEffectOnField(kOpponent, 209_fx, kZoneMagicTraps);
    for (int zone = 1; zone <= 5; ++zone) {
        MagicTrapSlot& mt = MagicTrapAt(kOpponent, zone);
        if (mt.CardNumber == 0) continue;
        const auto handler = battle::BattleTrapTable().For(kOpponent, mt.EffectCode);
        if (handler == nullptr) continue;
        battle::BattleTrapCall call{.attackingSide = attackingSide,
                                    .attacker = attacker,
                                    .target = target,
                                    .zone = zone,
                                    .card = mt.CardNumber,
                                    .cardId = mt.Id,
                                    .p1 = mt.Param1,
                                    .p2 = mt.Param2};
        handler(call);
        if (!call.usable || !CanActivateCard(kOpponent, Card(call.card).Class, zone)) continue;
        if (call.turnedUp) {
            mt.FaceDown = 0;
            RefreshBoard(Redraw::MagicTrapZones);
        }
        ShowCard(call.card);
        Announce(call.card, call.text, call.title);
        ShowCard(0);
        CheckTrapResponse(kPlayer, call.kind, call.summonKind);
        if (Duel().EffectNegated == 0) {
            call.resolve = true;
            handler(call);
        }
        // The equipment stays on the field, and a negated one stays Set. A card the window
        // already took away is not the one now in its zone.
        if (!call.stays && MagicTrapAt(kOpponent, zone).Id == call.cardId)
            DestroyMagicTrap(kOpponent, zone);
        RefreshBoard(Redraw::MagicTrapZones);
    }
}

void OppBattleTraps(int attackingSide, int attackerSlot, int targetSlot) {
    OppBattleTraps(attackingSide, HoldMonster(attackingSide, attackerSlot),
                   HoldMonster(OtherSide(attackingSide), targetSlot));
}

}  // namespace vantor
