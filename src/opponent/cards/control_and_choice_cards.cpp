// Cards with which the computer takes the player's monsters, and cards with a choice of effects.
#include "opponent/cards/card_play_tables.h"

namespace vantor::card_plays {

FxRange<CardPlayBlock> ControlBlocks() {
    return {"control cards", 1_fx, 1568_fx, {}};
}

FxRange<CardPlayBlock> ChoiceBlocks() {
    return {"choice cards", 1_fx, 1568_fx, {}};
}

}  // namespace vantor::card_plays
