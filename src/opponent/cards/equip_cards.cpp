// Equip cards the computer binds to its own monsters.
#include "opponent/cards/card_play_tables.h"

namespace vantor::card_plays {

FxRange<CardPlayBlock> EquipBlocks() {
    return {"equip cards", {}};
}

}  // namespace vantor::card_plays
