#pragma once
namespace vantor {

// 1 for defence position, 0 for attack: the player is asked, the computer decides.
int ChooseDefenseMode(int side, int card);
// The computer discards n cards from its hand.
void OppDiscardCards(int n);
// The computer puts a Magic/Trap card face-up into its first free zone, bound to target.
void oppPlaceMTCard(int card, int target);

}  // namespace vantor
