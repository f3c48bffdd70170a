// The Reverse effects of codes 1-299 that choose a target.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

FxRange<ReverseHandler> ReverseCodes0001To0299Choice() {
    return {"Reverse effects 1-299 with a choice", {}};
}

}  // namespace vantor::field_actions
