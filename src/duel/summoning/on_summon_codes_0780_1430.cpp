// The on-summon effects of codes 780-1430, the player's and the computer's.
#include "duel/summoning/summoning_tables.h"

namespace vantor::summoning {

FxRange<OnSummonHandler> OnSummonCodes0780To1430() {
    return {"on-summon effects 780-1430", 758_fx, 1568_fx, {}};
}

}  // namespace vantor::summoning
