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

// --- Judgements of the computer's monsters against the player's (nothing on the board changes)
// True when the player has no monster, the card's code is 1065, or its printed ATK beats some
// monster of the player's (a tie beats, a face-down monster is always beaten).
bool AiCardBeatsPlayer(int card);
// True when the player has no monster or the value beats some monster of the player's.
bool AiValueBeatsPlayer(int value);
// As AiCardBeatsPlayer for the computer's monster in oppSlot by its current ATK, except that a
// tie does not beat a monster in defence position.
bool AiMonsterBeatsPlayer(int oppSlot);
// Whether the computer's monster in oppSlot beats the player's monster in playerSlot; a tie
// never does.
bool AiMonsterBeatsSlot(int oppSlot, int playerSlot);
// Whether the computer's monster in oppSlot should attack the player's monster in playerSlot.
bool OppShouldAttack(int oppSlot, int playerSlot);

}  // namespace vantor
