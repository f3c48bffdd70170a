#pragma once
// What the summon rules of the range files share: the locks, the ways the card leaves the hand,
// the questions and the placement, each written once here.
#include <functional>
#include <string>

#include "duel/summoning/summoning.h"
#include "duel/summoning/summoning_tables.h"
#include "state/duel_state.h"
#include "state/sides.h"

namespace vantor::summoning {

// The opponent may first turn up a Set 168 card; then any face-up 168 on either field stops the
// rule without a word.
bool LockedSilently();
// A face-up 168 on either field: the card goes on under the ordinary rules.
bool Locked168();

// A refusal: "Can't", nothing changed, the summon ends.
void Refuse(SummonRuleCall& c, const std::string& text);
// The player's five zones are taken (zones blocked by 852 count): the arms that would place
// without first giving up one of his monsters test this before anything else.
bool FiveOwnMonsters();
void RefuseFiveMonsters(SummonRuleCall& c);

// Questions about the summoned card: shown while asked, or (the listed first questions) not.
bool AskShown(const SummonRuleCall& c, const std::string& text);
bool AskUnshown(const std::string& text);
// A question whose default button is No.
bool AskDefaultNo(const std::string& text);
// The position the player chooses when the rule asks for it (0 attack, 1 defence).
int AskedPosition();

// Arms a selection that the clicks on own monsters complete: the chosen zones cleared, the
// count set and the message shown.
void ArmSelection(int code, int remaining, const std::string& text, const std::string& title);

// Ways the summoned card leaves the hand, each finding it where it now lies by the identity the
// summon holds it by (an answer to the summon may have moved the hand; a copy of it is another
// card). False, with nothing moved, once it has left the hand.
bool TakeOutOfHand(int card);       // the entry cleared and the gap closed, the shown card kept
bool RemoveSummonedCard(int card);  // the same, then the first hand card is shown
bool DiscardSummonedCard(int card);

// Places the card face-up on the side's field, not as the Normal Summon. False, with nothing
// placed, when the side has no free zone: the caller then keeps the card in the hand.
bool PlaceByRule(int card, int position, int kind, int side = kPlayer, int owner = kOwnedBySide);
// The card the rule took out of the hand before its windows (1026, 1031) is placed; with no free
// zone left it goes back to the hand instead of vanishing. A card still in the hand is placed with
// PlaceFromHand.
void PlaceOutOfHand(int card, int position, int kind);
// The player's hand card leaves the hand, then is placed as PlaceByRule places it. False, with
// nothing moved, when no zone is free or the card is no longer in the hand.
bool PlaceFromHand(int card, int position, int kind, int side = kPlayer, int owner = kOwnedBySide);
// Placed, then the card leaves the hand as the rule says.
enum class LeaveBy { TakeOut, Remove };
void PlaceAndLeaveHand(const SummonRuleCall& c, int position, int kind, LeaveBy leave);

// Choices on the player's own Monster zones and the opponent's.
int ChooseOwnZone(const std::function<bool(const MonsterSlot&)>& fits, const std::string& question);
int ChooseOppZone(const std::function<bool(int zone)>& fits, const std::string& question);
// Occupied zones of the side whose monster fits.
int CountOwnZones(const std::function<bool(const MonsterSlot&)>& fits);

// The Cemetery pick-list window, opened modally under the code on the player's own Cemetery;
// whatever way it was left, the code is not left armed.
void OpenOwnCemeteryWindow(int code);

}  // namespace vantor::summoning
