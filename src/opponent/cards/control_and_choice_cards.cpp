// Cards with which the computer takes the player's monsters, and cards with a choice of effects.
#include "opponent/cards/card_play_tables.h"

namespace vantor::card_plays {

// LEAST FORM: no row yet for 93, 300, 606, 1490
FxOrderedList<CardPlayBlock> ControlBlocks() {
    return {"control cards", {}};
}

// 429 is one row, its block scanned twice.
// LEAST FORM: no row yet for 429, 717, 718, 719, 720, 1313
FxOrderedList<CardPlayBlock> ChoiceBlocks() {
    return {"choice cards", {}};
}

}  // namespace vantor::card_plays
