#pragma once
// The phases of a turn as the duel's Phase (the player's turn) and OppPhase (the computer's)
// hold them; None while the other side moves.
namespace vantor::Phase {

enum : int { None = 0, Draw = 1, Standby = 2, Main1 = 3, Battle = 4, Main2 = 5, End = 6 };

}  // namespace vantor::Phase
