// The play effects of codes 1-105.
#include "duel/responses/responses.h"
#include "effects/play/play_arms.h"
#include "effects/play/play_tables.h"
#include "state/sides.h"

namespace vantor::play_effects {

namespace {

// The player gains Param1 Life Points.
void GainLife(PlayCall& c) {
    if (Answered(c)) GainLifePoints(kPlayer, c.param1);
}

}  // namespace

// LEAST FORM: no row yet for 2, 3, 4, 5, 6, 7, 9, 10, 12, 13, 14, 15, 16, 17, 19, 20, 29, 35, 37, 38, 43, 45, 46, 48, 50, 69, 70, 71, 72, 73, 77, 79, 80, 81, 82, 90, 93, 95, 97, 104
FxRange<PlayHandler> PlayCodes0001To0105() {
    return {"play effects 1-105",
            1_fx,
            105_fx,
            {
                {1_fx, &GainLife, nullptr},
            }};
}

}  // namespace vantor::play_effects
