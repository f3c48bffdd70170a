#pragma once
// The arms of the opponent-monster clicks that rows of both range files share.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

// opp_target_codes_0001_0518.cpp
void SourceEffectOnTarget(OppMonsterClickCall& c);  // the source monster's effect on it
void DestroyKept(OppMonsterClickCall& c);           // destroyed; the played card leaves, index kept
void EffectDestroys(OppMonsterClickCall& c);        // the player's monster effect destroys it
void EffectRemoves(OppMonsterClickCall& c);  // removed; the source used, no attack, forgotten
// The control change of a played card, from after its costs: "You gain control of ...!"
void GainControl(OppMonsterClickCall& c, int code);
// After the played card left first: the play is over, the board redrawn, the code cleared.
void EndDisposedPlay();
// The played card leaves first, its discards are made, and then, unless the face-down 514
// monster shields itself or the opponent negates, `effect` acts on the monster.
void DisposedDiscardPlay(OppMonsterClickCall& c, void (*effect)(int slot));
// An Equipment card that takes the monster over (300, 606).
void EquipTakingControl(OppMonsterClickCall& c);

}  // namespace vantor::field_actions
