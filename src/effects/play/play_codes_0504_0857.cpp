// The play effects of codes 504-857.
#include "effects/play/play_tables.h"

namespace vantor::play_effects {

FxRange<PlayHandler> PlayCodes0504To0857() {
    return {"play effects 504-857", 504_fx, 857_fx, {}};
}

}  // namespace vantor::play_effects
