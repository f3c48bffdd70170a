// The leave-field effects of destroyed monsters, each with its own condition (by battle or
// not, an owned card, the acting side).
#include "duel/responses/responses_tables.h"

namespace vantor::responses {

FxRange<LeaveFieldHandler> LeaveFieldCodes() {
    return {"leave-field effects", {}};
}

}  // namespace vantor::responses
