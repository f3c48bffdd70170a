// The computer's card plays, in the least forms the built turn relies on.
#include "opponent/cards/card_plays.h"

namespace vantor {

// LEAST FORM: plays none of its cards.
void oppMiscCards() {}

// LEAST FORM: plays none of its cards.
void oppReviveAndEquip() {}

// LEAST FORM: plays no swap summon card.
void oppSwapSummonCard() {}

}  // namespace vantor
