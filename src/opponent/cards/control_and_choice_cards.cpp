// Cards with which the computer takes the player's monsters, and cards with a choice of effects.
#include "opponent/cards/card_play_tables.h"

namespace vantor::card_plays {

FxRange<CardPlayBlock> ControlBlocks() {
    return {"control cards", {}};
}

FxRange<CardPlayBlock> ChoiceBlocks() {
    return {"choice cards", {}};
}

}  // namespace vantor::card_plays
