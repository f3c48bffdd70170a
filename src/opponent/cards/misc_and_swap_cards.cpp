// Cards that put monsters onto the computer's field, and its swap summon in the Battle Phase.
#include "opponent/cards/card_play_tables.h"

namespace vantor::card_plays {

FxRange<CardPlayBlock> MiscBlocks() {
    return {"other cards", {}};
}

FxRange<CardPlayBlock> SwapSummonBlocks() {
    return {"swap summon cards", {}};
}

}  // namespace vantor::card_plays
