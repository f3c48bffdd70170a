#pragma once
// What the computer's attack and the handlers of its steps share, in a namespace of their own
// beside the player's road: the two monsters of the battle, values kept within what a game word
// holds, and the two ways a step runs its table.
#include <source_location>

#include "duel/battle/battle_tables.h"
#include "state/duel_state.h"

namespace vantor::battle::opp_attack {

bool Present(int side, int slot);
// A fighter's zone while the monster held there stands; once it has left (or on a direct attack,
// for the target), an empty record read and written to nowhere. Test builds throw on the read of
// a fighter that has left, naming the caller's line.
MonsterSlot& Attacker(const OppAttackCall& c,
                      const std::source_location& where = std::source_location::current());
MonsterSlot& Target(const OppAttackCall& c,
                    const std::source_location& where = std::source_location::current());
// The monster of the side in this battle, held from the declaration.
const HeldMonster& Held(const OppAttackCall& c, int side);
// The values of the side's fighter: the zone's while it stands, else those it last stood with.
const KnownMonster& KnownFighter(const OppAttackCall& c, int side);
bool AttackerHere(const OppAttackCall& c);
bool TargetHere(const OppAttackCall& c);
// The attacker's zone code while it is in the battle, 0 once it has left.
int AttackerZoneCode(const OppAttackCall& c);
// The codes of the card records noted when the attack began (they outlast the zones).
int AttackerCardCode(const OppAttackCall& c);
int TargetCardCode(const OppAttackCall& c);

// Amounts are worked out wide and kept within a game word when stored.
int Word(long long value);
void AddTo(int& cell, long long amount);
// Half the value to the nearest integer, a half going to the even neighbour.
long long HalfToEven(long long value);

// An ordered pass: every row in turn, the computer's column before the player's; each handler
// tests its own monster or card against the row's code (in c.code). Stops once the attack
// ends or the duel is decided.
void RunRows(const FxTable<OppAttackHandler>& table, OppAttackCall& c);
// One arm: the side's handler of the code, when the table has one; true when it ran.
bool RunCode(const FxTable<OppAttackHandler>& table, int side, int code, OppAttackCall& c);

}  // namespace vantor::battle::opp_attack
