#pragma once
// The computer opponent's whole turn. Simple form until the opponent is built
// (opponent_turn_min.cpp).
namespace vantor {

void runOpponentTurn();

}  // namespace vantor
