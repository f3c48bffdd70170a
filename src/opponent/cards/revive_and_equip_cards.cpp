// Cards that bring back a monster from the computer's Cemetery.
#include "opponent/cards/card_play_tables.h"

namespace vantor::card_plays {

// LEAST FORM: no row yet for 266, 980, 981, 1315
FxOrderedList<CardPlayBlock> ReviveAndEquipBlocks() {
    return {"revive-and-equip cards", {}};
}

}  // namespace vantor::card_plays
