#pragma once
// Summoning and playing cards from the hand: the play commands, placing a monster, the
// on-summon effects and the rule checks of what may be activated or used. Those not built
// yet are in least_forms.cpp.
namespace vantor {

// --- The duel board's play commands ----------------------------------------------------------
void PlayCardClick();
void PlaceCardClick();

// --- Placing cards -----------------------------------------------------------------------------
void PlaceMonster(int side, int card, int position, int faceDown, int ownerFlag, int notCounted,
                  int summonKind);
// What a monster's summon sets off once it stands on the field.
void OnSummonEffects(int side, int slot, int card, int summonKind);
// Plays the player's hand card at handIndex into a Magic/Trap zone (faceDown 0: face-up).
void SetMagicTrapFromHand(int handIndex, int faceDown);

// --- Rule checks -------------------------------------------------------------------------------
bool CanActivateCard(int side, int cardClass, int mtSlot);
// The face-up card in the side's Magic/Trap zone may be used now.
bool CanUseFaceUpCard(int side, int mtSlot);
// False when the side's face-up monster in that zone is immune to cards of the class.
bool CanBeAffected(int side, int slot, int cardClass);
// Whether an effect of the class, used by actingSide, may target the side's monster in the zone.
bool CanTargetMonster(int side, int slot, int cardClass, int actingSide);
// The side may Special Summon the card now.
bool CanSpecialSummon(int side, int card);
// -1 while the side still has monsters that must attack, else 0.
int MustAttackRemaining(int side);

}  // namespace vantor
