// The simple form of the position choice until the opponent is built: the player is asked,
// the opponent defends a card whose DEF / 2 beats its ATK or whose ATK is below 501.
#include "opponent/opponent_turn.h"

#include "app/game.h"
#include "platform/ui.h"

namespace vantor {

int ChooseDefenseMode(int side, int card) {
    if (side == 1) {
        int answer = platform::ui().MsgBox(
            "Play this Monster in attack mode? (If no, it will be played in defense mode)",
            platform::vbYesNo, "Confirmation");
        return answer == platform::vbNo ? 1 : 0;
    }
    const CardRecord& r = Card(card);
    return (r.Defense / 2.0 > r.Attack || r.Attack < 501) ? 1 : 0;
}

}  // namespace vantor
