// The discard window: the player's hand, one card at a time, with paging, Choose and (where
// the opener shows it, or no card can pass) Done. Its arms are in discard_pick_codes.cpp.
#include <string>

#include "board/predicates.h"
#include "board/screen/duel_screen.h"
#include "effects/play/pick_arms.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_tables.h"
#include "state/game.h"

namespace vantor {

using platform::kBlack;
using platform::kWhite;

DiscardForm::DiscardForm() : Form("DiscardForm") {
    Command3D1.OnClick = [this] { Command3D1_Click(); };
    Command3D2.OnClick = [this] { Command3D2_Click(); };
    Command3D3.OnClick = [this] { Command3D3_Click(); };
    cmdCancel.OnClick = [this] { cmdCancel_Click(); };
}

// Black with white writing and a white picture, like the other pick windows: the card's name
// above its picture, "Card n of m" and the cards still to discard beneath, then paging and
// Choose, and Done on a row of its own for the openers that show it.
void DiscardForm::Design() {
    Caption = "Choose a card to discard";
    Width = 273;
    Height = 421;
    BackColor = kBlack;
    ControlBox = false;
    auto white = [](platform::Label& l, platform::Align align, int size = 8) {
        l.BackColor = kBlack;
        l.ForeColor = kWhite;
        l.Alignment = align;
        l.SetFont(size, true);
    };
    CardNamePanel.Move(16, 8, 241, 41);
    white(CardNamePanel, platform::Align::Center, 10);
    PictureBox.Move(56, 56, 161, 233);
    PictureBox.BackColor = kWhite;
    PictureBox.Stretch = true;

    lblCard.Caption = "Card";
    lblCard.Move(56, 298, 52, 18);
    white(lblCard, platform::Align::Right);
    CardToDiscardPanel.Move(112, 298, 24, 18);
    white(CardToDiscardPanel, platform::Align::Center);
    lblOf.Caption = "of";
    lblOf.Move(136, 298, 20, 18);
    white(lblOf, platform::Align::Center);
    YourHandCountPanel.Move(156, 298, 24, 18);
    white(YourHandCountPanel, platform::Align::Center);
    lblToDiscard.Caption = "Still to discard:";
    lblToDiscard.Move(16, 318, 148, 18);
    white(lblToDiscard, platform::Align::Right);
    AmountTD.Move(168, 318, 24, 18);
    white(AmountTD, platform::Align::Left);

    Command3D1.Caption = "<<";
    Command3D1.Move(16, 344, 57, 29);
    Command3D3.Caption = "Choose";
    Command3D3.Move(96, 344, 81, 29);
    Command3D2.Caption = ">>";
    Command3D2.Move(200, 344, 57, 29);
    cmdCancel.Caption = "Done";
    cmdCancel.Move(96, 380, 81, 29);
    cmdCancel.Visible = false;
    for (platform::CommandButton* b : {&Command3D1, &Command3D2, &Command3D3, &cmdCancel}) {
        b->SetFont(8, true);
    }
}

void DiscardForm::Form_Load() {
    DiscardPosition = 1;
    ShowDiscardChoice();
    // The counts as they stand when the window opens.
    YourHandCountPanel.Caption = std::to_string(Duel().PlayerHandCount);
    CardToDiscardPanel.Caption = std::to_string(DiscardPosition);
    AmountTD.Caption = std::to_string(Duel().DiscardsLeft);
    // No hand card can pass the pending code: Done is the way out.
    if (!DiscardFormHasChoice()) cmdCancel.Visible = true;
}

void DiscardForm::ShowDiscardChoice() {
    const DuelState& d = Duel();
    const bool inHand = DiscardPosition >= 1 && DiscardPosition <= d.PlayerHandCount;
    const int card = inHand ? d.PlayerHand[DiscardPosition] : 0;
    CardNamePanel.Caption = Card(card).Name;
    PictureBox.Picture = CardPicFile(CardPictureFile(card));
}

void DiscardForm::Command3D1_Click() {
    const int count = Duel().PlayerHandCount;
    DiscardPosition = DiscardPosition <= 1 ? count : DiscardPosition - 1;
    CardToDiscardPanel.Caption = std::to_string(DiscardPosition);
    ShowDiscardChoice();
}

void DiscardForm::Command3D2_Click() {
    const int count = Duel().PlayerHandCount;
    DiscardPosition = DiscardPosition >= count ? 1 : DiscardPosition + 1;
    CardToDiscardPanel.Caption = std::to_string(DiscardPosition);
    ShowDiscardChoice();
}

void DiscardForm::Command3D3_Click() {
    const DuelState& d = Duel();
    const bool inHand = DiscardPosition >= 1 && DiscardPosition <= d.PlayerHandCount;
    play_effects::PickCall call{d.PendingEffect.ArmedCode, 1, DiscardPosition,
                                inHand ? d.PlayerHand[DiscardPosition] : 0};
    play_effects::RunPickArm(play_effects::DiscardPickTable(), call, &play_effects::DiscardAnyCard);
}

void DiscardForm::cmdCancel_Click() {
    Duel().DiscardsLeft = 0;
    Unload();
}

bool DiscardFormHasChoice() {
    const DuelState& d = Duel();
    return play_effects::AnyPasses(play_effects::DiscardPickTable(), d.PendingEffect.ArmedCode,
                                   kPlayer, &d.PlayerHand[0], d.PlayerHandCount,
                                   &play_effects::DiscardAnyCard);
}

void ShowDiscardFormForCost() {
    if (Duel().PlayerHandCount <= 0) return;
    FormOf<DiscardForm>().ShowModal();
}

void CloseDiscardFormIfOpen() {
    DiscardForm& form = FormOf<DiscardForm>();
    if (static_cast<const platform::Form&>(form).Visible()) form.Hide();
}

}  // namespace vantor
