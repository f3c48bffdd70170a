// The play effects of codes 106-263.
#include "effects/play/play_tables.h"

namespace vantor::play_effects {

// LEAST FORM: no row yet for 108, 110, 115, 118, 123, 124, 132, 133, 135, 136, 148, 152, 154, 155, 160, 161, 170, 172, 174, 176, 180, 183, 192, 193, 195, 200, 203, 204, 205, 206, 228, 231, 232, 233, 236, 237, 244, 248, 256, 257, 262
FxRange<PlayHandler> PlayCodes0106To0263() {
    return {"play effects 106-263", 106_fx, 263_fx, {}};
}

}  // namespace vantor::play_effects
