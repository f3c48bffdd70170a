#pragma once
// The shapes the play-effect arms share: answered, targeted, list-pick, the question walk, Life
// Point cost, the discard loop, leaving early, random picks and refusals. An arm names its shape
// and gives only what differs.
#include <functional>
#include <optional>
#include <string>

#include "board/piles.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_tables.h"
#include "state/game.h"

namespace vantor::play_effects {

// The opponent may answer the play (kind 2 a Magic card, 3 a Trap); true when the effect goes
// on, false when it was negated (the card is then used without effect). A play that summons
// from a pile is offered with its summon kind, which the answers to summons also hear.
bool Answered(PlayCall& call, int kind = 2, int summonKind = 0);

// The answered pattern of a forced discard: the opponent's hand card may answer it as well, and
// is offered that answer also when the play was negated; true when the effect goes on.
bool AnsweredForcedDiscard(PlayCall& call, int code);

// The effect waits for a board click: the card stays, `code` is armed and the player is told.
void ArmTarget(PlayCall& call, int code, const std::string& text, const std::string& title);

// Arms `code` and shows one pick-list window modally; the caller sets the window's cells first.
// A window standing open from another road (a viewer) loads afresh for the pick (Form::Show).
template <class Window>
void ShowPicker(int code) {
    Duel().PendingEffect.ArmedCode = code;
    FormOf<Window>().ShowModal();
}

// Whether the player's Cemetery window under `code` holds a card the arm takes (in revive mode
// when `revive`); the pending code and the picker's side and mode are left as they were.
bool OwnCemeteryPickerHasChoice(int code, bool revive = false);
// The player's Cemetery window under `code`; the next Cemetery view is a plain one however the
// window was left.
void ShowOwnCemeteryPicker(int code, bool revive = false);

// One candidate of a question walk: the card shown while the player is asked (-1 a face-down
// card) and the question.
struct WalkQuestion {
    int shown = 0;
    std::string text = "Choose this card?";
};
// The question walk, a choice among cards without a window: positions 1..count in order, each
// candidate (`ask` answers for a position, nullopt for none) shown with its Yes/No question
// until a Yes. A pass without a Yes starts again from the first, so once asked the player
// cannot decline. Answers the position chosen; 0, without a question, when there is no
// candidate.
int QuestionWalk(int count, const std::function<std::optional<WalkQuestion>(int)>& ask);
// The walk over the cards of a pile that match, each asked "Choose this card?".
int QuestionWalk(const PileRef& pile, const std::function<bool(int card)>& matches);
// The same walk over the positions of a side's pile, answering the copy that was answered Yes,
// held from just before its question, so a pile moved while the question stands does not change
// the card taken; nothing held when no position is asked about.
HeldCard PileWalk(Side side, PileKind kind,
                  const std::function<std::optional<WalkQuestion>(int)>& ask);

// Asks the player to pay; true after paying. No leaves the card where it is.
bool PayLifePoints(PlayCall& call, int amount, const std::string& question);
std::string PayQuestion(int amount);  // the usual question for PayLifePoints

// Shows the discard window until `count` cards are discarded (or Done, shown when asked, ends
// it early).
void DiscardLoop(int count, bool offerDone);

// The card leaves the hand or its zone before the effect draws, discards or picks; the frame
// then leaves it alone.
void LeaveEarly(PlayCall& call);
// The frame's end of every play: the card's text in the dialogue box, and a used card leaves
// the hand or its zone. Both live in played_card_exits.cpp with the other exits.
void Tail(const PlayCall& call);

// The played card, held by the frame, has left the hand or its zone (an answer took it away): an
// arm that puts the card itself on the field, or binds it, has nothing to put there.
bool PlayedCardGone(const PlayCall& call);
// Puts the card played from the hand, found where it lies now, face-up on the field with no
// target yet; false, and nothing placed, when it has left the hand.
bool PutPlayedCardOnField(const PlayCall& call);

// The arm has taken the played card out of play itself and waits for no click or window: the
// pending code goes, so that Play Card plays the next Magic card.
void Disarm();

// Damage the player's card deals to the side (preventable).
void DealDamage(int side, int amount);
// The side draws for an effect and the other side's Set 94 cards may answer the draw; the few
// cards that allow that answer use it, every other effect draws with DrawCards alone.
void EffectDraw(int side, int count);

// A uniform pick of 1..n.
int RandomPick(int n);

// The effect cannot act: a box, and the card stays.
void Refuse(PlayCall& call, const std::string& text, const std::string& title = "Can't");

}  // namespace vantor::play_effects
