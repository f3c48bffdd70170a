// The Reverse effects of codes 300 and up on hands, decks, Cemeteries and Life Points.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

FxRange<ReverseHandler> ReverseCodesPiles() {
    return {"Reverse effects on piles and Life Points", {}};
}

}  // namespace vantor::field_actions
