// The windows of the world road, in the least forms the end of a duel relies on.
#include "duel/turn/turn_flow.h"
#include "state/game.h"
#include "world/area_form.h"
#include "world/story_form.h"

namespace vantor {

// LEAST FORM: the area window only offers the reward cards after a won duel; it has no
// walk, no duelists and no music.
AreaForm::AreaForm() : Form("AreaForm") {}

void AreaForm::Design() {
    Caption = "Area";
    YesButton.Caption = "Walk Around";
    NoButton.Caption = "To Map";
    LeftButton.Caption = "<<";
    RightButton.Caption = ">>";
    DialogueBox.OnClick = [this] { DialogueBox_Click(); };
}

void AreaForm::DialogueBox_Click() {
    WorldState& w = game().world;
    if (w.AreaDialogueState != 3) return;
    w.AreaDialogueState = 0;
    RollWinCards();
}

void AreaForm::PlayAreaMusic() {}

// LEAST FORM: the story window takes note of the story duel's result and clears it; the
// script itself does not run.
frmStory::frmStory() : Form("frmStory") {}

void frmStory::Design() {
    Caption = "Story";
}

void frmStory::Form_Activate() {
    DuelState& d = Duel();
    if (d.DuelResult == 0) return;
    const bool lost = d.DuelResult != 1;
    d.DuelResult = 0;
    if (lost) Unload();
}

}  // namespace vantor
