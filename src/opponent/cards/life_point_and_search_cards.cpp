// Life Point cards, the deck search card and Field Magic cards of the computer.
#include "opponent/cards/card_play_tables.h"

namespace vantor::card_plays {

FxRange<CardPlayBlock> LifePointBlocks() {
    return {"Life Point cards", {}};
}

FxRange<CardPlayBlock> SearchDeckBlocks() {
    return {"deck search and field cards", {}};
}

}  // namespace vantor::card_plays
