#pragma once
// A card copy held across a window: the pile it lies in, its number, its identity and where it
// was last seen. What an answer, a box or a summon moves in between moves its position, not the
// card; the copy is found again by its identity where it lies when it is used (WhereNow in
// board/moves.h). A second copy of the same number is another card.
#include "state/sides.h"

namespace vantor {

enum class PileKind : unsigned char { Hand, Deck, FusionDeck, Cemetery, Removed };

struct HeldCard {
    Side side = 0;
    PileKind pile = PileKind::Hand;
    int card = 0;  // 0: nothing held
    int seen = 0;  // the position it was last seen at
    int id = 0;    // the copy's identity (board/card_ids.h)
    bool operator==(const HeldCard&) const = default;
};

// A card held in a Magic/Trap zone: the zone it stood in and its identity. An answer that
// destroys it may bring another card (or a copy of it) into the zone; that card is not the one
// held (board/card_ids.h, MagicTrapZoneNow).
struct HeldMagicTrap {
    Side side = 0;
    int slot = 0;
    int card = 0;  // 0: nothing held
    int id = 0;
    bool operator==(const HeldMagicTrap&) const = default;
};

// A monster held across a window: the zone it stood in and its identity. An answer that
// destroys it and brings another monster (or a copy of the same card) into the zone leaves the
// held monster gone, not replaced (board/card_ids.h, HoldMonster).
struct HeldMonster {
    Side side = 0;
    int slot = 0;
    int card = 0;
    int id = 0;
    // The held monster still stands in its zone.
    bool Stands() const;
    // Its zone on its side now (a monster does not move between zones); 0 when it has left.
    int ZoneNow() const { return Stands() ? slot : 0; }
    bool operator==(const HeldMonster&) const = default;
};

}  // namespace vantor
