// The dispatch lists of the monster effects: which range files make up each table, in order.
#include "effects/monster/monster_tables.h"

namespace vantor::monster_effects {

const FxTable<MonsterHandler>& MonsterTable() {
    static const FxTable<MonsterHandler> table{MonsterCodes0011To0225(), MonsterCodes0235To0418(),
                                               MonsterCodes0419To0618(), MonsterCodes0620To0683(),
                                               MonsterCodes0706To0733(), MonsterCodes0745To0779(),
                                               MonsterCodes0783To1000(), MonsterCodes1001To1999()};
    return table;
}

const FxTable<ResolveHandler>& ResolveTable() {
    static const FxTable<ResolveHandler> table{ResolveCodesBattleAndTurn(),
                                               ResolveCodesSummonAndDestruction(),
                                               ResolveCodesIgnitionFinish()};
    return table;
}

}  // namespace vantor::monster_effects
