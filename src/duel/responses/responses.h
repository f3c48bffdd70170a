#pragma once
// Answers, Life Points, destruction and the continuous-effect pass: the middle layer of the
// duel rules that every card effect, attack and turn step calls, whichever side acts and
// whichever side answers.
#include "duel/turn/closed_duel.h"
#include "state/held_card.h"
#include "state/sides.h"
#include "state/summon_kinds.h"

namespace vantor {

// --- The response window -------------------------------------------------------------------
// What the response window answers; the first three match the card classes.
constexpr int kRespondToMonster = 1;  // a monster placed, or a monster effect (kNoSummon)
constexpr int kRespondToMagic = 2;
constexpr int kRespondToTrap = 3;        // a Trap card or an answer
constexpr int kRespondToHandEffect = 4;  // the computer's hand-card effect
// Lets the responder (kPlayer or kOpponent) answer an action of the other side, with the summon
// kind of a placed monster. The caller tests Duel().EffectNegated right after the call.
void CheckTrapResponse(int responder, int kind, int summonKind);
// Tells a listener that a response window opened, before anyone answers: the tests move the
// board there as an answer chain would. The duel itself never listens; an empty one removes it.
using ResponseWindowListener = void (*)(int responder, int kind, int summonKind);
void SetResponseWindowListener(ResponseWindowListener listener);
// The answers running now: response windows, 1474 answers and pair destructions, each a call's
// depth that its scope takes back on every way out; none runs at a turn's or a duel's start.
int AnswersRunning();
// The computer's answers inside the response window; clears followUps where an answer says so.
void ComputerAnswers(int kind, int summonKind, bool& followUps);
// Offers the side's Set cards with the effect code that answer a situation. SetOffer::First
// offers the Set cards for activation before the face-up ones act; SetOffer::Skip goes straight
// to the face-up ones (the 246 and 905 cards keep their own offers either way).
enum class SetOffer { Skip, First };
void TriggerSetCards(Side side, int effectCode, int value, SetOffer offer);
// Face-up monsters that grow whenever a Magic card is played (the side's, or kBothSides).
void BoostOnMagicPlayed(int side);

// --- Life Points ---------------------------------------------------------------------------
// The kinds of a Life Point loss.
constexpr int kLifeCost = 0;
constexpr int kLifeDamage = 1;
// How a side loses Life Points: damage the source side deals, which shields and answers may
// stop unless it is unpreventable (battle damage and burns), or a cost the side pays.
struct LifeLoss {
    int kind = kLifeDamage;
    int source = 0;
    bool unpreventable = false;
};
void InflictDamage(int side, int amount, LifeLoss how);
inline void PayLifeCost(int side, int amount) {
    InflictDamage(side, amount, {.kind = kLifeCost, .source = side});
}
void GainLifePoints(int side, int amount);

// --- Destruction ---------------------------------------------------------------------------
// A monster destroyed by battle sets off what only a battle does (and the reverse for some).
enum class Destroyed { ByEffect, ByBattle };
void DestroyMonster(int side, int slot, Destroyed how = Destroyed::ByEffect);
// Magic/Trap cards of either side bound to the side's Monster zone slot. Given the identity of
// the monster that left it, a card bound to another monster standing there now stays.
void DestroyEquippedCards(int side, int slot, int leavingId = 0);
// Face-up monsters of the side attached to the monster that has just left its zone slot (its
// identity, read before it went): a monster that has come into the zone since is not it.
void DestroyAttachedMonsters(int side, int slot, int leavingId);
// What was bound to the monster that has just left the side's zone slot goes with it: the
// Magic/Trap cards bound to it and the face-up monsters attached to it. A departure and a change
// of sides alike.
void DestroyBoundToLeaving(int side, int slot, int leavingId);
// A trap's sweep of the side's row: cause 39 the attack-position monsters, 336 the face-up
// ones among them, 1058 all; each is offered for the 865/866 pairing before it goes.
void DestroyAllMonsters(int side, int cause);
// Destroys the card in the side's Magic/Trap zone (slot 1-5) or the field card (slot 7).
void DestroyMagicTrap(int side, int slot);
// Destroys the held card while it still stands in its zone: one an answer already took away
// has nothing left to remove, and a card that came into the zone since is not it.
void DestroyHeldMagicTrap(const HeldMagicTrap& held);
// Destroys every monster of both sides (sides 0), of the computer (2) or of the player (3),
// after the other side's Set answer to card 39 or 40 played by actingSide, which may rewrite
// sides.
void ResolveMassDestruction(int& sides, int card, int actingSide);
// Destroys every Magic/Trap card and the field card of `sides`: kPlayer, kOpponent, or both
// for kBothSides.
void CheckSweepCounterTrap(int sides);
// Moves the monster to its owner's Removed pile and empties the zone.
void RemoveMonsterFromGame(int side, int slot);

// What a destroyed monster of the side sets off when it leaves, and how the other cards react.
// The snapshot of the destroyed monster is passed in.
struct DestroyedMonster {
    int card = 0;
    int slot = 0;
    int position = 0;
    int summonKind = 0;
    bool owned = true;
    bool faceDown = false;
    int level = 0;
    int byBattle = 0;
    int id = 0;  // the identity it stood with on the field
};
void LeaveFieldEffects(int side, const DestroyedMonster& gone);
// The side's Magic/Trap cards, hand cards and the field card that answer the destruction.
void LeaveFieldReactions(int side, const DestroyedMonster& gone);
// The player's cards that answer a destroyed monster with a summon or a card from the deck:
// 498 in the hand (fromHand) or in a Magic/Trap zone, 736, and the 611 field card.
void PlayerSearchReaction(int effectCode, bool fromHand, const DestroyedMonster& gone);

// --- Returns to the hand -------------------------------------------------------------------
void ReturnMonsterToHand(int side, int slot);
// The card in the side's Magic/Trap zone (slot 1-5) or the field card (slot 7).
void ReturnMagicTrapToHand(int side, int slot);
// The player may take a deck card of the class (1 Monster, 2 Magic, 3 Trap) into the hand.
void SearchDeckForKind(int side, int kind);

// --- Cemetery ------------------------------------------------------------------------------
// The one way onto a Cemetery; side is the owner whose pile receives the card.
void SendToCemetery(int side, int card, RoadSite site = RoadSite::current());
// Mills count cards from the top of the side's deck.
void DiscardFromDeck(int side, int count);

// --- Continuous effects --------------------------------------------------------------------
// Rebuilds every monster's current ATK/DEF, Sub-Type and Level from scratch.
void RecalculateMonsterStats();
// Rebuilds the Battle Phase modifiers of all ten monster zones for the current BattleFlag.
void ApplyContinuousBoosts();

// Half of a value, rounded to the nearest integer with a tie going to the even one.
int HalfToEven(long long value);
// Halves the side's Life Points with that rounding (7999 to 4000), redraws the board and ends
// the duel when none are left (1 halves to 0).
void HalveLifePoints(int side);

}  // namespace vantor
