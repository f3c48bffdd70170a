// The Reverse effects that run even when a card stops Reverse effects.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

FxRange<ReverseHandler> ReverseAheadCodes() {
    return {"Reverse effects ahead of the stop check", {}};
}

}  // namespace vantor::field_actions
