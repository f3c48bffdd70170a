#pragma once
// Summoning and playing cards from the hand: the play commands, placing a monster, the
// on-summon effects and the rule checks of what may be activated or used.
#include <functional>

#include "board/moves.h"
#include "state/summon_kinds.h"

namespace vantor {

// --- The duel board's play commands ----------------------------------------------------------
void PlayCardClick();
void PlaceCardClick();
// Play Card on this card in the hand answers "This effect has not yet been implemented.": a
// Magic card played for an effect no arm carries out (it may still work when Set).
bool PlayFromHandHasNoEffect(int card);

// --- The player's summon from the hand ---------------------------------------------------------
// The player's hand card at CurrentIndex: mode 0 summoned face-up in attack position, 1 set.
void SummonMonster(int card, int mode);
// The hand monster whose summon waits for its Sacrifices or Cemetery marks, held when its summon
// began: its hand position now, 0 when it has left the hand. The answers and the Sacrifices'
// own effects may move the hand meanwhile; the shown position then names another card.
int WaitingSummonPosition();
// That monster while it is still in the hand, else 0.
int WaitingSummonCard();
// One click on the player's own monster while a Sacrifice selection waits.
void SelectSacrificesForSummon(int slot);                      // pending 61, 547
void SelectListedSacrifices(int slot);                         // pending 30, 331
void SelectSacrificesForEffect(int side, int code, int slot);  // pending 103, 421, 532, 987
void SelectSacrificesForWipe(int side, int slot);              // pending 83

// --- Placing cards -----------------------------------------------------------------------------
// How PlaceMonster puts a monster into its zone.
struct Placing {
    int position = kAttackPosition;  // or the value ChooseDefenseMode gives
    bool faceDown = false;
    // The owner of a copy new to the duel (a Token, a card called from outside the decks); a
    // copy already in the duel stays its owner's, whoever places it (board/card_ids.h).
    int owner = kOwnedBySide;  // or kOwnedByOtherSide
    // Taken over until the end of this turn: it goes back to its owner then.
    bool untilEndOfTurn = false;
    bool usesNormalSummon = false;  // counts as the side's Normal Summon of the turn
    int summonKind = kSummonByEffect;
    // The monster changes sides and SaveMonsterSlot has just kept its record: under a take-over
    // code the zone gets that record. Every other placement is built from the card, also one
    // made while a control card still waits for its target.
    bool bringsSavedRecord = false;
    // The side's own summon from the hand: an effect still waiting for its target is not what
    // places this monster, so none of the waiting effect's rules reach it.
    bool handSummon = false;
};
// Places the card into the side's first free zone. Answers the card the monster stands as: the
// card itself, or under pending 259 the card it copies; 0 when a monster brought across by a
// card that left in the answers is not placed.
int PlaceMonster(int side, int card, Placing how = {}, RoadSite site = RoadSite::current());
// The computer's card in its Magic/Trap zone `slot` takes or brings the monsters it places from
// now on (CurrentMTSlot), held by identity; slot 0 lets it go.
void NoteOppZoneCard(int slot);
// The monster in the side's zone changes sides: it leaves the zone before it is placed on the
// other side, so nothing its arrival sets off can meet it in both places. Every change of sides
// comes through here: once it has left, what was bound to it on its old side goes as in a
// departure (its Equipment and attached monsters), and that side's holds on it end. False, and
// nothing moved, when the other side has no free zone, or when the card taking it across left in
// the answers to its arrival (it stays where it stood).
bool PlaceAcross(int side, int zone, Placing how, RoadSite site = RoadSite::current());
// A control effect of the side on its monster in `zone` ends as the card or monster that held it
// (`endingId`) leaves; 0: the end of the turn ends a take-over until then. The monster stays with
// the side while the side owns it or another of its effects still holds it (a card bound to it
// that took it, a 1105 monster that took it, a take-over until the end of the turn); otherwise it
// goes back to its owner.
bool ControlStays(Side side, int zone, int endingId);
// Places a card that lies in a pile onto the side's field: it is taken out where it lies now
// before it lands, so nothing its arrival sets off finds it in the pile too. False, and nothing
// moved, when the side has no free zone or the card is no longer in that pile.
bool PlaceFrom(int side, int card, InPile from, Placing how = {},
               MoveSite site = MoveSite::current());
// The same for a copy held across a box or a window: gone from its pile, it is not placed, and
// no other copy of its number is placed in its stead.
bool PlaceFrom(int side, const HeldCard& held, Placing how = {},
               MoveSite site = MoveSite::current());
// The player's new monster in the zone asks for an opposing monster (effect 185).
void ChooseOppMonsterOnSummon(int zone, int effectCode);
// The computer's new monster in the zone locks the player's strongest attacker (effect 33).
void LockStrongestAttacker(int zone, int effectCode);
// What a monster's summon sets off once it stands on the field; kOpponent goes on to the twin.
void OnSummonEffects(int side, int slot, int card, int summonKind);
void OnSummonEffectsOpp(int slot, int card, int summonKind);
// Plays the player's hand card at handIndex into a Magic/Trap zone, face-up or Set.
enum class Laid { FaceUp, Set };
void SetMagicTrapFromHand(int handIndex, Laid laid);
// Puts the player's card at handIndex face-up into a zone bound to target (1-5 an own monster
// zone, 7-11 the opponent's zone + 6); choice matters under pending 148.
void PutMagicTrapOnField(int handIndex, int target, int choice);

// --- Rule checks -------------------------------------------------------------------------------
bool CanActivateCard(int side, int cardClass, int mtSlot);
// The face-up card in the side's Magic/Trap zone may be used now.
bool CanUseFaceUpCard(int side, int mtSlot);
// A face-up Union card of the side is bound to its monster in the zone.
bool HasUnionEquipped(int side, int slot);
// False when the side's face-up monster in that zone is immune to cards of the class.
bool CanBeAffected(int side, int slot, int cardClass);
// Whether an effect of the class, used by actingSide, may target the side's monster in the zone.
// A face-up 536/538 target or a 589 Magic card bound to it may cost the card being played.
bool CanTargetMonster(int side, int slot, int cardClass, int actingSide);
bool CanSpecialSummon(int side, int card);
// Mode 3 the Special Summon check, 4 leaves out the Main-Type lock, else that lock only.
bool IsSummonAllowedByLocks(int side, int card, int mode);
bool IsCemeteryRemovalBlocked(int side, int effectCode);
bool CanGainControl(int side, int slot);
// --- Summons through the pick-list windows ----------------------------------------------------
// The revive magic's pick: the monster at `index` of that Cemetery is Special Summoned to the
// player's field, then the played card leaves the hand or its zone.
void ReviveChosenCard(int cemeterySide, int index, int unused);
// A card of a Cemetery that the revive magic may bring back for the player.
bool IsRevivableMonster(int card);
// The revive magic's choice of a Cemetery, then the Cemetery window in revive mode.
void ChooseReviveCemetery();
// One chosen card for the summon of the monster at PickResult1 (a Fusion Deck position, or
// under pending 29 a hand position): source 1 an own Monster zone, 2 a hand position, 3 an own
// Magic/Trap zone; index is the zone or the position.
void SelectFusionMaterials(int source, int index);        // pending 5, 1017
void SelectRemoveFusionMaterials(int source, int index);  // pending 949
void SelectReturnFusionMaterials(int source, int index);  // pending 1550
void SelectRitualSacrifices(int source, int index);       // pending 29, 1277: counted in Levels

}  // namespace vantor
