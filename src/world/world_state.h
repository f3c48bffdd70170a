#pragma once
// World, area and story state shared with the rest of the game.
#include <string>

#include "platform/array1.h"

namespace vantor {

constexpr int kCharacterCount = 91;

struct WorldState {
    Array1<std::string, kCharacterCount> CharacterPictures{};
    int CurrentOpponent = 0;
    int CurrentArea = 0;
    std::string GameStartTime;  // time of day the new game began
};

}  // namespace vantor
