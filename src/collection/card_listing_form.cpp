/*
 * Shows one card at a time and steps through the numbers 1 to kCardCount in a ring. The two arrow
 * buttons change position_ and pass it to ShowListingCard, which fills the price label and both
 * pictures. A click on the large picture opens the card viewer on the same position_, so that
 * field must change before anything is drawn.
 */
#include "collection/card_listing_form.h"

#include <string>

#include "board/screen/duel_screen.h"
#include "effects/texts/card_value.h"
#include "state/game.h"

namespace vantor {

using platform::Tw;

CardListingForm::CardListingForm() : Form("CardListingForm") {
    PictureBox.OnClick = [this] { PictureBox_Click(); };
    Command1.OnClick = [this] { Command1_Click(); };
    Command2.OnClick = [this] { Command2_Click(); };
    CloseButton.OnClick = [this] { CloseButton_Click(); };
}

void CardListingForm::Design() {
    Caption = "Card Listing";
    Width = Tw(4845);
    Height = Tw(5820);
    BackColor = platform::kBlack;
    ControlBox = false;
    const struct {
        platform::Control& control;
        int left, top, width, height;
    } places[] = {
        {PictureBox, 480, 600, 2415, 3495}, {ThumbPicture, 3480, 1920, 615, 855},
        {lblValue, 3240, 3360, 1215, 255},  {Command1, 1200, 4440, 975, 495},
        {Command2, 2640, 4440, 975, 495},   {CloseButton, 1800, 5160, 1215, 495},
    };
    for (const auto& p : places) {
        p.control.Move(Tw(p.left), Tw(p.top), Tw(p.width), Tw(p.height));
        p.control.SetFont(8, true);
    }
    PictureBox.BackColor = platform::kWhite;
    PictureBox.Stretch = true;
    ThumbPicture.BackColor = platform::kWhite;
    ThumbPicture.Stretch = true;
    lblValue.Alignment = platform::Align::Center;
    Command1.Caption = "<<";
    Command2.Caption = ">>";
    CloseButton.Caption = "Close";
}

// Each load starts again at card 1, wherever the browsing stopped before.
void CardListingForm::Form_Load() {
    position_ = 1;
    ShowListingCard(position_);
}

void CardListingForm::Command1_Click() {
    // At card 1 this goes to kCardCount, so position_ never becomes 0, which is no card of the
    // list.
    position_ = position_ <= 1 ? kCardCount : position_ - 1;
    ShowListingCard(position_);
}

void CardListingForm::Command2_Click() {
    position_ = position_ >= kCardCount ? 1 : position_ + 1;
    ShowListingCard(position_);
}

void CardListingForm::ShowListingCard(int card) {
    lblValue.Caption = std::to_string(CalculateCardCost(card, 0));
    LoadCardPicture(PictureBox, card);
    LoadCardPicture(ThumbPicture, card, true);
}

void CardListingForm::PictureBox_Click() {
    // The viewer shows the card as the table holds it, whatever a past duel left it reading.
    Duel().MenuSide = 0;
    // A viewer still open from the last click reads its card again.
    ShowCard(0);
    // The call with 0 must come first, since asking only for the card already on view would not
    // make an open viewer read it again.
    ShowCard(position_);
}

void CardListingForm::CloseButton_Click() {
    Unload();
}

}  // namespace vantor
