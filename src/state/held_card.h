#pragma once
// A card held by name across a window: the pile it lies in, its number and where it was last
// seen. What an answer, a box or a summon moves in between moves its position, not the card;
// the card is found again where it lies when it is used (WhereNow in board/moves.h).
#include "state/sides.h"

namespace vantor {

enum class PileKind : unsigned char { Hand, Deck, FusionDeck, Cemetery, Removed };

struct HeldCard {
    Side side = 0;
    PileKind pile = PileKind::Hand;
    int card = 0;  // 0: nothing held
    int seen = 0;  // the position it was last seen at
};

}  // namespace vantor
