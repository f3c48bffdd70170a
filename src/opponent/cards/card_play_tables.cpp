// The dispatch lists of the computer's card plays (which range files make up each table) and
// the walk over their rows.
#include "opponent/cards/card_play_tables.h"

#include "state/game.h"

namespace vantor::card_plays {

const FxTable<CardPlayBlock>& DestroyMonsterTable() {
    static const FxTable<CardPlayBlock> table{DestroyMonsterBlocks()};
    return table;
}

const FxTable<CardPlayBlock>& DestroyMagicTrapTable() {
    static const FxTable<CardPlayBlock> table{DestroyMagicTrapBlocks()};
    return table;
}

const FxTable<CardPlayBlock>& LifePointTable() {
    static const FxTable<CardPlayBlock> table{LifePointBlocks()};
    return table;
}

const FxTable<CardPlayBlock>& SearchDeckTable() {
    static const FxTable<CardPlayBlock> table{SearchDeckBlocks()};
    return table;
}

const FxTable<CardPlayBlock>& EquipTable() {
    static const FxTable<CardPlayBlock> table{EquipBlocks()};
    return table;
}

const FxTable<CardPlayBlock>& ActivateSetTable() {
    static const FxTable<CardPlayBlock> table{ActivateSetBlocks()};
    return table;
}

const FxTable<CardPlayBlock>& ForceDiscardTable() {
    static const FxTable<CardPlayBlock> table{ForceDiscardBlocks()};
    return table;
}

const FxTable<CardPlayBlock>& ContinuousTable() {
    static const FxTable<CardPlayBlock> table{ContinuousBlocks()};
    return table;
}

const FxTable<CardPlayBlock>& ControlTable() {
    static const FxTable<CardPlayBlock> table{ControlBlocks()};
    return table;
}

const FxTable<CardPlayBlock>& ChoiceTable() {
    static const FxTable<CardPlayBlock> table{ChoiceBlocks()};
    return table;
}

const FxTable<CardPlayBlock>& MiscTable() {
    static const FxTable<CardPlayBlock> table{MiscBlocks()};
    return table;
}

const FxTable<CardPlayBlock>& SwapSummonTable() {
    static const FxTable<CardPlayBlock> table{SwapSummonBlocks()};
    return table;
}

const FxTable<CardPlayBlock>& ReviveAndEquipTable() {
    static const FxTable<CardPlayBlock> table{ReviveAndEquipBlocks()};
    return table;
}

const FxTable<CardPlayBlock>& DrawAndDeckTable() {
    static const FxTable<CardPlayBlock> table{DrawAndDeckBlocks()};
    return table;
}

void RunBlocks(const FxTable<CardPlayBlock>& table) {
    CardPlayCall call;
    for (const FxRow<CardPlayBlock>& row : table.Rows()) {
        if (DuelIsOver() || call.done) return;
        call.code = row.code;
        if (row.computer) row.computer(call);
    }
}

}  // namespace vantor::card_plays
