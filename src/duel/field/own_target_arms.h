#pragma once
// The arms of the own-monster clicks that several codes share, named by the rows of the
// own_target_codes_*.cpp range files.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

// own_target_arms_sacrifice.cpp: the clicked monster chosen as a Sacrifice.
void SacrificeForSummon(OwnMonsterClickCall& c);
void SacrificeOfSubType(OwnMonsterClickCall& c);
void ListedSacrifice(OwnMonsterClickCall& c);
void SacrificeForWipe(OwnMonsterClickCall& c);
void SacrificeForDamage(OwnMonsterClickCall& c);
void NamedSacrifice(OwnMonsterClickCall& c);

// own_target_arms_summon.cpp: the clicked monster chosen as a material.
void FusionMaterial(OwnMonsterClickCall& c);
void RitualSacrifice(OwnMonsterClickCall& c);
void RemovedMaterial(OwnMonsterClickCall& c);
void ReturnedMaterial(OwnMonsterClickCall& c);

}  // namespace vantor::field_actions
