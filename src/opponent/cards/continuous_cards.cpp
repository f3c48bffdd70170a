// Magic cards that stay on the computer's field, and their uses from there.
#include "opponent/cards/card_play_tables.h"

namespace vantor::card_plays {

// 442 and 560 are each one row: the hand block, then the use of the face-up cards.
// LEAST FORM: no row yet for 28, 976, 260, 442, 560, 646, 658, 812, 1055, 977, 974, 1254, 1549
FxOrderedList<CardPlayBlock> ContinuousBlocks() {
    return {"continuous cards", {}};
}

}  // namespace vantor::card_plays
