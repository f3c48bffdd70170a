// Immunity of a face-up monster to cards of a class; face-down monsters have none.
#include "board/board_access.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/summoning/summoning.h"
#include "state/game.h"

namespace vantor {

// Answers true unless a face-up monster's own effect code shields it from a Magic card; bad zones
// and other classes also give true.
bool CanBeAffected(int side, int slot, int cardClass) {
    if (!IsSide(side) || slot < 1 || slot > 5) return true;
    const MonsterSlot& m = MonsterAt(side, slot);
    if (!FaceUp(m) || cardClass != kClassMagic) return true;
    const DuelState& d = Duel();
    switch (m.EffectCode) {
        case 580_fx:
        case 776_fx:
        case 836_fx:
        case 954_fx:
            return false;
        case 307_fx:
        case 308_fx: {
            // Immune only while the field card matches Param1, by number or by RulesName.
            const int field = d.FieldCard.CardNo;
            return !(field > 0 && (field == m.Param1 || Card(field).RulesName == m.Param1));
        }
        // Shielded only while the other side is acting; its own side's Magic still works.
        case 1153_fx:
            return d.ActingSide != OtherSide(side);
        default:
            return true;
    }
}

}  // namespace vantor
