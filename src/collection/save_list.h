#pragma once
// The save-slot list SAVELIST.DAT: a header line and, per slot, the player's comment and the
// time of the save, both quoted.
#include <string>

namespace vantor {

// Reads SAVELIST.DAT into SaveSlotHeaders. A missing list, or a slot line that is not two
// quoted items, reads as an empty slot.
void LoadSaveList();

// The text of SAVELIST.DAT for SaveSlotHeaders.
std::string SaveListText();

}  // namespace vantor
