#pragma once
// The duel board's Play Card and Place Card commands. Simple forms until summoning and the
// Magic and Trap effects are built (play_commands_min.cpp).
namespace vantor {

void PlayCardClick();
void PlaceCardClick();

}  // namespace vantor
