// Cards that put monsters onto the computer's field, and its swap summon in the Battle Phase.
#include "opponent/cards/card_play_tables.h"

namespace vantor::card_plays {

// The 481 row serves 728 and 942 too; the 1074 block is one function in both lists.
// LEAST FORM: no row yet for 479, 1074, 329, 481, 70, 77, 1070, 6, 548, 541, 697, 1545, 1547
FxOrderedList<CardPlayBlock> MiscBlocks() {
    return {"other cards", {}};
}

// LEAST FORM: no row yet for 761, 1074
FxOrderedList<CardPlayBlock> SwapSummonBlocks() {
    return {"swap summon cards", {}};
}

}  // namespace vantor::card_plays
