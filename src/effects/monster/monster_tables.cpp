// The dispatch lists of the monster effects: which range files make up each table, in order.
#include "effects/monster/monster_tables.h"

namespace vantor::monster_effects {

const FxTable<MonsterHandler>& MonsterTable() {
    static const FxTable<MonsterHandler> table{MonsterCodes0001To0465(), MonsterCodes0466To0671(),
                                               MonsterCodes0672To0968(), MonsterCodes0969To1568()};
    return table;
}

const FxTable<ResolveHandler>& ResolveTable() {
    static const FxTable<ResolveHandler> table{ResolveCodes0001To1568()};
    return table;
}

}  // namespace vantor::monster_effects
