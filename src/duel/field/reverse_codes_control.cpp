// The Reverse effects of codes 300 and up that take control of monsters.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

FxRange<ReverseHandler> ReverseCodesControl() {
    return {"Reverse effects taking control", {}};
}

}  // namespace vantor::field_actions
