// SIMPLE FORM until the Set-card offers are built: no Set card is offered.
#include "duel/responses.h"

namespace vantor {

void TriggerSetCards(int side, int effectCode, int value, int situation) {}

}  // namespace vantor
