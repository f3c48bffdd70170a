#pragma once
// The words an effect arm uses on either side. An arm is written once for a code and takes the
// side; these say its messages, burns and picks the same way for the player and the computer.
// Each comes as a plain function of the side and, where handy, for any call struct with a
// `side` (and `card`, `name`, `slot`, `id` where the word needs them).
#include <concepts>
#include <string>
#include <utility>

#include "board/board_access.h"
#include "board/screen/announce.h"
#include "duel/responses/responses.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {

template <class Call>
concept SidedCall = requires(const Call& c) {
    { c.side } -> std::convertible_to<int>;
};

inline bool PlayersHalf(int side) {
    return side == kPlayer;
}
template <SidedCall Call>
bool PlayersHalf(const Call& c) {
    return PlayersHalf(c.side);
}
template <SidedCall Call>
int OtherOf(const Call& c) {
    return OtherSide(c.side);
}

// "Your " for the player's card, "Your opponent's " for the computer's.
inline std::string Whose(int side) {
    return PlayersHalf(side) ? "Your " : "Your opponent's ";
}
template <SidedCall Call>
std::string Whose(const Call& c) {
    return Whose(c.side);
}
// "Your card's effect is activated!" and its kin, for the side's card or monster.
inline std::string CardActivated(int side) {
    return Whose(side) + "card's effect is activated!";
}
inline std::string CardTriggered(int side) {
    return Whose(side) + "card's effect is triggered!";
}
inline std::string MonsterActivated(int side) {
    return Whose(side) + "Monster's effect is activated!";
}
inline std::string MonsterTriggered(int side) {
    return Whose(side) + "Monster's effect is triggered!";
}
// The side's own wording where the two sentences are not built the same way.
inline const char* SideText(int side, const char* players, const char* computers) {
    return PlayersHalf(side) ? players : computers;
}

// An arm announcing itself: Whose(side) + `what`, the card shown.
inline void AnnounceArm(int side, int card, const std::string& what, const std::string& title) {
    Announce(card, Whose(side) + what, title);
}
// The monster's announcements, for a call that knows its card (and name).
template <SidedCall Call>
void AnnounceNamed(const Call& c, const std::string& title) {
    AnnounceArm(c.side, c.card, c.name + "'s effect is activated!", title);
}
template <SidedCall Call>
void AnnounceNamedReverse(const Call& c, const std::string& title) {
    AnnounceArm(c.side, c.card, c.name + "'s reverse effect is activated!", title);
}
template <SidedCall Call>
void AnnounceMonster(const Call& c, const std::string& title) {
    AnnounceArm(c.side, c.card, "Monster's effect is activated!", title);
}
template <SidedCall Call>
void AnnounceLowerMonster(const Call& c, const std::string& title) {
    AnnounceArm(c.side, c.card, "monster's effect is activated!", title);
}
template <SidedCall Call>
void AnnounceReverse(const Call& c, const std::string& title) {
    AnnounceArm(c.side, c.card, "Monster's Reverse Effect is activated!", title);
}
template <SidedCall Call>
void AnnounceCard(const Call& c, const std::string& title) {
    AnnounceArm(c.side, c.card, "card's effect is activated!", title);
}

// A choice of the side: the player is asked, the computer's `decide()` answers.
template <class Decide>
bool SideChooses(int side, int card, const std::string& question, Decide&& decide) {
    if (PlayersHalf(side)) return AskYesNo(card, question);
    return static_cast<bool>(std::forward<Decide>(decide)());
}

// A burn from the side: damage that nothing prevents.
inline void Burn(int side, int target, int amount) {
    InflictDamage(target, amount, {.source = side, .unpreventable = true});
}
template <SidedCall Call>
void Burn(const Call& c, int target, int amount) {
    Burn(c.side, target, amount);
}

// The monster's own zone while it still holds the monster; nullptr once it has left, also
// when another copy of its card has come into the zone.
template <SidedCall Call>
MonsterSlot* OwnMonster(const Call& c) {
    if (!IsSide(c.side) || c.slot < 1 || c.slot > 5 || c.id == 0) return nullptr;
    MonsterSlot& m = MonsterAt(c.side, c.slot);
    return m.CardNumber > 0 && m.Id == c.id ? &m : nullptr;
}

// A card in a zone as the card window shows it: the back while it lies face-down.
inline int Shown(const MonsterSlot& m) {
    return m.FaceDown != 0 ? -1 : m.CardNumber;
}
inline int Shown(const MagicTrapSlot& m) {
    return m.FaceDown != 0 ? -1 : m.CardNumber;
}

// The computer's pick among the player's monsters: scanning the zones in order, a later candidate
// replaces the pick when its ATK is higher, or else when its DEF is. 0 when none passes.
template <class Test>
int Strongest(int side, Test test) {
    int best = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        const MonsterSlot& m = MonsterAt(side, slot);
        if (!test(m, slot)) continue;
        if (best == 0 || m.CurrentAttack > MonsterAt(side, best).CurrentAttack ||
            m.CurrentDefense > MonsterAt(side, best).CurrentDefense)
            best = slot;
    }
    return best;
}

// The computer's pick among its own monsters: the lowest ATK, the first of equals.
template <class Test>
int Weakest(int side, Test test) {
    int best = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        const MonsterSlot& m = MonsterAt(side, slot);
        if (test(m, slot) && (best == 0 || m.CurrentAttack < MonsterAt(side, best).CurrentAttack))
            best = slot;
    }
    return best;
}

inline bool AnyOccupied(const MonsterSlot& m, int) {
    return Occupied(m);
}

}  // namespace vantor
