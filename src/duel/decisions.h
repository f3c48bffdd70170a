#pragma once
// What the rules ask of a side and what they hand to the computer. The computer's folder defines
// these; the player's side of each answers through the Ui. The duel, effects and board code ask
// here and never include the computer's turn.
namespace vantor {

// 1 defence position, 0 attack position. Side 1 asks the player; side 2 decides by the card.
int ChooseDefenseMode(int side, int card);
// The computer discards n cards from its hand, each announced; n is counted down.
void OppDiscardCards(int& n);
// The computer puts a Magic/Trap card face-up into its first free zone, bound to target (0
// none, 1-5 its own Monster zone, 7-11 the player's zone + 6).
void oppPlaceMTCard(int card, int target);
// True when the player has no monster, the card's code is 1065, or its printed ATK beats some
// monster of the player's (a tie beats, a face-down monster is always beaten).
bool AiCardBeatsPlayer(int card);
// The computer opponent's whole turn, ending with the player's Draw Phase. Only the turn's own
// flow calls it.
void runOpponentTurn();

}  // namespace vantor
