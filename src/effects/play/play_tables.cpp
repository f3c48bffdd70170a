// The dispatch lists of the play effects: which range files make up each table, in order.
#include "effects/play/play_tables.h"

namespace vantor::play_effects {

// Builds each effect-code table on the first call of its accessor and hands out that same table on
// later calls. The tables are function-local statics, so they don't depend on the order in which
// other files set up their globals, and callers share them by const reference. The rows come from
// the range functions, which run once per table.
const FxTable<KeywordHandler>& KeywordTable() {
    static const FxTable<KeywordHandler> table{KeywordCodes()};
    return table;
}

const FxTable<PlayHandler>& PlayTable() {
    // The six lists follow the code intervals in ascending order: code 263 falls in the second,
    // 264 in the third. A new arm goes into the list whose interval holds its code.
    static const FxTable<PlayHandler> table{
        PlayCodes0001To0105(), PlayCodes0106To0263(), PlayCodes0264To0500(),
        PlayCodes0501To0699(), PlayCodes0700To0999(), PlayCodes1000To1568(),
    };
    return table;
}

const FxTable<PickHandler>& DiscardPickTable() {
    static const FxTable<PickHandler> table{DiscardPickCodes()};
    return table;
}

const FxTable<PickHandler>& CemeteryReviveTable() {
    static const FxTable<PickHandler> table{CemeteryReviveCodes()};
    return table;
}

const FxTable<PickHandler>& CemeteryPickTable() {
    static const FxTable<PickHandler> table{CemeteryPickCodes()};
    return table;
}

const FxTable<PickHandler>& DeckPickTable() {
    static const FxTable<PickHandler> table{DeckPickCodes()};
    return table;
}

const FxTable<PickHandler>& HandPickTable() {
    static const FxTable<PickHandler> table{HandPickCodes()};
    return table;
}

const FxTable<PickHandler>& OppHandPickTable() {
    static const FxTable<PickHandler> table{OppHandPickCodes()};
    return table;
}

const FxTable<PickHandler>& FusionDeckPickTable() {
    static const FxTable<PickHandler> table{FusionDeckPickCodes()};
    return table;
}

const FxTable<PickHandler>& RemovedPickTable() {
    static const FxTable<PickHandler> table{RemovedPickCodes()};
    return table;
}

const FxTable<PickHandler>& SelectPickTable() {
    static const FxTable<PickHandler> table{SelectPickCodes()};
    return table;
}

}  // namespace vantor::play_effects
