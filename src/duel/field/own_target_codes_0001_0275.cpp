// Pending effects completed on the clicked own monster: codes 1-275.
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"
#include "duel/field/own_target_arms.h"

namespace vantor::field_actions {

// Pairs effect codes with the functions that carry them out when the player clicks one of his own
// monsters, and returns the pairs as one labelled range. The table holds no duel state: a handler
// gets the click as an OwnMonsterClickCall and finds the rest itself, as SummonThroughPickWindows
// does through CurrentMTSlot. Several codes may name the same handler, so a change to
// EquipOwnMonster reaches every row that names it.
FxRange<OwnMonsterClickHandler> OwnTargetCodes0001To0275() {
    // Both bounds belong to the range: 275 ends it and 276 opens the neighbouring one, so a new
    // row must go in the table whose bounds hold its code. SummonThroughPickWindows writes 209
    // into ArmedCode itself before opening a pick window; renumbering that row alone would leave
    // the two out of step.
    return {"own monster clicks 1-275",
            1_fx,
            275_fx,
            {{5_fx, &FusionMaterial, nullptr},
             {9_fx, &EquipOwnMonster, nullptr},
             {10_fx, &EquipOwnMonster, nullptr},
             {12_fx, &HalveThenGiveOwn, nullptr},
             {13_fx, &EquipOwnMonster, nullptr},
             {17_fx, &EquipOwnMonster, nullptr},
             {29_fx, &RitualSacrifice, nullptr},
             {30_fx, &ListedSacrifice, nullptr},
             {31_fx, &NamedSacrifice, nullptr},
             {32_fx, &NamedSacrifice, nullptr},
             {45_fx, &PayToDestroyOwn, nullptr},
             {54_fx, &EquipOwnMonster, nullptr},
             {61_fx, &SacrificeForSummon, nullptr},
             {73_fx, &RaiseBoth, nullptr},
             {79_fx, &DestroyForHalfDamage, nullptr},
             {81_fx, &SharedBurnOwn, nullptr},
             {83_fx, &SacrificeForWipe, nullptr},
             {86_fx, &DestroyOwnNamed, nullptr},
             {87_fx, &ReturnOwnNamed, nullptr},
             {88_fx, &EquipOwnMonster, nullptr},
             {89_fx, &EquipOwnMonster, nullptr},
             {96_fx, &EquipOwnMonster, nullptr},
             {97_fx, &RenewHandWithMonster, nullptr},
             {103_fx, &SacrificeForDamage, nullptr},
             {110_fx, &EquipOwnMonster, nullptr},
             {118_fx, &EquipOwnMonster, nullptr},
             {148_fx, &EquipOwnMonster, nullptr},
             {183_fx, &EquipOwnMonster, nullptr},
             {193_fx, &ExchangeOwn, nullptr},
             {200_fx, &EquipOwnMonster, nullptr},
             {209_fx, &SummonThroughPickWindows, nullptr},
             {220_fx, &SacrificeFeedsSource, nullptr},
             {221_fx, &SourceBurnsHalfOfSacrifice, nullptr},
             {231_fx, &EquipOwnMonster, nullptr},
             {232_fx, &EquipOwnMonster, nullptr},
             {233_fx, &EquipOwnMonster, nullptr},
             {236_fx, &EquipOwnMonster, nullptr},
             {249_fx, &EquipOwnMonster, nullptr},
             {269_fx, &StripOwnBoundCards, nullptr}}};
}

}  // namespace vantor::field_actions
