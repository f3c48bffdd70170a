// The Reverse effects of codes 1-299 that need no choice, and 838, which shares 100's arm.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

FxRange<ReverseHandler> ReverseCodes0001To0299Plain() {
    return {"Reverse effects 1-299 without a choice", {}};
}

}  // namespace vantor::field_actions
