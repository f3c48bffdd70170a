// SIMPLE FORM until the duel screen is drawn: these redraws have no screen to draw on yet.
#include "board/screen_min.h"

namespace vantor {

void ShowLifePoints() {}
void RefreshMonsterZones() {}
void ShowCemeteryTop(int side) {}

}  // namespace vantor
