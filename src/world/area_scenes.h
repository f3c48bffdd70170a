#pragma once
// The duelists met in the areas: which one stands at the player's spot, and what is loaded
// with it from its dialogue and deck resources.
#include <string>

#include "world/custom_resources.h"

namespace vantor {

// Moves the player's spot in the current area (1 forward, -1 back; 0 only returns to no
// spot) and puts the duelist standing there on the area window.
void BuildAreaScene(int direction);

// Loads the duelist of a keyword: its lines chosen by `timesBeaten`, its trade lists, its
// duel deck chosen by its wins and the player's, then runs its greeting. Resources that are
// missing or malformed are named in an "Error" box and leave the window walking.
void LoadCharacterScene(const std::string& keyword, int timesBeaten);

// The spots of an area in the current profile (0 for an area without spots).
int AreaSpotCount(int area);

}  // namespace vantor
