// The computer's card plays, in the least forms the built turn relies on.
#include "opponent/cards/card_plays.h"

namespace vantor {

// LEAST FORM: plays none of its cards.
void oppContinuousCards() {}

// LEAST FORM: plays none of its cards.
void oppControlCards() {}

// LEAST FORM: plays none of its cards.
void oppChoiceCards() {}

}  // namespace vantor
