#pragma once
// The duelist level check after every payout (level_up_min.cpp until the profile routines
// are built).
namespace vantor {

// Raises DuelistLevel while TotalDuelPoints reaches the current level's threshold, announcing
// each level and paying its bonus.
void CheckLevelUp();

}  // namespace vantor
