#pragma once
#include <functional>

#include "board/card_ids.h"
#include "state/sides.h"

namespace vantor {
struct KnownMonster;
struct MonsterSlot;
}  // namespace vantor

// What the click routines share with their arms and with the attack steps: the card being
// played, the ways its play ends, and the Battle Phase steps of the two monster clicks.
namespace vantor::field_actions {

// The card whose effect is pending: the shown hand card when it was played from the hand, else
// the card in the player's Magic/Trap zone it is played from; 0 when there is none.
int PlayedCard();
// The played card is an Equipment Magic or Equipment Trap card.
bool PlayedIsEquipment();
// Some click of the player completes the armed code: a row of one of the four zone click
// tables, a Battle Phase step's code, a field card's code, or the Sacrifice summon's Play Card.
// A play whose code no click completes waits for nothing.
bool ClickCompletes(int code);
// The class of the card whose targeting the clicked side answers: the card being played while
// it is held, else (a monster's effect) the kind of the play's last window.
int TargetingClass();
// The pending effect was used: the played card leaves the hand (to the Cemetery) or its zone
// (destroyed), the code is cleared and the board redrawn. showFirstCard: the hand is shown
// from its first card again.
void CompletePendingEffect(bool showFirstCard = true);
// The other side negated the targeting: the played card is lost and the code cleared.
void LosePlayedCard();
// The card is spent at the first of two clicks: the play's picks go on with its code, which
// waits for the second click.
void SpendCardForSecondClick(int code);
// Notes the monster in the side's zone as the first click's choice (PlayCells::FirstClickSide).
void NoteFirstClick(Side side, int slot);
// When the first click chose a monster on `side`: points `slot` at it where it stands now, or,
// once it has gone, ends the play with the card spent without effect and answers true. A first
// click on the other side leaves `slot` as the caller read it.
bool FirstClickGone(Side side, MonsterSlot*& slot);

// --- How the played card is used up after a Magic/Trap target ---------------------------------
enum class UseUp {
    None,
    HandFirst,       // to the Cemetery; the hand is shown from its first card again
    Hand,            // to the Cemetery; the shown position stays
    HandIndex1,      // to the Cemetery; the position goes back to 1 without showing it
    ZoneDestroyed,   // its zone's card is destroyed, with what leaving the field sets off
    ZoneToCemetery,  // its zone's card goes to the Cemetery without leave-field effects
    KeptFaceUp,      // stays: face-up in the first free zone, or turned up where it was Set
};
// The played card used up in the first way when it came from the hand, else in the second.
// The code is left as it is.
void UsePlayedCard(UseUp fromHand, UseUp fromZone);

// The opponent's face-down monster in zone slot with effect 514 turns itself face-up when
// targeted and shields itself from the effect; true when it did.
bool FaceDownShieldHolds(int slot);
// What the player's monster whose effect was pending has spent; its play ends.
struct SourceMarks {
    bool used = false;      // its effect is used for the turn
    bool noAttack = false;  // it may not attack this turn either
};
// Only a source that still stands is marked: a monster an answer brought into its zone is not it.
void MarkSource(SourceMarks marks);

// --- The source of the pending effect -----------------------------------------------------------
// The player's monster whose effect waits for a click is held from the arming by its identity,
// with the values it stood with: before the click an answer may take it away and bring another
// monster into its zone. Whatever arms a click with a source zone arms it here.
void ArmPendingSource(int slot, const KnownMonster& known);
// As ArmPendingSource, for the monster standing in the player's zone slot now.
void HoldPendingSource(int slot);
// The source has left its zone since the arming.
bool PendingSourceLeft();
// The source stands in its zone now.
bool PendingSourceStands();
// The source's zone, for what acts on the source itself: only while it stands; else an empty
// record, written to nowhere.
MonsterSlot& PendingSource();
// The values the click reads of its source: the zone's while it stands, else those it last stood
// with.
const KnownMonster& PendingKnown();
// The played Equipment card bound to its monster (target: 1-5 an own zone, 7-11 the
// opponent's zone + 6): from the hand into the first free zone, or turned up where it was Set.
void PlaceEquipment(int target);
// The discard window opened for a cost `times` times, `prepare` run before each opening; true
// when every opening took a card. It stops at the first that did not (an empty hand, or no card
// that fits): what was discarded stays discarded, and the effect is not applied.
bool DiscardsPaid(int times, const std::function<void()>& prepare = nullptr);
// The played card's discards of PickResult2 cards, counted down as the window opens.
bool PlayedCardDiscardsPaid();
// A monster cannot come over to the player's full Monster zones: the refusal, true when full.
bool PlayerMonsterZonesFull();
// The opponent's monster in zone slot comes over to the player's field under the pending code
// (PlaceMonster reads it), and its zone is emptied. PickResult2 keeps its turns in play.
void TakeOpponentMonster(int slot, int code, bool keepFaceDown, bool untilEndOfTurn,
                         int summonKind);
// The side's monster zone slot emptied: the card leaves without going anywhere (it has just
// moved elsewhere), and the cards bound to the zone go with it.
void VacateMonsterZone(int side, int slot);
// Code 81 on the side's monster in zone slot: a face-up one's attack hurts both players, the
// opponent first, before it is destroyed; a face-down one is refused.
void SharedBurnMonster(int side, int slot);
// The side's monster in zone slot destroyed, or returned to its owner's hand, and named once it
// has gone; the code is cleared.
void DestroyNamedMonster(int side, int slot);
void ReturnNamedMonster(int side, int slot);
// Code 193 once both zones are chosen, in either order: the opponent's monster is destroyed and
// the player's goes over to the opponent's field, still the player's card and not summoned.
void ExchangeMonsters(int ownZone, int theirZone);
// Code 193's click on the side's monster in zone slot: it is chosen, and once the other side's
// is chosen too the two are exchanged.
void ChooseForExchange(Side side, int slot);
// The opponent's monster the effect aims at, held since its click: true while it still stands
// and its own answers (a 1148 discard and its window among them) neither negated the effect nor
// took it away. Only then does the arm act on its zone: one brought into it is not the target.
bool TargetUnanswered(const HeldMonster& target);

// The click on the player's own monster in the Battle Phase; true when a pending effect was
// completed there and the click ends at once.
bool BattlePhaseStep(int slot);
// The click on the opponent's monster while a declared attack waits for its target.
void AttackTargetStep(int slot);

}  // namespace vantor::field_actions
