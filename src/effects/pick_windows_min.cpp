// SIMPLE FORM until the pick-list windows are built: the discard window takes any card; the
// deck picker and the Removed-pile picker do not exist yet, so nothing is picked from them.
#include "app/game.h"
#include "board/piles.h"
#include "effects/pick_windows.h"

namespace vantor {

void DiscardForm::Design() {
    Caption = "Choose a card to discard";
    Width = 260;
    Height = 330;
    imgCard.Move(40, 10, 180, 240);
    lblName.Move(10, 255, 240, 20);
    cmdPrev.Caption = "<<";
    cmdPrev.Move(10, 280, 50, 28);
    cmdChoose.Caption = "Choose";
    cmdChoose.Move(95, 280, 70, 28);
    cmdNext.Caption = ">>";
    cmdNext.Move(200, 280, 50, 28);
    cmdDone.Caption = "Done";
    cmdDone.Visible = false;
    cmdPrev.OnClick = [this] {
        if (Position > 1) --Position;
        ShowPosition();
    };
    cmdNext.OnClick = [this] {
        if (Position < game().duel.PlayerHandCount) ++Position;
        ShowPosition();
    };
    cmdChoose.OnClick = [this] {
        auto& d = game().duel;
        if (Position < 1 || Position > d.PlayerHandCount) return;
        SendHandCardToCemetery(1, Position);
        if (d.DiscardsLeft > 0) --d.DiscardsLeft;
        Hide();
    };
}

void DiscardForm::Form_Activate() {
    ShowPosition();
}

void DiscardForm::ShowPosition() {
    const auto& d = game().duel;
    if (Position > d.PlayerHandCount) Position = d.PlayerHandCount;
    if (Position < 1) Position = 1;
    const int card = d.PlayerHandCount > 0 ? d.PlayerHand[Position] : 0;
    lblName.Caption = card > 0 ? Card(card).Name : "";
}

void ShowDiscardFormForCost() {
    if (game().duel.PlayerHandCount <= 0) return;
    DiscardForm& form = FormOf<DiscardForm>();
    form.Position = 1;
    form.ShowModal();
}

void CloseDiscardFormIfOpen() {
    DiscardForm& form = FormOf<DiscardForm>();
    if (static_cast<const platform::Form&>(form).Visible()) form.Hide();
}

void HideDeckPicker() {}

void ShowRemovedPicker() {}

}  // namespace vantor
