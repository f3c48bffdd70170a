#pragma once
// The cells of the monster effects.
namespace vantor {

struct MonsterEffectState {
    int OppEffectUsedFlag = 0;  // -1 when the computer's ignition was carried out
};

}  // namespace vantor
