#pragma once
// The shapes the play-effect arms share: answered, targeted, list-pick, Life Point cost, the
// discard loop, leaving early, random picks and refusals. An arm names its shape and gives only
// what differs.
#include <string>

#include "effects/play/play_tables.h"
#include "state/game.h"

namespace vantor::play_effects {

// The opponent may answer the play (kind 2 a Magic card, 3 a Trap); true when the effect goes
// on, false when it was negated (the card is then used without effect).
bool Answered(PlayCall& call, int kind = 2);

// The effect waits for a board click: the card stays, `code` is armed and the player is told.
void ArmTarget(PlayCall& call, int code, const std::string& text, const std::string& title);

// Arms `code` and shows one pick-list window modally; the caller sets the window's cells first.
template <class Window>
void ShowPicker(int code) {
    Duel().PendingEffect.ArmedCode = code;
    FormOf<Window>().ShowModal();
}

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

// A uniform pick of 1..n.
int RandomPick(int n);

// The effect cannot act: a box, and the card stays.
void Refuse(PlayCall& call, const std::string& text, const std::string& title = "Can't");

}  // namespace vantor::play_effects
