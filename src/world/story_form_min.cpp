// The simple form of the story window: it takes note of the story duel's result and clears
// it; the script itself does not run yet.
#include "world/story_form_min.h"

#include "app/game.h"

namespace vantor {

frmStory::frmStory() : Form("frmStory") {}

void frmStory::Design() {
    Caption = "Story";
}

void frmStory::Form_Activate() {
    DuelState& d = game().duel;
    if (d.DuelResult == 0) return;
    const bool lost = d.DuelResult != 1;
    d.DuelResult = 0;
    if (lost) Unload();
}

}  // namespace vantor
