// The play effects of codes 231-500 and 606.
#include "effects/play/play_tables.h"

namespace vantor::play_effects {

FxRange<PlayHandler> PlayCodes0231To0500() {
    return {"play effects 231-500 and 606", 231_fx, 503_fx, {}};
}

}  // namespace vantor::play_effects
