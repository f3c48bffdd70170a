// The play effects of codes 858-1568.
#include "effects/play/play_tables.h"

namespace vantor::play_effects {

FxRange<PlayHandler> PlayCodes0858To1568() {
    return {"play effects 858-1568", 858_fx, 1568_fx, {}};
}

}  // namespace vantor::play_effects
