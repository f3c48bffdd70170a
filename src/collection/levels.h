#pragma once
// Duelist levels: the check after every payout.
namespace vantor {

// From this level a deck may hold three copies of a card: the level whose level-up message
// announces it and where the status window lists it.
constexpr int kThreeCopiesLevel = 4;

// The TotalDuelPoints at which the level after this one begins; 0 for level 10 and for any
// value outside 1-10.
int NextLevelThreshold(int level);

// Raises DuelistLevel while TotalDuelPoints reaches the current level's threshold, announcing
// each level and paying its bonus.
void CheckLevelUp();

}  // namespace vantor
