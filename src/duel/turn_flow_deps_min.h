#pragma once
// Simple forms of services the turn flow calls whose own subsystems are not built yet
// (turn_flow_deps_min.cpp). Each keeps its name and arguments; the real one replaces it.
#include "board/queries.h"
#include "board/windows/battle_form.h"
#include "board/windows/duel_side_forms.h"
#include "board/windows/reward_forms.h"
#include "duel/responses.h"
#include "duel/summoning.h"
#include "effects/pick_windows.h"
#include "platform/form.h"

namespace vantor {

// Rebuilds the Battle Phase modifiers of all ten monster zones for the current BattleFlag.
void ApplyContinuousBoosts();
// -1 while the player still has monsters that must attack, else 0.
int MustAttackRemaining(int side);
// The player's Cemetery effects offered when a Main Phase begins.
void StandbyCemeteryEffects(int side);
// The side's Set trap cards that become monsters, offered when the player leaves Main 1.
void TrapMonsterChecks(int side);

}  // namespace vantor
