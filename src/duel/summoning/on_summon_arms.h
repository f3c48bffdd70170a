#pragma once
// The small words of the on-summon range files: the summon kinds a row takes, the new monster,
// the card's record, the second stage and the computer's announcements.
#include <initializer_list>

#include "board/board_access.h"
#include "board/piles.h"
#include "duel/summoning/summoning_tables.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::summoning {

inline constexpr const char* kMonsterActivated = "Your opponent's Monster's effect is activated!";
inline constexpr const char* kMonsterTriggered = "Your opponent's Monster's effect is triggered!";
inline constexpr const char* kActivatesCard = "Your opponent activates this card's effect!";
inline constexpr const char* kActivatesMonster = "Your opponent activates this Monster's effect!";
inline constexpr const char* kOwnActivated = "Your Monster's effect is activated!";
inline constexpr const char* kOwnTriggered = "Your Monster's effect is triggered!";

inline bool KindIn(const OnSummonCall& c, std::initializer_list<int> kinds) {
    for (int k : kinds)
        if (c.summonKind == k) return true;
    return false;
}
// The placed card's record (its values, not the zone's copy).
inline const CardRecord& Rec(const OnSummonCall& c) {
    return Card(c.cardNo);
}
// The new monster's zone, and whether it still holds a card.
inline MonsterSlot& New(const OnSummonCall& c) {
    return MonsterAt(c.side, c.slot >= 1 && c.slot <= 5 ? c.slot : 1);
}
// A monster that came into the zone after the summon (through an answer's window) is not the
// new monster: the copy is held by its identity.
inline bool Holds(const OnSummonCall& c) {
    if (c.slot < 1 || c.slot > 5) return false;
    const MonsterSlot& m = MonsterAt(c.side, c.slot);
    return Occupied(m) && m.Id == c.id;
}
// The second stage of the effect, completed by the card's own code.
void SecondStage(const OnSummonCall& c, int targetSide, int choice1, int choice2);
// The first zone 1-5 that passes, 0 when none.
template <class Test>
int FirstZone(Test test) {
    for (int z = 1; z <= 5; ++z)
        if (test(z)) return z;
    return 0;
}
// The last position of the pile holding exactly the card, 0 when none.
inline int LastExact(const PileRef& pile, int card) {
    int at = 0;
    for (int i = 1; i <= pile.Count(); ++i)
        if (card > 0 && pile[i] == card) at = i;
    return at;
}

}  // namespace vantor::summoning
