#pragma once
// The arms of the own-monster clicks that several codes share, named by the rows of the
// own_target_codes_*.cpp range files.
#include "duel/field/field_tables.h"
#include "state/duel_state.h"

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
// ... and given up so that another monster is Special Summoned.
void SummonCalledCard(OwnMonsterClickCall& c);
void SummonInPlaceOfNamed(OwnMonsterClickCall& c);
void SummonInPlaceOfRecorded(OwnMonsterClickCall& c);
void SummonFromHandOrDeckInPlace(OwnMonsterClickCall& c);
void SummonThroughPickWindows(OwnMonsterClickCall& c);
void SummonFusionOfSameLevel(OwnMonsterClickCall& c);
void SummonFromHandForSource(OwnMonsterClickCall& c);
void SummonFromDeckByLevel(OwnMonsterClickCall& c);
void TokensInPlace(OwnMonsterClickCall& c);
void DefuseOwnToMaterials(OwnMonsterClickCall& c);

// own_target_arms_attach.cpp: a card bound to the clicked monster.
void EquipOwnMonster(OwnMonsterClickCall& c);   // each code's tests and refusals in one table
void UnionOntoMonster(OwnMonsterClickCall& c);  // the pending Union monster becomes its card

// own_target_arms_stats.cpp: the clicked monster's values, face, position or attack changed.
void HalveThenGiveOwn(OwnMonsterClickCall& c);  // 12, over two clicks
void RaiseBoth(OwnMonsterClickCall& c);
void SacrificeFeedsSource(OwnMonsterClickCall& c);
void SwitchAttacksOwn(OwnMonsterClickCall& c);  // 288, over two clicks
void AbsorbValues(OwnMonsterClickCall& c);
void SetOwnFaceDown(OwnMonsterClickCall& c);
void FlipOwnWithEffect(OwnMonsterClickCall& c);
void HalveOwnBaseAttack(OwnMonsterClickCall& c);
void RaiseBaseAttack(OwnMonsterClickCall& c);
void DefenseIntoAttackForTheTurn(OwnMonsterClickCall& c);
void GatherDefenses(OwnMonsterClickCall& c);
void AttackAsDamage(OwnMonsterClickCall& c);
void OnlyThisOneAttacks(OwnMonsterClickCall& c);
void DirectAttacker(OwnMonsterClickCall& c);
void GrowByNamesakes(OwnMonsterClickCall& c);
void SetAttackOfSubType(OwnMonsterClickCall& c);
void SacrificeAttackToSource(OwnMonsterClickCall& c);
void PiercingBoost(OwnMonsterClickCall& c);
void BoostByCemeteryMonsters(OwnMonsterClickCall& c);

// own_target_arms_remove.cpp: the clicked monster leaves the field or goes to the opponent.
void PayToDestroyOwn(OwnMonsterClickCall& c);
void DestroyForHalfDamage(OwnMonsterClickCall& c);
void SharedBurnOwn(OwnMonsterClickCall& c);
void DestroyOwnNamed(OwnMonsterClickCall& c);
void ReturnOwnNamed(OwnMonsterClickCall& c);
void RenewHandWithMonster(OwnMonsterClickCall& c);
void ExchangeOwn(OwnMonsterClickCall& c);  // 193, with the opponent's click before or after
void SourceBurnsHalfOfSacrifice(OwnMonsterClickCall& c);
void StripOwnBoundCards(OwnMonsterClickCall& c);
void AttackThroughDefenses(OwnMonsterClickCall& c);
void EffectDestroysOwn(OwnMonsterClickCall& c);
void EffectRemovesOwn(OwnMonsterClickCall& c);
void ReturnOwnToHand(OwnMonsterClickCall& c);
void DiscardsThenOwnToHand(OwnMonsterClickCall& c);
void DiscardsThenDestroyOwnWeaker(OwnMonsterClickCall& c);
void CountersDestroyOwn(OwnMonsterClickCall& c);
void DestroyOwnKept(OwnMonsterClickCall& c);
void DestroyOwnStronger(OwnMonsterClickCall& c);
void ChosenMonstersEffect(OwnMonsterClickCall& c);

// Shared by the arms: the clicked monster (the monster whose effect is pending is
// PendingSource, click_frame.h); a refusal that keeps the code, true when refused.
MonsterSlot& Clicked(const OwnMonsterClickCall& c);
bool RefusedTarget(bool fits, const char* text, const char* title);

// The played card's Param1/Param2: its record's from the hand, its zone's when it was Set.
int PlayedParam1();
int PlayedParam2();

}  // namespace vantor::field_actions
