#include "cards/card_library.h"

#include "app/game.h"

namespace vantor {

// The card data arrives with its own change; until then every card keeps the reset defaults.
void LoadCardLibrary() {
    CardLibrary& lib = game().cards;
    for (int i = 1; i <= kCardCount; ++i) {
        CardRecord r;
        r.Class = 1;
        r.Rarity = 1;
        lib[i] = r;
    }
}

}  // namespace vantor
