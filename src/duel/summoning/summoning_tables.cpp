// The dispatch lists of summoning: which range files make up each table, in order.
#include "duel/summoning/summoning_tables.h"

namespace vantor::summoning {

const FxTable<OnSummonHandler>& OnSummonTable() {
    static const FxTable<OnSummonHandler> table{OnSummonCodes0218To0757(),
                                                OnSummonCodes0780To1430()};
    return table;
}

const FxTable<SummonRuleHandler>& SummonRuleTable() {
    static const FxTable<SummonRuleHandler> table{SummonRuleCodes()};
    return table;
}

const FxTable<PlayCardHandler>& PlayCardTable() {
    static const FxTable<PlayCardHandler> table{PlayCardCodes()};
    return table;
}

}  // namespace vantor::summoning
