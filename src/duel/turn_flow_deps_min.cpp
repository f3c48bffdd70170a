// Simple forms of the services the turn flow calls, until their subsystems are built: no
// Battle Phase modifiers, no Cemetery effects, no trap monsters, an attack obligation counted
// from the monsters that have not attacked, and a plain discard window.
#include "duel/turn_flow_deps_min.h"

#include "app/game.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/screen/duel_screen.h"
#include "duel/turn_flow.h"

namespace vantor {

void ApplyContinuousBoosts() {
    DuelState& d = game().duel;
    for (int s = 1; s <= 5; ++s) {
        d.PlayerMonsters[s].AttackModifier = d.PlayerMonsters[s].DefenseModifier = 0;
        d.OppMonsters[s].AttackModifier = d.OppMonsters[s].DefenseModifier = 0;
    }
    RefreshBoard(0, 0);
}

int MustAttackRemaining(int side) {
    if (side != 1) return 0;
    const DuelState& d = game().duel;
    int left = CountMonsters(1);
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = d.PlayerMonsters[s];
        if (m.CardNumber > 0 && m.FaceDown == 0 && m.AttackedThisTurn == 1) --left;
    }
    return left != 0 ? -1 : 0;
}

void StandbyCemeteryEffects(int side) {}

void TrapMonsterChecks(int side) {}

}  // namespace vantor
