#pragma once
// Small helpers shared by the turn-flow files.
#include "board/board_access.h"
#include "board/screen/announce.h"

namespace vantor::turn_flow {

// Shows the discard window until `count` cards are discarded (or a showing discards nothing,
// or the duel ends).
void DiscardThroughWindow(int count);

}  // namespace vantor::turn_flow
