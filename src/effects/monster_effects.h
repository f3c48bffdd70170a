#pragma once
// Monster effects used by the board routines.
namespace vantor {

void MonsterEffect(int side, int effectCode, int source, int target, int card);

}  // namespace vantor
