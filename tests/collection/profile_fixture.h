#pragma once
// A profile with a distinct value in every field, so that a field written to or read from
// the wrong place shows.
#include <string>

#include "state/profile.h"

namespace vantor::testing {

// Every array gets its own range of values; the overall counts equal the sums of their
// per-opponent arrays, and no flag or marker holds a value the after-load checks act on.
PlayerProfile DistinctProfile();

// Splices `count` bytes out of a save file at `offset` (the file then describes fewer
// entries when its header says so).
void CutBytes(std::string& file, size_t offset, size_t count);
// Writes a 16-bit value into a save file.
void PutWordAt(std::string& file, size_t offset, int value);

}  // namespace vantor::testing
