#pragma once
// Small words the player's attack and its code tables share: the two monsters of the battle,
// where a row's code stands, and the arithmetic of battle values.
#include <algorithm>
#include <limits>
#include <source_location>
#include <string>

#include "board/board_access.h"
#include "duel/battle/battle_tables.h"
#include "effects/monster/monster_tables.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::battle {

inline bool Present(int side, int slot) {
    return slot >= 1 && slot <= 5 && MonsterAt(side, slot).CardNumber > 0;
}
// A fighter's zone, for what acts on the monster itself: only while the monster held there
// stands. Once it has left (or nothing was held: a direct attack's target), an empty record is
// read and written to nowhere, never the zone a newcomer may hold; its values are then those it
// last stood with (KnownFighter). The road is the attacking side, both attacks share it.
inline MonsterSlot& FighterZone(int road, const HeldMonster& held, int side, int slot,
                                const char* role, const std::source_location& where) {
    if (held.card != 0 && held.Stands()) return MonsterAt(side, slot);
#ifdef VANTOR_CHECK_SOURCES
    if (held.card != 0) {
        const std::string at =
            std::string("its attack at ") + where.file_name() + ":" + std::to_string(where.line());
        SourceLeftRead(road, 0, at.c_str(), role);
    }
#else
    (void)role, (void)where;
#endif
    static MonsterSlot none;
    none = MonsterSlot{};
    return none;
}
inline MonsterSlot& Attacker(const PlayerAttackCall& c,
                             const std::source_location& where = std::source_location::current()) {
    return FighterZone(kPlayer, c.attacker, kPlayer, c.attackerSlot, "attacker", where);
}
// The target's zone; a direct attack reads the always-empty record.
inline MonsterSlot& Target(const PlayerAttackCall& c,
                           const std::source_location& where = std::source_location::current()) {
    return FighterZone(kPlayer, c.target, kOpponent, c.target.slot, "attacked monster", where);
}
// The monster of the side in this battle: the attacker or the target as held.
inline const HeldMonster& Held(const PlayerAttackCall& c, int side) {
    return side == kPlayer ? c.attacker : c.target;
}
// The values of the side's fighter: the zone's while it stands, else those it last stood with.
inline const KnownMonster& KnownFighter(const PlayerAttackCall& c, int side) {
    const HeldMonster& held = Held(c, side);
    KnownMonster& known = side == kPlayer ? c.attackerKnown : c.targetKnown;
    if (held.card != 0 && held.Stands()) known = KnowMonster(held.side, held.slot);
    return known;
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
    return CardCode(c.target.card) == c.code;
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
