#pragma once
// State of the collection's windows shared between them: the save-slot list as last read.
#include <string>

#include "platform/array1.h"
#include "state/save_format.h"

namespace vantor {

// The text that marks an empty save slot.
inline constexpr const char* kEmptySlotComment = "(None)";

struct SaveSlotHeader {
    std::string Comment = kEmptySlotComment;
    std::string Stamp;  // "MM-DD-YYYY, HH:MM:SS"
    bool operator==(const SaveSlotHeader&) const = default;
};

struct CollectionState {
    Array1<SaveSlotHeader, kSaveSlots> SaveSlotHeaders{};
};

}  // namespace vantor
