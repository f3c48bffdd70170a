// Pending effects completed on the clicked own monster: codes 276-683.
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"
#include "duel/field/own_target_arms.h"

namespace vantor::field_actions {

// Gives the codes of the upper range their own-monster click handlers, in the same row form as the
// lower range. What a click leads to is settled in the handler, not here: SummonInPlaceOfNamed
// returns without effect when the clicked card is not the one in PlayedParam1, while
// SummonFromDeckByLevel takes the clicked Level plus one as its limit, so a Level 4 monster admits
// deck monsters up to Level 5.
FxRange<OwnMonsterClickHandler> OwnTargetCodes0276To0683() {
    // Rows stand in ascending code order from 276, the lower bound itself, to 656; the range still
    // runs on to 683. The code 540 is also written into ArmedCode by SummonFusionOfSameLevel just
    // before it shows the Fusion Deck window, and set back to 0 afterwards, so the row and that
    // handler must keep the same number.
    return {"own monster clicks 276-683",
            276_fx,
            683_fx,
            {{276_fx, &SummonFromDeckByLevel, nullptr}, {288_fx, &SwitchAttacksOwn, nullptr},
             {299_fx, &EquipOwnMonster, nullptr},       {306_fx, &EquipOwnMonster, nullptr},
             {315_fx, &EquipOwnMonster, nullptr},       {317_fx, &AttackThroughDefenses, nullptr},
             {323_fx, &DefuseOwnToMaterials, nullptr},  {331_fx, &ListedSacrifice, nullptr},
             {362_fx, &EquipOwnMonster, nullptr},       {370_fx, &AbsorbValues, nullptr},
             {412_fx, &UnionOntoMonster, nullptr},      {413_fx, &UnionOntoMonster, nullptr},
             {421_fx, &SacrificeForDamage, nullptr},    {424_fx, &EffectDestroysOwn, nullptr},
             {435_fx, &UnionOntoMonster, nullptr},      {436_fx, &UnionOntoMonster, nullptr},
             {475_fx, &SummonInPlaceOfNamed, nullptr},  {482_fx, &EffectRemovesOwn, nullptr},
             {519_fx, &SetOwnFaceDown, nullptr},        {520_fx, &FlipOwnWithEffect, nullptr},
             {532_fx, &SacrificeForDamage, nullptr},    {540_fx, &SummonFusionOfSameLevel, nullptr},
             {545_fx, &EquipOwnMonster, nullptr},       {547_fx, &SacrificeOfSubType, nullptr},
             {555_fx, &UnionOntoMonster, nullptr},      {557_fx, &UnionOntoMonster, nullptr},
             {568_fx, &EffectDestroysOwn, nullptr},     {572_fx, &UnionOntoMonster, nullptr},
             {573_fx, &EquipOwnMonster, nullptr},       {585_fx, &EquipOwnMonster, nullptr},
             {586_fx, &EquipOwnMonster, nullptr},       {587_fx, &EquipOwnMonster, nullptr},
             {588_fx, &EquipOwnMonster, nullptr},       {589_fx, &EquipOwnMonster, nullptr},
             {590_fx, &EquipOwnMonster, nullptr},       {608_fx, &EquipOwnMonster, nullptr},
             {622_fx, &EffectRemovesOwn, nullptr},      {625_fx, &EquipOwnMonster, nullptr},
             {656_fx, &HalveOwnBaseAttack, nullptr}}};
}

}  // namespace vantor::field_actions
