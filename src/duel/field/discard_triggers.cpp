/*
 * Finds the side's handler for a discarded card's effect code and runs it; a code without a
 * handler does nothing.
 */
#include "duel/field/field_actions.h"
#include "duel/field/field_tables.h"

namespace vantor {

void DiscardTriggers(Side side, int card, int effectCode, Side causeSide, Discarded how) {
    const auto handler = field_actions::DiscardTriggerTable().For(side, effectCode);
    if (handler == nullptr) return;
    field_actions::DiscardCall call{side, card, effectCode, causeSide, how};
    handler(call);
}

}  // namespace vantor
