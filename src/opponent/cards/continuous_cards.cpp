// Magic cards that stay on the computer's field, and their uses from there.
#include "opponent/cards/card_play_tables.h"

namespace vantor::card_plays {

FxRange<CardPlayBlock> ContinuousBlocks() {
    return {"continuous cards", 1_fx, 1568_fx, {}};
}

}  // namespace vantor::card_plays
