#pragma once
// Magic and Trap effects on play; the effect codes are rows of the tables in play_tables.h,
// the pick-list windows are in pick_windows.h.
#include "effects/play/pick_windows.h"

namespace vantor {

// A name-keyword effect of a Magic/Trap card (card) of the side resolves; monsterCard is the
// monster that set it off, a to c the values the caller hands on.
void resolveMTEffect(int side, int card, int monsterCard, int a, int b, int c);

// Plays the effect of the side's card, handed from the hand position or the Magic/Trap zone it
// was played from; with both 0 the card stays where it is.
void DoPlayEffect(int side, int card, int handPosition, int mtSlot);

}  // namespace vantor
