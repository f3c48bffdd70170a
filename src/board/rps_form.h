#pragma once
// The rock-paper-scissors window that decides who starts a duel.
#include "board/windows/duel_side_forms.h"
