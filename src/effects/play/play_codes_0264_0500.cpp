// The play effects of codes 264-500.
#include "effects/play/play_tables.h"

namespace vantor::play_effects {

// LEAST FORM: no row yet for 265, 266, 267, 269, 274, 275, 276, 279, 288, 299, 300, 306, 309, 315, 317, 322, 323, 325, 333, 334, 337, 359, 362, 368, 393, 406, 408, 422, 425, 429, 430, 431, 433, 442, 443, 457, 475, 476, 479, 498, 500
FxRange<PlayHandler> PlayCodes0264To0500() {
    return {"play effects 264-500", 264_fx, 500_fx, {}};
}

}  // namespace vantor::play_effects
