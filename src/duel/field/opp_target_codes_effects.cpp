// Equipment and the player's monster effects completed on the clicked opponent's monster.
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

FxRange<OppMonsterClickHandler> OppTargetCodesEffects() {
    return {"opponent's monster as target: equipment and monster effects",
            1_fx,
            1568_fx,
            {{33_fx, &LockOpposingAttacker, nullptr}}};
}

}  // namespace vantor::field_actions
