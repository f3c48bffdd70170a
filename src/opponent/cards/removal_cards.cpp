// Magic, Trap and monster cards with which the computer removes the player's cards.
#include "opponent/cards/card_play_tables.h"

namespace vantor::card_plays {

FxRange<CardPlayBlock> DestroyMonsterBlocks() {
    return {"the player's monsters", {}};
}

FxRange<CardPlayBlock> DestroyMagicTrapBlocks() {
    return {"the player's Magic and Trap cards", {}};
}

}  // namespace vantor::card_plays
