// The play effects of codes 504-857.
#include "effects/play/play_tables.h"

namespace vantor::play_effects {

FxRange<PlayHandler> PlayCodes0504To0857() {
    return {"play effects 504-857", {}};
}

}  // namespace vantor::play_effects
