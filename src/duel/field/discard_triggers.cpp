#include "duel/field/field_actions.h"
#include "duel/field/field_tables.h"

namespace vantor {

void DiscardTriggers(int side, int card, int effectCode, int causeSide, int discardKind) {
    const auto handler = field_actions::DiscardTriggerTable().For(side, effectCode);
    if (handler == nullptr) return;
    field_actions::DiscardCall call{side, card, effectCode, causeSide, discardKind};
    handler(call);
}

}  // namespace vantor
