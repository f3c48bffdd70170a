#pragma once
// Field-card actions, Reverse effects and the duel's event handlers: what a click on a field
// card does, coin tosses and die rolls, and the small hooks the board routines call. Those
// not built yet are in least_forms.cpp.
namespace vantor {

// --- Clicks on field cards and on the deck -----------------------------------------------------
void OwnMonsterClick(int slot);
void OppMonsterClick(int slot);
void OwnMagicTrapClick(int slot);
void OppMagicTrapClick(int slot);
void SummonBySacrificeFromDeck(int side);

// --- Reverse effects ---------------------------------------------------------------------------
void ReverseEffects(int side, int card, int effectCode, int unused, int slot, int card2);

// --- Coin and die ------------------------------------------------------------------------------
// Rolls a die of `faces` for the side, announces it and answers the roll.
int RollDie(int side, int faces);
// Tosses a coin for the side and announces it: 1 heads, 0 tails.
int FlipCoin(int side);

// --- Event handlers ----------------------------------------------------------------------------
// A Magic or Trap card targets the side's monster in slot, after its response window: the
// monster and the cards around it may answer. True when the targeting is negated.
bool TargetedResponses(int side, int slot);
void OfferSummonFromHandOrDeck(int side, int effectCode, int flag);
// A monster Special Summoned out of the side's Cemetery (effectCode 215): its face-up 215 cards
// draw.
void CemeteryLeaveTriggers(int side, int effectCode);
// A card's own effect when it has been discarded from the side's hand; causeSide is whose effect
// made the discard, discardKind 2 forced by an effect, 1 a cost, 0 chosen, 3 material.
void DiscardTriggers(int side, int card, int effectCode, int causeSide, int discardKind);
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
