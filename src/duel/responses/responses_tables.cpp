// The dispatch lists of the responses and destruction: which range files make up each table.
#include "duel/responses/responses_tables.h"

namespace vantor::responses {

const FxTable<LeaveFieldHandler>& LeaveFieldTable() {
    static const FxTable<LeaveFieldHandler> table{LeaveFieldCodes()};
    return table;
}

const FxTable<LeaveFieldHandler>& LeaveFieldLaterTable() {
    static const FxTable<LeaveFieldHandler> table{LeaveFieldLaterCodes()};
    return table;
}

const FxTable<SetCardHandler>& SetCardTable() {
    static const FxTable<SetCardHandler> table{SetCardCodes()};
    return table;
}

const FxTable<MagicTrapLeaveHandler>& MagicTrapLeaveTable() {
    static const FxTable<MagicTrapLeaveHandler> table{MagicTrapLeaveCodes()};
    return table;
}

}  // namespace vantor::responses
