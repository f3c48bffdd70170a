#pragma once
// Monster effects by side and effect code: activation and resolution. Those not built yet are
// in least_forms.cpp; the effect codes are rows of the tables in monster_tables.h.
namespace vantor {

void MonsterEffect(int side, int effectCode, int source, int target, int card);
// The second stage of a monster effect.
void ResolveMonsterEffect(int side, int targetSide, int effectCode, int card, int sourceSlot,
                          int extra1, int extra2);

}  // namespace vantor
