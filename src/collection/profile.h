#pragma once
// The player's profile: everything a save file holds.
#include <cstdint>

namespace vantor {

struct PlayerProfile {
    int32_t DuelPoints = 0;
    int32_t TotalDuelPoints = 0;
    int DuelistLevel = 0;
};

}  // namespace vantor
