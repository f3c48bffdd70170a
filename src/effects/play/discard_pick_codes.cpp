// The discard window's picks by the pending code.
#include "effects/play/play_tables.h"

namespace vantor::play_effects {

FxRange<PickHandler> DiscardPickCodes() {
    return {"discard window picks", {}};
}

}  // namespace vantor::play_effects
