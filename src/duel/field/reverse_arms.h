#pragma once
// What the Reverse arms of both sides share: whose words a message uses, the ways an arm
// announces itself, and damage from the monster's side.
#include <string>

#include "board/board_access.h"
#include "board/screen/announce.h"
#include "duel/field/field_tables.h"
#include "duel/responses/responses.h"
#include "state/sides.h"

namespace vantor::field_actions {

inline bool PlayersHalf(const ReverseCall& c) {
    return c.side == kPlayer;
}
inline int OtherOf(const ReverseCall& c) {
    return OtherSide(c.side);
}
// "Your " for the player's monster, "Your opponent's " for the computer's.
inline std::string Whose(const ReverseCall& c) {
    return PlayersHalf(c) ? "Your " : "Your opponent's ";
}

// The announcements, all under "Reverse Effect" with the card shown.
inline void AnnounceNamed(const ReverseCall& c) {
    Announce(c.card, Whose(c) + c.name + "'s effect is activated!", "Reverse Effect");
}
inline void AnnounceNamedReverse(const ReverseCall& c) {
    Announce(c.card, Whose(c) + c.name + "'s reverse effect is activated!", "Reverse Effect");
}
inline void AnnounceMonster(const ReverseCall& c) {
    Announce(c.card, Whose(c) + "Monster's effect is activated!", "Reverse Effect");
}
inline void AnnounceLowerMonster(const ReverseCall& c) {
    Announce(c.card, Whose(c) + "monster's effect is activated!", "Reverse Effect");
}
inline void AnnounceReverse(const ReverseCall& c) {
    Announce(c.card, Whose(c) + "Monster's Reverse Effect is activated!", "Reverse Effect");
}
inline void AnnounceCard(const ReverseCall& c) {
    Announce(c.card, Whose(c) + "card's effect is activated!", "Reverse Effect");
}

// A burn from the monster's side: damage that nothing prevents.
inline void Burn(const ReverseCall& c, int target, int amount) {
    if (!DuelIsOver()) InflictDamage(target, amount, {.source = c.side, .unpreventable = true});
}

// The monster's own zone while it still holds the monster; nullptr once it has left.
inline MonsterSlot* OwnMonster(const ReverseCall& c) {
    if (!IsSide(c.side) || c.slot < 1 || c.slot > 5) return nullptr;
    MonsterSlot& m = MonsterAt(c.side, c.slot);
    return m.CardNumber == c.card && c.card > 0 ? &m : nullptr;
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

}  // namespace vantor::field_actions
