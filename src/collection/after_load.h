#pragma once
// The checks a loaded profile passes before it is put in place: unlock flags whose conditions
// or companion words no longer hold are withdrawn, and cards the player may not hold (or may
// hold only once) leave the collection.
#include "state/profile.h"

namespace vantor {

// The cards of which a collection holds at most one copy; they are never sold.
bool IsOneCopyCard(int card);

void ValidateProgressFlags(PlayerProfile& profile);
void CleanLoadedCollection(PlayerProfile& profile);

}  // namespace vantor
