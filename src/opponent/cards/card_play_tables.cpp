// The block lists of the computer's card plays, one per handler, and the walk over their rows.
#include "opponent/cards/card_play_tables.h"

#include "duel/turn/turn_flow.h"
#include "state/game.h"

namespace vantor::card_plays {

// Keeps one list of card-play blocks for each of the computer's handlers and runs the blocks of a
// given list. A table function calls its builder on first use and then returns the same static
// list, so the rows are built once and references to them stay valid. RunBlocks walks such a list
// in row order and hands one shared call object to the blocks, through which a block can stop the
// rows after it.
const FxOrderedList<CardPlayBlock>& DestroyMonsterTable() {
    static const FxOrderedList<CardPlayBlock> list = DestroyMonsterBlocks();
    return list;
}

const FxOrderedList<CardPlayBlock>& DestroyMagicTrapTable() {
    static const FxOrderedList<CardPlayBlock> list = DestroyMagicTrapBlocks();
    return list;
}

const FxOrderedList<CardPlayBlock>& LifePointTable() {
    static const FxOrderedList<CardPlayBlock> list = LifePointBlocks();
    return list;
}

const FxOrderedList<CardPlayBlock>& SearchDeckTable() {
    static const FxOrderedList<CardPlayBlock> list = SearchDeckBlocks();
    return list;
}

const FxOrderedList<CardPlayBlock>& EquipTable() {
    static const FxOrderedList<CardPlayBlock> list = EquipBlocks();
    return list;
}

const FxOrderedList<CardPlayBlock>& ActivateSetTable() {
    static const FxOrderedList<CardPlayBlock> list = ActivateSetBlocks();
    return list;
}

const FxOrderedList<CardPlayBlock>& ForceDiscardTable() {
    static const FxOrderedList<CardPlayBlock> list = ForceDiscardBlocks();
    return list;
}

const FxOrderedList<CardPlayBlock>& ContinuousTable() {
    static const FxOrderedList<CardPlayBlock> list = ContinuousBlocks();
    return list;
}

const FxOrderedList<CardPlayBlock>& ControlTable() {
    static const FxOrderedList<CardPlayBlock> list = ControlBlocks();
    return list;
}

const FxOrderedList<CardPlayBlock>& ChoiceTable() {
    static const FxOrderedList<CardPlayBlock> list = ChoiceBlocks();
    return list;
}

const FxOrderedList<CardPlayBlock>& MiscTable() {
    static const FxOrderedList<CardPlayBlock> list = MiscBlocks();
    return list;
}

const FxOrderedList<CardPlayBlock>& SwapSummonTable() {
    static const FxOrderedList<CardPlayBlock> list = SwapSummonBlocks();
    return list;
}

const FxOrderedList<CardPlayBlock>& ReviveAndEquipTable() {
    static const FxOrderedList<CardPlayBlock> list = ReviveAndEquipBlocks();
    return list;
}

const FxOrderedList<CardPlayBlock>& DrawAndDeckTable() {
    static const FxOrderedList<CardPlayBlock> list = DrawAndDeckBlocks();
    return list;
}

void RunBlocks(const FxOrderedList<CardPlayBlock>& list) {
    // Lives for one walk, so a done flag set by a block lasts for the remaining rows but not into
    // the next call.
    CardPlayCall call;
    for (const FxRow<CardPlayBlock>& row : list.Rows()) {
        if (call.done) return;
        call.code = row.code;
        // A row without a computer function is passed over before anything is counted or started
        // for it.
        if (!row.computer) continue;
        // The result is kept because StartPlayCells runs for the row either way; only the block
        // itself depends on it.
        const bool acts = CountFxArm(kOpponent, row.code, true);
        StartPlayCells("The computer's card play");
        if (acts) row.computer(call);
    }
}

}  // namespace vantor::card_plays
