#pragma once
// The save-slot list SAVELIST.DAT: a header line and, per slot, the player's comment and the
// time of the save, both quoted.
#include <string>
#include <string_view>

#include "platform/array1.h"
#include "state/collection_state.h"

namespace vantor {

using SaveSlotList = Array1<SaveSlotHeader, kSaveSlots>;

// The six headers the bytes of a list hold. A missing slot line, or one that is not two quoted
// items, reads as an empty slot.
SaveSlotList ParseSaveList(std::string_view text);

// Reads SAVELIST.DAT into SaveSlotHeaders. A slot the list leaves empty (a missing list, a
// missing or malformed line, "(None)") while its save file exists reads as used, "Save Game n"
// with the line's stamp, so that it can be loaded and the next list written names it again.
void LoadSaveList();

// The text of SAVELIST.DAT for the headers (by default SaveSlotHeaders).
std::string SaveListText(const SaveSlotList& headers);
std::string SaveListText();

// A comment as typed, made fit for its one line of the list: a double quote would end the
// comment early and a control character (a line feed) would split the line, shifting every
// later slot, so quotes become apostrophes and control characters spaces.
std::string CleanSaveComment(std::string_view typed);

}  // namespace vantor
