#pragma once
// What the player's and the computer's on-summon passes share: the call their steps read, and
// the steps and the other side's answers that differ only by side. Each pass keeps its own list
// of steps, in its own order.
#include <functional>
#include <initializer_list>
#include <span>

#include "board/board_access.h"
#include "board/zones.h"

namespace vantor::summoning {

// One pass over the new monster of `side`.
struct SummonPass {
    int side = 0;
    int slot = 0;
    int cardNo = 0;
    int summonKind = 0;
    int responseEvent = 0;  // the event whose window led to the summon
    bool stop = false;      // the pass skips to its exit
    int id = 0;             // the identity of the copy in the zone when the pass began
    MonsterSlot& Monster() const { return MonsterAt(side, slot); }
    // Another monster brought into the zone by an answer is not the new monster.
    bool Holds() const {
        return slot >= 1 && slot <= 5 && Occupied(Monster()) && Monster().Id == id;
    }
    bool FaceUpHeld() const { return Holds() && FaceUp(Monster()); }
    bool KindIn(std::initializer_list<int> kinds) const {
        for (int k : kinds)
            if (summonKind == k) return true;
        return false;
    }
};
using SummonPassStep = void (*)(SummonPass&);

// The steps in order, until one stops the pass or the duel is decided; the summon's markers are
// used up whatever way it ended.
void RunSummonPass(SummonPass& c, std::span<const SummonPassStep> steps);

// An answer that places a monster on the side needs a free zone there; five counted zones
// (blocked ones included) leave none, and the card or Token would be lost.
bool HasMonsterRoom(int side);

// --- Steps of both passes --------------------------------------------------------------------
void ReseedStep(SummonPass& c);
// The other side's window on the monster's effect.
void OtherSideWindowStep(SummonPass& c);
// A negated effect ends the pass, its monster destroyed where the answer asks for it.
void NegatedStep(SummonPass& c);
// The monster's own effect by its code.
void OwnEffectStep(SummonPass& c);
void NormalSummonCountStep(SummonPass& c);
void ReverseSummonStep(SummonPass& c);

// 376 may summon a monster of the hand card's: one of the trap's Main-Type, up to its Level.
bool Fits376(int handCard, const MagicTrapSlot& trap);
// The field card 900 is set off by the new monster when either of its values names it: it is
// announced, and true answered; the choice of the card it destroys is each side's own.
bool Field900Triggered(const SummonPass& c);

// --- The other side's Set cards answering the summon -----------------------------------------
// What the computer says as its answering card is turned up.
inline constexpr const char* kActivatesThis = "Your opponent activates this card!";
// 147 turns a Set monster face-up in attack position.
void Answer147Step(SummonPass& c);
// 214 destroys the monsters, the answering side acting.
void Answer214Step(SummonPass& c);
// Each below only answers: the pass checks its own conditions first. `fits` narrows the Set
// cards that may answer (none: every one).
// 259 becomes a monster that copies the new one.
void AnswerWith259(const SummonPass& c, std::function<bool(int zone)> fits);
// 366 destroys the new monster while its ATK reaches the card's value.
void AnswerWith366(const SummonPass& c);
// 549 places the monster its value names, copying the new one's zone.
void AnswerWith549(const SummonPass& c);
// 662's second effect draws the card's value in cards.
void AnswerWith662(const SummonPass& c, std::function<bool(int zone)> fits);

}  // namespace vantor::summoning
