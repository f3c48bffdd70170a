#pragma once
// The card-table build: resets the table and defines every card through the block chain.
#include "state/card_table.h"

namespace vantor {

// Resets cards 1-2096 to the defaults and defines every card through the block chain.
void LoadCardLibrary();

}  // namespace vantor
