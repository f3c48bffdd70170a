// The simple form of the area window: after a won duel a click on the dialogue box offers
// the reward cards; nothing else happens yet.
#include "world/area_form_min.h"

#include "app/game.h"
#include "duel/turn_flow.h"

namespace vantor {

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

}  // namespace vantor
