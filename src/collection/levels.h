#pragma once
// Duelist levels: the check after every payout. Its least form is in least_forms.cpp.
namespace vantor {

// Raises DuelistLevel while TotalDuelPoints reaches the current level's threshold, announcing
// each level and paying its bonus.
void CheckLevelUp();

}  // namespace vantor
