#pragma once
// The cells of the monster effects.
#include <vector>

namespace vantor {

struct MonsterEffectState {
    int OppEffectUsedFlag = 0;  // -1 when the computer's ignition was carried out
    // Monsters an effect called into the duel from outside both decks, one entry a call.
    std::vector<int> CalledCards;
    bool operator==(const MonsterEffectState&) const = default;
};

}  // namespace vantor
