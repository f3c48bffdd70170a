// The player's Set cards usable in any battle: one question per usable card, zone by zone. What
// each card needs and does is its row of BattleTrapTable().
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

void PlayerBattleTraps(int attackingSide, const HeldMonster& attacker, const HeldMonster& target) {
    for (int zone = 1; zone <= 5; ++zone) {
        const MagicTrapSlot& mt = MagicTrapAt(kPlayer, zone);
        if (mt.CardNumber == 0) continue;
        const auto handler = battle::BattleTrapTable().For(kPlayer, mt.EffectCode);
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
        if (!call.usable || !CanActivateCard(kPlayer, Card(call.card).Class, zone)) continue;
        if (!AskYesNo(call.card, call.text, "Confirmation")) continue;
        CheckTrapResponse(kOpponent, call.kind, call.summonKind);
        if (Duel().EffectNegated == 0) {
            call.resolve = true;
            handler(call);
        }
        // The equipment stays on the field, and a negated one stays Set. A card the window
        // already took away is not the one now in its zone.
        if (!call.stays && MagicTrapAt(kPlayer, zone).Id == call.cardId)
            DestroyMagicTrap(kPlayer, zone);
        RefreshBoard(Redraw::MagicTrapZones);
    }
}

void PlayerBattleTraps(int attackingSide, int attackerSlot, int targetSlot) {
    PlayerBattleTraps(attackingSide, HoldMonster(attackingSide, attackerSlot),
                      HoldMonster(OtherSide(attackingSide), targetSlot));
}

}  // namespace vantor
