// The hand window's picks by the pending code.
#include "effects/play/play_tables.h"

namespace vantor::play_effects {

FxRange<PickHandler> HandPickCodes() {
    return {"hand window picks", {}};
}

}  // namespace vantor::play_effects
