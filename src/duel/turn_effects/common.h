#pragma once
// Shared vocabulary of the Standby Phase and end-of-turn routines.
#include <string>

#include "board/board_access.h"
#include "board/screen/announce.h"
#include "platform/ui.h"

namespace vantor::turn_effects {

bool NameHas(int card, const std::string& keyword);

// "You gain N Life Points!" for the player, "Your opponent gains N Life Points!" for the computer.
std::string GainsText(int side, long long amount);

// Ends the duel from a card's own win rule (countdowns): result kDuelWon or kDuelLost.
// Ends the road that called it too (EndDecidingRoad); returns false, doing nothing, only when
// the duel is decided already, inside the close's own road.
bool EndDuelByEffect(int result);

// The player Special Summons a copy of `card` from the hand or else the deck: each copy is
// offered in turn, hand first, and the offers repeat until one is taken. The caller has made
// sure a copy is there.
void PlayerSummonCopy(int card, const std::string& handQuestion, const std::string& deckQuestion);

}  // namespace vantor::turn_effects
