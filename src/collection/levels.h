#pragma once
// Duelist levels: the check after every payout.
namespace vantor {

// Raises DuelistLevel while TotalDuelPoints reaches the current level's threshold, announcing
// each level and paying its bonus.
void CheckLevelUp();

}  // namespace vantor
