#pragma once
// The answer both sides' windows share: the effect-1474 monster that wears itself down to
// negate an action.
#include "state/sides.h"

namespace vantor::responses {

// The side's face-up 1474 monster in the zone may answer now.
bool Can1474(int side, int zone);
// Lets the other side answer it as a monster effect; if that window let it through, the action
// is negated and the monster loses its second parameter from its base ATK and DEF for good.
void Answer1474(Side side, int zone);
// The pair destructions running now (a card of a pair taking its companions along).
int CompanionDestroysRunning();

}  // namespace vantor::responses
