// Cards that put monsters onto the computer's field, and its swap summon in the Battle Phase.
#include "opponent/cards/card_play_tables.h"

namespace vantor::card_plays {

FxRange<CardPlayBlock> MiscBlocks() {
    return {"other cards", 1_fx, 1568_fx, {}};
}

FxRange<CardPlayBlock> SwapSummonBlocks() {
    return {"swap summon cards", 1_fx, 1568_fx, {}};
}

}  // namespace vantor::card_plays
