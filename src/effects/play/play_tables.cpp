// The dispatch lists of the play effects: which range files make up each table, in order.
#include "effects/play/play_tables.h"

namespace vantor::play_effects {

const FxTable<KeywordHandler>& KeywordTable() {
    static const FxTable<KeywordHandler> table{KeywordCodes()};
    return table;
}

const FxTable<PlayHandler>& PlayTable() {
    static const FxTable<PlayHandler> table{PlayCodes0001To0230(), PlayCodes0231To0500(),
                                            PlayCodes0504To0857(), PlayCodes0858To1568()};
    return table;
}

}  // namespace vantor::play_effects
