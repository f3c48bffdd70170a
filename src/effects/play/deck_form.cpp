// The deck window: the player's deck face up, one card at a time, for the effects that take a
// card from it (arms in deck_pick_codes.cpp). Its Close button only serves as the way out when
// no card of the deck can pass the pending code.
#include <string>

#include "board/piles.h"
#include "board/predicates.h"
#include "board/screen/duel_screen.h"
#include "effects/play/pick_arms.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_tables.h"
#include "state/game.h"

namespace vantor {

using platform::kBlack;
using platform::kWhite;

namespace {

int DeckCardOnShow() {
    const PileRef deck = DeckPile(kPlayer);
    return play_effects::CardAtPosition(&deck[0], deck.Count(), Duel().PickerPosition);
}

}  // namespace

ShowDeckForm::ShowDeckForm() : Form("ShowDeckForm") {
    Command3D2.OnClick = [this] { Command3D2_Click(); };
    Command3D3.OnClick = [this] { Command3D3_Click(); };
    DiscardPicBox.OnClick = [this] { DiscardPicBox_Click(); };
    CloseButton.OnClick = [this] { CloseButton_Click(); };
    Command3D1.OnClick = [this] { Command3D1_Click(); };
}

void ShowDeckForm::Design() {
    Caption = "Your Deck";
    Width = 273;
    Height = 381;
    BackColor = kBlack;
    ControlBox = false;
    NamePanel.Move(16, 8, 241, 41);
    NamePanel.BackColor = kBlack;
    NamePanel.ForeColor = kWhite;
    NamePanel.Alignment = platform::Align::Center;
    NamePanel.SetFont(10, true);
    DiscardPicBox.Move(56, 56, 161, 233);
    DiscardPicBox.BackColor = kWhite;
    DiscardPicBox.Stretch = true;
    Command3D2.Caption = "<<";
    Command3D2.Move(16, 300, 57, 29);
    CloseButton.Caption = "Choose";
    CloseButton.Move(96, 300, 81, 29);
    Command3D3.Caption = ">>";
    Command3D3.Move(200, 300, 57, 29);
    Command3D1.Caption = "Close";
    Command3D1.Move(96, 340, 81, 29);
    Command3D1.Enabled = false;
    for (platform::CommandButton* b : {&Command3D1, &Command3D2, &Command3D3, &CloseButton})
        b->SetFont(8, true);
}

void ShowDeckForm::Form_Load() {
    Duel().PickerPosition = 1;
    ShowChosenCard();
    // The deck pick cannot be cancelled while a card can pass; otherwise Close leads out.
    Command3D1.Enabled = !DeckFormHasChoice();
}

void ShowDeckForm::ShowChosenCard() {
    const int card = DeckCardOnShow();
    NamePanel.Caption = Card(card).Name;
    DiscardPicBox.Picture =
        CardPicFile(Duel().PlayerDeckCount <= 0 ? "BACK.JPG" : CardPictureFile(card));
}

void ShowDeckForm::Command3D2_Click() {
    int& position = Duel().PickerPosition;
    position = play_effects::PageBack(position, Duel().PlayerDeckCount);
    ShowChosenCard();
}

void ShowDeckForm::Command3D3_Click() {
    int& position = Duel().PickerPosition;
    position = play_effects::PageOn(position, Duel().PlayerDeckCount);
    ShowChosenCard();
}

void ShowDeckForm::DiscardPicBox_Click() {
    if (Duel().PendingEffect.ArmedCode == 0 && DeckCardOnShow() != 0)
        play_effects::OpenCardViewer(DeckCardOnShow());
}

void ShowDeckForm::CloseButton_Click() {
    DeckFormChoose();
}

void ShowDeckForm::Command3D1_Click() {
    Duel().PendingEffect.ArmedCode = 0;
    Unload();
}

void ShowDeckForm::DeckFormChoose() {
    play_effects::PickCall call{Duel().PendingEffect.ArmedCode, 1, Duel().PickerPosition,
                                DeckCardOnShow()};
    play_effects::RunPickArm(play_effects::DeckPickTable(), call, &play_effects::CloseOnly);
}

bool DeckFormHasChoice() {
    const PileRef deck = DeckPile(kPlayer);
    return play_effects::AnyPasses(play_effects::DeckPickTable(), Duel().PendingEffect.ArmedCode,
                                   kPlayer, &deck[0], deck.Count(), &play_effects::CloseOnly);
}

void ShowDeckFormModal() {
    FormOf<ShowDeckForm>().ShowModal();
}

void HideDeckPicker() {
    ShowDeckForm& form = FormOf<ShowDeckForm>();
    if (static_cast<const platform::Form&>(form).Visible()) form.Hide();
}

namespace play_effects {

// A window without an arm for the code only closes (the deck and Removed pile windows).
void CloseOnly(PickCall& call) {
    if (ProbeEnds(call)) return;
    if (FormOf<ShowDeckForm>().Visible()) FormOf<ShowDeckForm>().Unload();
}

}  // namespace play_effects

}  // namespace vantor
