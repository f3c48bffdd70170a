// The deck window's picks by the pending code.
#include "effects/play/play_tables.h"

namespace vantor::play_effects {

FxRange<PickHandler> DeckPickCodes() {
    return {"deck window picks", {}};
}

}  // namespace vantor::play_effects
