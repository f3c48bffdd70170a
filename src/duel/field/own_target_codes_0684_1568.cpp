// Pending effects completed on the clicked own monster: codes 684-1568.
#include "cards/effect_codes.h"
#include "duel/field/field_tables.h"
#include "duel/field/own_target_arms.h"

namespace vantor::field_actions {

// Builds the table that pairs an effect code with the function that completes that effect on the
// player's own clicked monster. Nothing runs here: each row only stores a function's address, and
// the effect happens when that function is later called with the click. Several codes may share
// one function, so 684, 692 and 858 all lead to EquipOwnMonster, and a change to it reaches each
// of them. The rows stand in ascending order and lie within the two bounds given before them. The
// bounds promise no row for every code between them: 685 has none, and the last row is 1566
// although the range ends at 1568.
FxRange<OwnMonsterClickHandler> OwnTargetCodes0684To1568() {
    return {"own monster clicks 684-1568",
            684_fx,
            1568_fx,
            {{684_fx, &EquipOwnMonster, nullptr},
             {692_fx, &EquipOwnMonster, nullptr},
             {699_fx, &EquipOwnMonster, nullptr},
             {720_fx, &RaiseBaseAttack, nullptr},
             {741_fx, &DefenseIntoAttackForTheTurn, nullptr},
             {761_fx, &SummonInPlaceOfRecorded, nullptr},
             {764_fx, &TokensInPlace, nullptr},
             {767_fx, &ReturnOwnToHand, nullptr},
             {771_fx, &GatherDefenses, nullptr},
             {855_fx, &SummonCalledCard, nullptr},
             {856_fx, &AttackAsDamage, nullptr},
             {858_fx, &EquipOwnMonster, nullptr},
             {876_fx, &DiscardsThenOwnToHand, nullptr},
             {885_fx, &UnionOntoMonster, nullptr},
             {906_fx, &EquipOwnMonster, nullptr},
             {935_fx, &EquipOwnMonster, nullptr},
             {949_fx, &RemovedMaterial, nullptr},
             {963_fx, &CountersDestroyOwn, nullptr},
             {987_fx, &SacrificeForDamage, nullptr},
             {990_fx, &OnlyThisOneAttacks, nullptr},
             {992_fx, &DirectAttacker, nullptr},
             {999_fx, &DiscardsThenDestroyOwnWeaker, nullptr},
             {1012_fx, &EquipOwnMonster, nullptr},
             {1017_fx, &FusionMaterial, nullptr},
             {1047_fx, &EquipOwnMonster, nullptr},
             {1049_fx, &DestroyOwnKept, nullptr},
             {1146_fx, &EquipOwnMonster, nullptr},
             {1185_fx, &GrowByNamesakes, nullptr},
             {1202_fx, &SetAttackOfSubType, nullptr},
             {1220_fx, &SacrificeAttackToSource, nullptr},
             {1224_fx, &DestroyOwnStronger, nullptr},
             {1250_fx, &EquipOwnMonster, nullptr},
             {1277_fx, &RitualSacrifice, nullptr},
             {1300_fx, &SummonFromHandForSource, nullptr},
             {1312_fx, &PiercingBoost, nullptr},
             {1317_fx, &ChosenMonstersEffect, nullptr},
             {1550_fx, &ReturnedMaterial, nullptr},
             {1558_fx, &SummonFromHandOrDeckInPlace, nullptr},
             {1566_fx, &BoostByCemeteryMonsters, nullptr}}};
}

}  // namespace vantor::field_actions
