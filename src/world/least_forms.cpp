// The windows of the world road, in the least forms the end of a duel and a load rely on.
#include "duel/turn/turn_flow.h"
#include "state/game.h"
#include "world/game_map_form.h"
#include "world/story_form.h"

namespace vantor {

// LEAST FORM: the story window takes note of the story duel's result and clears it; the
// script itself does not run. Closed, it leaves to the map.
frmStory::frmStory() : Form("frmStory") {}

void frmStory::Design() {
    Caption = "Story";
}

void frmStory::Form_Unload(int& cancel) {
    FormOf<GameMapForm>().Show();
}

void frmStory::Form_Activate() {
    DuelState& d = Duel();
    if (d.DuelResult == 0) return;
    const bool lost = d.DuelResult != 1;
    d.DuelResult = 0;
    if (lost) Unload();
}

}  // namespace vantor
