#pragma once
// Field-card actions, Reverse effects and the duel's event handlers: what a click on a field
// card does, coin tosses and die rolls, and the small hooks the board routines call at fixed
// events of the duel.
#include "board/piles.h"
#include "state/sides.h"

namespace vantor {

// --- Clicks on field cards and on the deck -----------------------------------------------------
void OwnMonsterClick(int slot);
void OppMonsterClick(int slot);
void OwnMagicTrapClick(int slot);
void OppMagicTrapClick(int slot);
// The player's Set card in the zone is activated (also the second use of a face-up card).
void ActivateSetCard(int slot);
void SummonBySacrificeFromDeck(int side);

// --- Reverse effects ---------------------------------------------------------------------------
// The effect of a monster just turned face-up. `card` 1-5 names that zone of the side; `slot` is
// the monster's own zone and `attackerSlot` the attacker when an attack turned it up, else 0.
void ReverseEffects(int side, int card, int effectCode, int attackerSlot, int slot, int card2);

// --- Coin and die ------------------------------------------------------------------------------
// Tosses a coin for the side's effect: 1 heads (the result in the side's favour), 0 tails. Each
// toss is announced, and either side's cards may make it again.
int FlipCoin(int side);
// Rolls a die of `faces` for the side, announces each roll, lets either side's cards roll again
// and answers the last roll.
int RollDie(int side, int faces);

// --- Answers to targeting and forced discards -----------------------------------------------
// A Magic or Trap card targets the side's monster in slot (the caller's response window has
// left its class in ResponseEvent); true when the monster's side negates the targeting.
bool TargetedResponses(int side, int slot);
// An effect of code effectCode would make the side discard; true when a hand card answered and
// the effect is cancelled.
bool DiscardResponses(int side, int effectCode);

// --- Event handlers ----------------------------------------------------------------------------
// The 864 summons that a pair of departed 865 and 866 monsters calls: Pairs::Count records one
// departed monster of the side (its effect code), Pairs::Offer then makes the side's offers
// for every pair counted and clears its counts.
enum class Pairs { Count, Offer };
void OfferSummonFromHandOrDeck(Side side, int effectCode, Pairs step);
// A monster Special Summoned out of the side's Cemetery (effectCode 215): its face-up 215 cards
// draw.
void CemeteryLeaveTriggers(int side, int effectCode);
// A card's own effect when it has been discarded from the side's hand; causeSide is whose effect
// or choice made the discard.
void DiscardTriggers(Side side, int card, int effectCode, Side causeSide, Discarded how);
// A Magic card (class 2) puts a Magic Counter on every monster that collects them.
void AddMagicCounters(int side, int cardClass);
// The player's listed Cemetery Magic cards offered when a Main Phase begins.
void MainPhaseCemeteryEffects(int side);
// Lists a Magic card sent to the player's Cemetery for its effect at later Main Phases; a full
// list takes no more.
void RecordCemeteryEffectCard(int card);
// The side's Set Trap cards that become monsters, offered when the player leaves Main 1.
void TrapMonsterChecks(int side);
// After a direct attack on the side: its Set effect-1157 card, while its field has no monster,
// calls monsters of its keyword from the deck.
void EmptyFieldTraps(int side, int effectCode);

}  // namespace vantor
