// The on-summon effects of codes 1-779, the player's and the computer's.
#include "duel/summoning/summoning_tables.h"

namespace vantor::summoning {

// LEAST FORM: no row yet for 218, 264, 291, 316, 319, 369, 378, 381, 392, 403, 411, 428, 448, 459, 462, 467, 474, 507, 518, 522, 524, 530, 534, 551, 554, 556, 576, 581, 624, 645, 663, 664, 675, 682, 707, 733, 735, 737, 743, 745, 746, 757
FxRange<OnSummonHandler> OnSummonCodes0001To0779() {
    return {"on-summon effects 1-779", 1_fx, 779_fx, {}};
}

}  // namespace vantor::summoning
