// The dispatch lists of summoning: which range files make up each table, in order.
#include "duel/summoning/summoning_tables.h"

namespace vantor::summoning {

const FxTable<OnSummonHandler>& OnSummonTable() {
    static const FxTable<OnSummonHandler> table{OnSummonCodes0001To0779(),
                                                OnSummonCodes0780To1568()};
    return table;
}

const FxTable<SummonRuleHandler>& SummonRuleTable() {
    static const FxTable<SummonRuleHandler> table{SummonRuleCodes0001To0840(),
                                                  SummonRuleCodes0841To1568()};
    return table;
}

const FxTable<PlayCardHandler>& PlayCardTable() {
    static const FxTable<PlayCardHandler> table{PlayCardCodes0001To1568()};
    return table;
}

}  // namespace vantor::summoning
