// The computer's Set Traps and the Magic cards that take the player's Life Points.
#include "opponent/cards/card_play_tables.h"

namespace vantor::card_plays {

FxRange<CardPlayBlock> ActivateSetBlocks() {
    return {"Set and burn cards", {}};
}

}  // namespace vantor::card_plays
