// The computer's card plays, in the least forms the built turn relies on.
#include "opponent/cards/card_plays.h"

namespace vantor {

// LEAST FORM: plays no swap summon card.
void oppSwapSummonCard() {}

}  // namespace vantor
