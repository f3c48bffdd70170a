// The picks of the windows that complete a handful of codes each.
#include "effects/play/play_tables.h"

namespace vantor::play_effects {

FxRange<PickHandler> OppHandPickCodes() {
    return {"opponent's hand window picks", {}};
}

FxRange<PickHandler> FusionDeckPickCodes() {
    return {"Fusion Deck window picks", {}};
}

FxRange<PickHandler> RemovedPickCodes() {
    return {"Removed pile window picks", {}};
}

FxRange<PickHandler> SelectPickCodes() {
    return {"option list picks", {}};
}

}  // namespace vantor::play_effects
