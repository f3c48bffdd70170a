// The computer's draw cards and the Traps that draw or mill its own deck.
#include "opponent/cards/card_play_tables.h"

namespace vantor::card_plays {

FxRange<CardPlayBlock> DrawAndDeckBlocks() {
    return {"draw and deck cards", {}};
}

}  // namespace vantor::card_plays
