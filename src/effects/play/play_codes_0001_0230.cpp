// The play effects of codes 1-230.
#include "effects/play/play_tables.h"

namespace vantor::play_effects {

FxRange<PlayHandler> PlayCodes0001To0230() {
    return {"play effects 1-230", 1_fx, 230_fx, {}};
}

}  // namespace vantor::play_effects
