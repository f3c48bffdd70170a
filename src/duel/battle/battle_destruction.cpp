// Whether a monster beaten in battle leaves the field: its own code, then the cards equipped to
// it, then its side's battle shields. A prediction (no opposing zone) shows and moves nothing.
#include "board/board_access.h"
#include "board/card_ids.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/battle/battle_tables.h"

namespace vantor {

namespace {

// One pass over the cards equipped to the judged monster; the late pass takes the equipment
// that is given up only after every substitute.
void EquipmentPass(battle::DestructionCall& call, bool late) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& card = MagicTrapAt(call.side, z);
        if (!Occupied(card) || !BoundTo(card, call.side, call.slot)) continue;
        if ((card.EffectCode == 1012_fx) != late) continue;
        const auto handler = battle::DestructionEquipTable().For(call.side, card.EffectCode);
        if (handler == nullptr) continue;
        call.zone = z;
        handler(call);
    }
    call.zone = 0;
}

}  // namespace

bool ResolveBattleDestruction(int side, int slot, int otherSlot) {
    if (!IsSide(side) || slot < 1 || slot > 5) return true;
    DuelState& d = Duel();
    battle::DestructionCall call{
        .side = side, .slot = slot, .otherSlot = otherSlot >= 1 && otherSlot <= 5 ? otherSlot : 0};
    const auto own = battle::DestructionTable().For(side, MonsterAt(side, slot).EffectCode);
    if (own != nullptr) own(call);
    EquipmentPass(call, false);
    EquipmentPass(call, true);
    // Shields keep the monster, but what the passes gave up stays given up.
    if (OfSide(side, d.PlayerBattleDamageBlock, d.OppBattleDamageBlock) == -1 ||
        OfSide(side, d.PlayerDamageShield, d.OppDamageShield) == -1)
        call.answer = 0;
    return call.answer != 0;
}

}  // namespace vantor
