// Cards that bring back a monster from the computer's Cemetery.
#include "opponent/cards/card_play_tables.h"

namespace vantor::card_plays {

FxRange<CardPlayBlock> ReviveAndEquipBlocks() {
    return {"revive-and-equip cards", 1_fx, 1568_fx, {}};
}

}  // namespace vantor::card_plays
