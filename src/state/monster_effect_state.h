#pragma once
// The cells of the monster effects.
#include <vector>

namespace vantor {

// A monster as it last stood in its zone: its identity there and the values an effect of it
// reads. Once it has left, its effect reads these, never the zone another monster may hold.
struct KnownMonster {
    int id = 0;
    int card = 0;  // 0: nothing known
    int param1 = 0, param2 = 0, param3 = 0, param4 = 0;
    int attack = 0, defense = 0;  // as it stood, bonuses included
    int baseAttack = 0, baseDefense = 0;
    int level = 0, mainType = 0, subType = 0;
    bool operator==(const KnownMonster&) const = default;
};

struct MonsterEffectState {
    int OppEffectUsedFlag = 0;  // -1 when the computer's ignition was carried out
    // Monsters an effect called into the duel from outside both decks, one entry a call.
    std::vector<int> CalledCards;
    bool operator==(const MonsterEffectState&) const = default;
};

}  // namespace vantor
