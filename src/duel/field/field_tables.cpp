// The dispatch lists of the field-card actions, Reverse effects and event handlers: which range
// files make up each table, in order.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

const FxTable<OppMonsterClickHandler>& OppTargetTable() {
    static const FxTable<OppMonsterClickHandler> table{OppTargetCodesPlayed(),
                                                       OppTargetCodesEffects()};
    return table;
}

const FxTable<OwnMonsterClickHandler>& OwnTargetTable() {
    static const FxTable<OwnMonsterClickHandler> table{
        OwnTargetCodesAttach(), OwnTargetCodesStats(), OwnTargetCodesSacrifice(),
        OwnTargetCodesSummon(), OwnTargetCodesRemove()};
    return table;
}

const FxTable<OwnMonsterClickHandler>& IgnitionTable() {
    static const FxTable<OwnMonsterClickHandler> table{IgnitionCodes()};
    return table;
}

const FxTable<MagicTrapClickHandler>& OppMagicTrapTargetTable() {
    static const FxTable<MagicTrapClickHandler> table{OppMagicTrapTargetCodes()};
    return table;
}

const FxTable<MagicTrapClickHandler>& OwnMagicTrapTargetTable() {
    static const FxTable<MagicTrapClickHandler> table{OwnMagicTrapTargetCodes()};
    return table;
}

const FxTable<MagicTrapClickHandler>& MagicTrapIgnitionTable() {
    static const FxTable<MagicTrapClickHandler> table{MagicTrapIgnitionCodes()};
    return table;
}

const FxTable<SetCardHandler>& SetCardTable() {
    static const FxTable<SetCardHandler> table{SetCardCodes()};
    return table;
}

const FxTable<ReverseHandler>& ReverseTable() {
    static const FxTable<ReverseHandler> table{ReverseCodes0001To0299Plain(),
                                               ReverseCodes0001To0299Choice(), ReverseCodesField(),
                                               ReverseCodesPiles(), ReverseCodesControl()};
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
