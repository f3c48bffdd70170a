// The collection's windows, in the least forms the built callers rely on.
#include "collection/deck_form.h"
#include "collection/load_form.h"
#include "collection/save_form.h"
#include "collection/status_form.h"
#include "state/game.h"

namespace vantor {

using platform::Tw;

// LEAST FORM: the status window shows none of the duelist's figures, perks or storylines; it
// only leads to the deck editor and the save and load windows.
StatusForm::StatusForm() : Form("StatusForm") {
    SaveButton.OnClick = [this] { SaveButton_Click(); };
    DecksButton.OnClick = [this] { DecksButton_Click(); };
    LoadButton.OnClick = [this] { LoadButton_Click(); };
    CloseButton.OnClick = [this] { CloseButton_Click(); };
}

void StatusForm::Design() {
    Width = Tw(6930);
    Height = Tw(6045);
    BackColor = platform::kBlack;
    ControlBox = false;
    const struct {
        platform::CommandButton& button;
        const char* caption;
        int left, top;
    } buttons[] = {
        {SaveButton, "&Save", 1080, 4200},
        {DecksButton, "&Decks", 4680, 4200},
        {LoadButton, "&Load", 1080, 5040},
        {CloseButton, "&Close", 4680, 5040},
    };
    for (const auto& b : buttons) {
        b.button.Caption = b.caption;
        b.button.Move(Tw(b.left), Tw(b.top), Tw(1215), Tw(495));
        b.button.SetFont(8, true);
    }
}

void StatusForm::Form_Load() {
    Game& g = game();
    g.effects.PickResult2 = 0;
    Caption = g.profile.PlayerName + "'s Duelist Statistics";
}

void StatusForm::SaveButton_Click() {
    FormOf<SaveForm>().Show();
}

void StatusForm::DecksButton_Click() {
    FormOf<DeckForm>().Show();
}

void StatusForm::LoadButton_Click() {
    FormOf<LoadForm>().Show();
    Unload();
}

}  // namespace vantor
