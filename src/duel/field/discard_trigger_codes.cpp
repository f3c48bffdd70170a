// The cards that act when discarded from a hand, the player's and the computer's.
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

FxRange<DiscardHandler> DiscardTriggerCodes() {
    return {"discard triggers", {}};
}

}  // namespace vantor::field_actions
