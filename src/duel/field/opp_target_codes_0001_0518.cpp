// Pending effects completed on the clicked opponent's monster: codes 1-518.
#include "board/board_access.h"
#include "board/screen/announce.h"
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

namespace {

// The player's new monster keeps the clicked one from attacking while it stays.
void LockOpposingAttacker(OppMonsterClickCall& c) {
    auto& fx = game().effects;
    MonsterSlot& target = MonsterAt(kOpponent, c.slot);
    target.LockedBySlot = fx.PickResult1;
    Announce(0,
             "Your opponent's " + CardName(target.CardNumber) +
                 " cannot attack while your monster is in play!",
             "Effect");
    fx.PickResult1 = 0;
    Duel().PendingEffect.ArmedCode = 0;
}

}  // namespace

// LEAST FORM: no row yet for 11, 12, 14, 15, 20, 45, 51, 81, 86, 87, 93, 151, 160, 193, 195, 250, 256, 258, 269, 288, 300, 323, 359, 416, 417, 424, 467, 482, 507
FxRange<OppMonsterClickHandler> OppTargetCodes0001To0518() {
    return {
        "opponent monster clicks 1-518", 1_fx, 518_fx, {{33_fx, &LockOpposingAttacker, nullptr}}};
}

}  // namespace vantor::field_actions
