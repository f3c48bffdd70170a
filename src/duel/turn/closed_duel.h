#pragma once
// Nothing of a duel acts after it has closed. Once the duel is decided and its board closed,
// the road that decided it shows no further box of the duel and moves no card: checked builds
// throw at such a box or move, naming it; other builds carry nothing of it.
#include <string_view>

#ifdef VANTOR_CHECK_MOVES
#include <source_location>
#endif

namespace vantor {

// Where a box or a move is written, for the message.
#ifdef VANTOR_CHECK_MOVES
using RoadSite = std::source_location;
#else
struct RoadSite {
    static constexpr RoadSite current() { return {}; }
};
#endif

#ifdef VANTOR_CHECK_MOVES
// Throws when the duel has closed and `what` ("a box", "a move") is not the close's own. A box
// of the game around the duels (the world, the collection) is never the duel's.
void ExpectDuelOpen(const char* what, std::string_view text, const RoadSite& site);
// The same for a move of the card.
void ExpectDuelOpen(const char* what, int card, const RoadSite& site);
// The close's own road, while it stands: its boxes (the end box's successors, the Duel Points),
// its board's emptying and the windows after the duel.
class CloseOwnRoad {
public:
    CloseOwnRoad();
    ~CloseOwnRoad();
    CloseOwnRoad(const CloseOwnRoad&) = delete;
    CloseOwnRoad& operator=(const CloseOwnRoad&) = delete;
};
#else
inline void ExpectDuelOpen(const char*, std::string_view, const RoadSite&) {}
inline void ExpectDuelOpen(const char*, int, const RoadSite&) {}
class CloseOwnRoad {
public:
    CloseOwnRoad() {}  // user-provided, so that a scope holding it is no unused variable
    CloseOwnRoad(const CloseOwnRoad&) = delete;
    CloseOwnRoad& operator=(const CloseOwnRoad&) = delete;
};
#endif

}  // namespace vantor
