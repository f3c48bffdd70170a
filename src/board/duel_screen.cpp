// The simple form of the duel screen's services until the screen itself is drawn: the card
// window only remembers its card, and a refresh recomputes the monsters' current values.
#include "board/duel_screen.h"

#include "app/game.h"
#include "duel/responses.h"

namespace vantor {

void ShowCard(int card) {
    DuelState& d = game().duel;
    if (card != 0) {
        d.DisplayCard = card;
    } else {
        d.MenuSide = 0;  // closing the card window forgets the zone it showed
    }
}

void RefreshBoard(int redrawMonsters, int redrawMagicTraps) {
    RecalculateMonsterStats();
}

}  // namespace vantor
