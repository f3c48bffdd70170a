// The Reverse effects of codes 300 and up that remove or change cards on the field.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

FxRange<ReverseHandler> ReverseCodesField() {
    return {"Reverse effects on field cards", {}};
}

}  // namespace vantor::field_actions
