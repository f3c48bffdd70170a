#pragma once
// The computer opponent's turn and its small decisions. Those not built yet are in
// least_forms.cpp.
namespace vantor {

// The computer opponent's whole turn, ending with the player's Draw Phase.
void runOpponentTurn();
// 1 defence position, 0 attack position. Side 1 asks the player; side 2 decides by the card.
int ChooseDefenseMode(int side, int card);
// The computer discards n cards from its hand, each announced; n is counted down.
void OppDiscardCards(int& n);
// The computer puts a Magic/Trap card face-up into its first free zone, bound to target.
void oppPlaceMTCard(int card, int target);

}  // namespace vantor
