#pragma once
// The duel screen's services that the board routines call.
#include "board/screen/duel_screen.h"
