// The on-summon effects of codes 218-757, the player's and the computer's.
#include "duel/summoning/summoning_tables.h"

namespace vantor::summoning {

FxRange<OnSummonHandler> OnSummonCodes0218To0757() {
    return {"on-summon effects 218-757", 1_fx, 757_fx, {}};
}

}  // namespace vantor::summoning
