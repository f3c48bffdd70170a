// The dispatch lists of the computer opponent's decisions: which range files make up each table.
#include "opponent/turn/opponent_tables.h"

namespace vantor::opponent_turn {

// Each table is built on the first call of its accessor, as a function-local static, and the same
// object is returned by const reference on later calls, so it stays valid between the lookups. The
// monster effects join two code ranges; each other table takes a single range covering its codes.
const FxTable<MonsterEffectHandler>& MonsterEffectTable() {
    static const FxTable<MonsterEffectHandler> table{MonsterEffectCodes0001To0800(),
                                                     MonsterEffectCodes0801To1568()};
    return table;
}

const FxTable<TributeHandler>& TributeCountTable() {
    static const FxTable<TributeHandler> table{TributeCountCodes()};
    return table;
}

const FxTable<TributeHandler>& TributeRuleTable() {
    static const FxTable<TributeHandler> table{TributeRuleCodes()};
    return table;
}

const FxTable<HandScoreHandler>& HandScoreTable() {
    static const FxTable<HandScoreHandler> table{HandScoreCodes()};
    return table;
}

const FxTable<DefenseModeHandler>& DefenseModeTable() {
    static const FxTable<DefenseModeHandler> table{DefenseModeCodes()};
    return table;
}

}  // namespace vantor::opponent_turn
