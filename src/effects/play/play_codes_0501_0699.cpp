// The play effects of codes 501-699; 606 shares the arm of 300.
#include "effects/play/play_tables.h"

namespace vantor::play_effects {

// LEAST FORM: no row yet for 504, 519, 520, 521, 539, 540, 541, 542, 543, 545, 546, 548, 550, 560, 561, 562, 564, 573, 591, 593, 606, 607, 608, 609, 626, 627, 628, 640, 644, 647, 656, 659, 662, 684, 685, 686, 687, 689, 690, 691, 692, 694, 695, 696, 697, 699
FxRange<PlayHandler> PlayCodes0501To0699() {
    return {"play effects 501-699", 501_fx, 699_fx, {}};
}

}  // namespace vantor::play_effects
