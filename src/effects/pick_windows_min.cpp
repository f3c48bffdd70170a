// SIMPLE FORM until the pick-list windows are built: the discard window takes any card; the
// deck picker and the Removed-pile picker do not exist yet, so nothing is picked from them.
#include "app/game.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/screen/duel_screen.h"
#include "duel/turn_flow.h"
#include "effects/pick_windows.h"

namespace vantor {

// Pages through the player's hand one card at a time and discards the card on show.
// DiscardPosition is the one-based place in PlayerHand that the paging buttons move and Choose
// acts on. Choose lowers DiscardsLeft by one and unloads the window, so each showing pays one
// discard.
DiscardForm::DiscardForm() : Form("DiscardForm") {}

void DiscardForm::Design() {
    Caption = "Choose a card to discard";
    ControlBox = false;
    Command3D1.Caption = "<<";
    Command3D2.Caption = ">>";
    Command3D3.Caption = "Choose";
    cmdCancel.Caption = "Done";
    cmdCancel.Visible = false;
    Command3D1.OnClick = [this] { Command3D1_Click(); };
    Command3D2.OnClick = [this] { Command3D2_Click(); };
    Command3D3.OnClick = [this] { Command3D3_Click(); };
    cmdCancel.OnClick = [this] { cmdCancel_Click(); };
}

void DiscardForm::Form_Load() {
    DiscardPosition = 1;
    ShowDiscardChoice();
}

void DiscardForm::ShowDiscardChoice() {
    const DuelState& d = game().duel;
    // A position past the end of the hand gives card 0, which leaves the picture empty.
    const int card = DiscardPosition <= d.PlayerHandCount ? d.PlayerHand[DiscardPosition] : 0;
    CardNamePanel.Caption = Card(card).Name;
    PictureBox.Picture = card > 0 ? game().settings.CardPicPath + CardPictureFile(card) : "";
}

void DiscardForm::Command3D1_Click() {
    const int count = game().duel.PlayerHandCount;
    // Wraps backwards: with three cards, 1 goes to 3.
    DiscardPosition = DiscardPosition <= 1 ? count : DiscardPosition - 1;
    ShowDiscardChoice();
}

void DiscardForm::Command3D2_Click() {
    const int count = game().duel.PlayerHandCount;
    // The test is >= so that a position beyond a shortened hand also returns to 1.
    DiscardPosition = DiscardPosition >= count ? 1 : DiscardPosition + 1;
    ShowDiscardChoice();
}

void DiscardForm::Command3D3_Click() {
    DuelState& d = game().duel;
    if (DiscardPosition < 1 || DiscardPosition > d.PlayerHandCount) return;
    Hide();
    DiscardFromHand(1, DiscardPosition, 1, 1);
    ShowHandList();
    d.DiscardsLeft -= 1;
    d.CurrentIndex = 1;
    // Read after the discard, so this is the card now first in the hand.
    ShowHandCard(d.PlayerHand[1]);
    Unload();
}

void DiscardForm::cmdCancel_Click() {
    // Gives up all the discards still owed, not just this one.
    game().duel.DiscardsLeft = 0;
    Unload();
}

void ShowDiscardFormForCost() {
    // With an empty hand Choose would refuse every click and Done is hidden, so the modal window
    // could not be closed by its buttons.
    if (game().duel.PlayerHandCount <= 0) return;
    FormOf<DiscardForm>().ShowModal();
}

void CloseDiscardFormIfOpen() {
    DiscardForm& form = FormOf<DiscardForm>();
    if (static_cast<const platform::Form&>(form).Visible()) form.Hide();
}

void HideDeckPicker() {}

void ShowRemovedPicker() {}

}  // namespace vantor
