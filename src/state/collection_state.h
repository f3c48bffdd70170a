#pragma once
// State of the collection's windows shared between them: the save-slot list as last read,
// the last deck check and the deck editor's lists.
#include <string>

#include "platform/array1.h"
#include "state/card_table.h"
#include "state/save_format.h"
#include "state/shop_state.h"

namespace vantor {

// The text that marks an empty save slot.
inline constexpr const char* kEmptySlotComment = "(None)";

struct SaveSlotHeader {
    std::string Comment = kEmptySlotComment;
    std::string Stamp;  // "MM-DD-YYYY, HH:MM:SS"
    bool operator==(const SaveSlotHeader&) const = default;
};

// The deck editor's working lists. They outlast its window; each opening reloads slot 1. Its
// own copies-left table, so that other windows counting free copies cannot upset it.
struct DeckEditorState {
    Array1<int, kDeckSize> EditDeck{};  // 1..EditDeckCount hold cards, 0 beyond
    int EditDeckCount = 0;
    Array1<int, kFusionDeckSize> EditFusionDeck{};
    int EditFusionCount = 0;
    // Per card: owned copies in neither list.
    Array1<int, kCardCount> CopiesLeft{};
    int EditDeckSlot = 1;
    int CurrentIndex = 0;  // the card shown; 0 the card back
    int ShownList = 1;     // 1 the main deck, 2 the Fusion Deck
    std::string LastSearch;
};

struct CollectionState {
    Array1<SaveSlotHeader, kSaveSlots> SaveSlotHeaders{};
    // The outcome of the last restricted-list check: true when that deck broke the list.
    bool RestrictedDeckFlag = false;
    DeckEditorState deckEditor;
    ShopState shop;
};

}  // namespace vantor
