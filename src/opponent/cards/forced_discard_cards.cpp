// Cards with which the computer works on the player's hand and deck.
#include "opponent/cards/card_play_tables.h"

namespace vantor::card_plays {

FxRange<CardPlayBlock> ForceDiscardBlocks() {
    return {"forced discard cards", {}};
}

}  // namespace vantor::card_plays
