#pragma once
// Small words the player's attack and its code tables share: the two monsters of the battle,
// where a row's code stands, and the arithmetic of battle values.
#include <algorithm>
#include <limits>
#include <string>

#include "board/board_access.h"
#include "duel/battle/battle_tables.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::battle {

inline bool Present(int side, int slot) {
    return slot >= 1 && slot <= 5 && MonsterAt(side, slot).CardNumber > 0;
}
inline MonsterSlot& Attacker(const PlayerAttackCall& c) {
    return MonsterAt(kPlayer, c.attackerSlot);
}
// The target's zone; zone 0 (a direct attack) reads the always-empty record.
inline MonsterSlot& Target(const PlayerAttackCall& c) {
    return MonsterAt(kOpponent, c.targetSlot);
}
// The monster of the side in this battle: the attacker or the target as held.
inline const HeldMonster& Held(const PlayerAttackCall& c, int side) {
    return side == kPlayer ? c.attacker : c.target;
}
inline bool AttackerPresent(const PlayerAttackCall& c) {
    return c.attacker.Stands();
}
inline bool TargetPresent(const PlayerAttackCall& c) {
    return c.target.Stands();
}
// The attacker's zone code while it is in the battle, 0 once it has left.
inline int AttackerZoneCode(const PlayerAttackCall& c) {
    return AttackerPresent(c) ? Attacker(c).EffectCode : 0;
}
inline int CardCode(int card) {
    return card > 0 && card <= kCardCount ? Card(card).EffectCode : 0;
}

// Where the row's code stands: the card records hold even after the monster left its zone.
inline bool AttackerCardIs(const PlayerAttackCall& c) {
    return CardCode(c.attackerCard) == c.code;
}
inline bool TargetCardIs(const PlayerAttackCall& c) {
    return CardCode(c.defenderCard) == c.code;
}
inline bool AttackerZoneIs(const PlayerAttackCall& c) {
    return AttackerPresent(c) && Attacker(c).EffectCode == c.code;
}
inline bool TargetZoneIs(const PlayerAttackCall& c) {
    return TargetPresent(c) && Target(c).EffectCode == c.code;
}

// Battle words are 16-bit: sums are worked out wide and kept within the word when stored.
inline int Clamp16(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<short>::min(),
                                                  std::numeric_limits<short>::max()));
}
inline void AddTo(int& cell, long long amount) {
    cell = Clamp16(cell + amount);
}
// Half the value, a half going to the even neighbour.
inline int HalfToEven(long long value) {
    const long long quotient = value / 2;
    const long long rest = value % 2;  // -1, 0 or 1
    return Clamp16(rest == 0 || quotient % 2 == 0 ? quotient : quotient + rest);
}

inline std::string NameOf(int card) {
    return CardName(card);
}

}  // namespace vantor::battle
