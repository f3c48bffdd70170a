// The simple form of the discard triggers until the event handlers are built: a discarded
// card has no effect.
#include "duel/field_actions.h"

namespace vantor {

void DiscardTriggers(int side, int card, int effectCode, int secondaryFlag, int triggerFlag) {}

}  // namespace vantor
