#pragma once
// Scratch cells shared by the effects and their pick-list windows.
namespace vantor {

struct EffectsState {
    int PickResult1 = 0;
    int PickResult2 = 0;
};

}  // namespace vantor
