#pragma once
// Computer-opponent services used by the board routines.
namespace vantor {

// 1 defence position, 0 attack position. Side 1 asks the player; side 2 decides by the card.
int ChooseDefenseMode(int side, int card);

}  // namespace vantor
