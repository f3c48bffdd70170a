// The dispatch lists of the field-card actions, Reverse effects and event handlers: which range
// files make up each table, in order.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

namespace {

// The Reverse effects are complete and written by topic, several files to a stretch of codes:
// their rows stand as one range over every code.
template <class Handler>
FxRange<Handler> WholeRange(const char* name, std::initializer_list<FxRange<Handler>> parts) {
    std::vector<FxRow<Handler>> rows;
    for (const FxRange<Handler>& part : parts)
        rows.insert(rows.end(), part.rows.begin(), part.rows.end());
    return {name, 1_fx, 1568_fx, std::move(rows)};
}

}  // namespace

const FxTable<OppMonsterClickHandler>& OppTargetTable() {
    static const FxTable<OppMonsterClickHandler> table{OppTargetCodes0001To0518(),
                                                       OppTargetCodes0519To1568()};
    return table;
}

const FxTable<OwnMonsterClickHandler>& OwnTargetTable() {
    static const FxTable<OwnMonsterClickHandler> table{
        OwnTargetCodes0001To0275(), OwnTargetCodes0276To0683(), OwnTargetCodes0684To1568()};
    return table;
}

const FxTable<OwnMonsterClickHandler>& IgnitionTable() {
    static const FxTable<OwnMonsterClickHandler> table{
        IgnitionCodes0001To0556(), IgnitionCodes0557To0951(), IgnitionCodes0952To1568()};
    return table;
}

const FxTable<MagicTrapClickHandler>& OppMagicTrapTargetTable() {
    static const FxTable<MagicTrapClickHandler> table{OppMagicTrapTargetCodes0001To1568()};
    return table;
}

const FxTable<MagicTrapClickHandler>& OwnMagicTrapTargetTable() {
    static const FxTable<MagicTrapClickHandler> table{OwnMagicTrapTargetCodes0001To1568()};
    return table;
}

const FxTable<MagicTrapClickHandler>& MagicTrapIgnitionTable() {
    static const FxTable<MagicTrapClickHandler> table{MagicTrapIgnitionCodes0001To1568()};
    return table;
}

const FxTable<SetCardHandler>& SetCardTable() {
    static const FxTable<SetCardHandler> table{SetCardCodes0001To0328(), SetCardCodes0329To1568()};
    return table;
}

const FxTable<ReverseHandler>& ReverseTable() {
    static const FxTable<ReverseHandler> table{WholeRange(
        "reverse effects", {ReverseCodes0001To0299Plain(), ReverseCodes0001To0299Choice(),
                            ReverseCodesField(), ReverseCodesPiles(), ReverseCodesControl()})};
    return table;
}

const FxTable<ReverseHandler>& ReverseAheadTable() {
    static const FxTable<ReverseHandler> table{ReverseAheadCodes()};
    return table;
}

const FxTable<DiscardHandler>& DiscardTriggerTable() {
    static const FxTable<DiscardHandler> table{DiscardTriggerCodes()};
    return table;
}

}  // namespace vantor::field_actions
