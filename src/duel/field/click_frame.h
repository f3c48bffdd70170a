#pragma once
// What the click routines share with their arms and with the attack steps: the card being
// played, the ways its play ends, and the Battle Phase steps of the two monster clicks.
namespace vantor::field_actions {

// The card whose effect is pending: the shown hand card when it was played from the hand, else
// the card in the player's Magic/Trap zone it is played from; 0 when there is none.
int PlayedCard();
// The played card is an Equipment Magic or Equipment Trap card.
bool PlayedIsEquipment();
// The pending effect was used: the played card leaves the hand (to the Cemetery) or its zone
// (destroyed), the code is cleared and the board redrawn. showFirstCard: the hand is shown
// from its first card again.
void CompletePendingEffect(bool showFirstCard = true);
// The other side negated the targeting: the played card is lost and the code cleared.
void LosePlayedCard();

// The click on the player's own monster in the Battle Phase; true when a pending effect was
// completed there and the click ends at once.
bool BattlePhaseStep(int slot);
// The click on the opponent's monster while a declared attack waits for its target.
void AttackTargetStep(int slot);

}  // namespace vantor::field_actions
