#pragma once
// The steps every answer to an attack shares, for the handlers of DefenseTrapTable(): the
// question or the announcement, the other side's response window, and the fate of the card.
#include <string>

#include "board/board_access.h"
#include "duel/battle/battle_tables.h"
#include "state/game.h"
#include "state/held_card.h"
#include "state/sides.h"

namespace vantor::battle {

inline MagicTrapSlot& AnswerCard(const DefenseTrapCall& c) {
    return MagicTrapAt(c.side, c.zone);
}
inline bool AnswerIsSet(const DefenseTrapCall& c) {
    return AnswerCard(c).FaceDown == 1;
}
inline bool IsPlayers(const DefenseTrapCall& c) {
    return c.side == kPlayer;
}
// The attacking monster's zone while it stands there, 0 once it has left: a monster an answer
// brings into that zone is not the attacker.
inline int AttackerZone(const DefenseTrapCall& c) {
    return c.attacker.ZoneNow();
}
// The attacking monster; once it has left, the empty record of zone 0.
inline MonsterSlot& AttackerOf(const DefenseTrapCall& c) {
    return MonsterAt(c.attackingSide, AttackerZone(c));
}
// The attacked monster's zone while it stands there, 0 once it has left (or on a direct attack):
// a monster an answer brings into that zone is not the target.
inline int TargetZone(const DefenseTrapCall& c) {
    return c.target.ZoneNow();
}
// The attacked monster; once it has left, the empty record of zone 0.
inline MonsterSlot& TargetOf(const DefenseTrapCall& c) {
    return MonsterAt(c.side, TargetZone(c));
}
inline bool AttackerThere(const DefenseTrapCall& c) {
    return Occupied(AttackerOf(c));
}
inline bool TargetThere(const DefenseTrapCall& c) {
    return Occupied(TargetOf(c));
}

// The attack turns on the side's monster in the zone, held from now on.
inline void Redirect(DefenseTrapCall& c, int zone) {
    c.target = HoldMonster(c.side, zone);
}

// The computer's answer ends its scan of the later zones; the player's never does.
inline void EndsPass(DefenseTrapCall& c) {
    if (!IsPlayers(c)) c.endsPass = true;
}

// Whether the side may activate the answering card now.
bool MayActivate(const DefenseTrapCall& c);

// How the player is asked: "You have a Set [name]..." or "Would you like to activate this card?".
enum class Question { Set, This };
// How the computer announces: "...activates a <name>!" or "...activates this card!", and
// whether its card is turned face up before it.
enum class Announcement { Named, This };
struct Offer {
    Question question = Question::Set;
    Announcement announcement = Announcement::Named;
    std::string title{};  // the computer's announcement
    bool turnUp = true;   // the computer's card is turned face up and the board redrawn first
};
// The player's question (true on Yes) or the computer's announcement (always true).
bool Propose(const DefenseTrapCall& c, const Offer& offer);
// The other side's response window of this kind. False when it negated the answer: the card is
// then destroyed and the board redrawn.
bool Unanswered(const DefenseTrapCall& c, int kind = 3);
// The used card leaves the field, with the board redrawn or not.
void UseUp(const DefenseTrapCall& c, bool redraw = true);
// The card stays on the field face up, while it still stands in its zone; false once it has left.
bool KeepFaceUp(const DefenseTrapCall& c);
// The card stays face up bound to `target`, while it still stands in its zone.
void KeepBound(const DefenseTrapCall& c, int target);
// The attack does not reach its damage step.
void StopAttack();
// Destructions the answer causes are the answering side's acts.
void BeginActing(const DefenseTrapCall& c);
void EndActing(const DefenseTrapCall& c);
// Pages the side's monster zones 1-5 with a question until one of those `fits` accepts is
// chosen; 0 when none fits (nothing can be chosen, so nothing is asked).
int ChooseZone(int side, bool (*fits)(const DefenseTrapCall&, int), const DefenseTrapCall& c,
               const std::string& text, const std::string& title);
// Sends the held hand card, wherever it lies now, to its side's Cemetery; nothing when it has
// left the hand (another copy there is another card).
void DiscardHandCard(const HeldCard& held);

}  // namespace vantor::battle
