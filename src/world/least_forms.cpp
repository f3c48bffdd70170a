// The windows of the world road, in the least forms the end of a duel and a load rely on.
#include "duel/turn/turn_flow.h"
#include "state/game.h"
#include "world/area_form.h"
#include "world/game_map_form.h"
#include "world/story_form.h"

namespace vantor {

// LEAST FORM: the area window only offers the reward cards after a won duel; it has no
// walk, no duelists and no music. Closed, it leaves to the map.
AreaForm::AreaForm() : Form("AreaForm") {}

void AreaForm::Design() {
    Caption = "Area";
    Width = 480;
    Height = 261;
    BackColor = platform::kBlack;
    DialogueBox.Move(16, 16, 448, 180);
    DialogueBox.BackColor = platform::kBlack;
    DialogueBox.ForeColor = platform::kWhite;
    DialogueBox.Border = true;
    DialogueBox.SetFont(10, true);
    LeftButton.Caption = "<<";
    LeftButton.Move(16, 212, 57, 33);
    YesButton.Caption = "Walk Around";
    YesButton.Move(81, 212, 113, 33);
    NoButton.Caption = "To Map";
    NoButton.Move(202, 212, 113, 33);
    MiscButton.Move(323, 212, 76, 33);
    RightButton.Caption = ">>";
    RightButton.Move(407, 212, 57, 33);
    for (platform::CommandButton* b :
         {&LeftButton, &YesButton, &NoButton, &MiscButton, &RightButton})
        b->SetFont(8, true);
    DialogueBox.OnClick = [this] { DialogueBox_Click(); };
}

void AreaForm::DialogueBox_Click() {
    WorldState& w = game().world;
    if (w.AreaDialogueState != 3) return;
    w.AreaDialogueState = 0;
    RollWinCards();
}

void AreaForm::Form_Unload(int& cancel) {
    FormOf<GameMapForm>().Unload();
    FormOf<GameMapForm>().Show();
}

void AreaForm::PlayAreaMusic() {}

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
