#pragma once
// The checks a loaded profile passes before it is put in place: unlock flags whose conditions
// or companion words no longer hold are withdrawn, and cards the player may not hold (or may
// hold only once) leave the collection.
#include "state/profile.h"

namespace vantor {

void ValidateProgressFlags(PlayerProfile& profile);
void CleanLoadedCollection(PlayerProfile& profile);

}  // namespace vantor
