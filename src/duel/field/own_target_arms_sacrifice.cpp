// The clicked own monster chosen as a Sacrifice or a material.
#include <string>

#include "board/board_access.h"
#include "board/predicates.h"
#include "board/screen/announce.h"
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"
#include "duel/field/own_target_arms.h"
#include "duel/summoning/summoning.h"

namespace vantor::field_actions {

// A Sacrifice for the summon of the shown hand card; some monsters refuse to be one.
void SacrificeForSummon(OwnMonsterClickCall& c) {
    const DuelState& d = Duel();
    const MonsterSlot& m = MonsterAt(kPlayer, c.slot);
    if (m.EffectCode == 42_fx || m.EffectCode == 648_fx) {
        Announce(0, "That Monster can't be sacrificed for a Sacrifice Summon.", "Can't");
        return;
    }
    if (m.EffectCode == 1274_fx) {
        if (m.TurnsInPlay != 0) {
            SelectSacrificesForSummon(c.slot);
        } else {
            Announce(0,
                     "That Monster can't be sacrificed for a Sacrifice Summon during the turn it "
                     "is Special Summoned.",
                     "Can't");
        }
        return;
    }
    const int shown = d.CurrentIndex >= 1 && d.CurrentIndex <= d.PlayerHandCount
                          ? d.PlayerHand[d.CurrentIndex]
                          : 0;
    const CardRecord& summoned = Card(shown);
    if (summoned.EffectCode == 1390_fx && m.MainType != summoned.Param1) {
        Announce(0,
                 "Only " + MainOrSubTypeName(1, summoned.Param1) +
                     " Main-Type Monsters can be sacrificed for the current Sacrifice Summon.",
                 "Can't");
        return;
    }
    SelectSacrificesForSummon(c.slot);
}

// The three-Sacrifice summon takes only monsters of the Sub-Type it names.
void SacrificeOfSubType(OwnMonsterClickCall& c) {
    if (MonsterAt(kPlayer, c.slot).SubType == game().effects.PickResult1) {
        SelectSacrificesForSummon(c.slot);
    } else {
        Announce(0, "That Monster is invalid.", "Can't");
    }
}

void ListedSacrifice(OwnMonsterClickCall& c) {
    SelectListedSacrifices(c.slot);
}

void SacrificeForWipe(OwnMonsterClickCall& c) {
    SelectSacrificesForWipe(kPlayer, c.slot);
}

void SacrificeForDamage(OwnMonsterClickCall& c) {
    SelectSacrificesForEffect(kPlayer, Duel().PendingEffect.ArmedCode, c.slot);
}

}  // namespace vantor::field_actions
