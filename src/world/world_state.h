#pragma once
// World, area and story state shared with the rest of the game.
#include <string>

#include "platform/array1.h"

namespace vantor {

constexpr int kCharacterCount = 91;

// Companion values of the unlock markers: a marker holding its value vouches for the unlock
// word that goes with it. The map, the save loader, the shop and the duel screen share them.
constexpr int kMarkerWord11 = 4711;  // UnlockMarkers(1), with ProgressFlags(11)
constexpr int kMarkerWord13 = 5923;  // UnlockMarkers(3), with ProgressFlags(13)
constexpr int kMarkerStage1 = 3101;  // UnlockMarkers(8), first stage: card 45 bought
constexpr int kMarkerStage2 = 3102;  // UnlockMarkers(8), second stage: card 45 on the field
constexpr int kMarkerWord19 = 3119;  // UnlockMarkers(8), third stage, with ProgressFlags(19)

struct WorldState {
    Array1<std::string, kCharacterCount> CharacterPictures{};
    int CurrentOpponent = 0;
    int CurrentArea = 0;
    std::string GameStartTime;  // time of day the new game began
    Array1<int, 50> UnlockMarkers{};
};

}  // namespace vantor
