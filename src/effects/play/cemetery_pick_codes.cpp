// The Cemetery window's picks by the pending code.
#include "effects/play/play_tables.h"

namespace vantor::play_effects {

FxRange<PickHandler> CemeteryPickCodes() {
    return {"Cemetery window picks", {}};
}

}  // namespace vantor::play_effects
