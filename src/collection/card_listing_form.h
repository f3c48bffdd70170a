#pragma once
// The developer card browser: pages through every card number with wrap-around, showing each
// card's picture, thumbnail and shop price.
#include "platform/form.h"

namespace vantor {

class CardListingForm : public platform::Form {
public:
    CardListingForm();
    platform::PictureBox PictureBox{this, "PictureBox"};
    platform::PictureBox ThumbPicture{this, "ThumbPicture"};
    platform::Label lblValue{this, "lblValue"};
    platform::CommandButton Command1{this, "Command1"};
    platform::CommandButton Command2{this, "Command2"};
    platform::CommandButton CloseButton{this, "CloseButton"};

    void Design() override;
    void Form_Load() override;
    void Command1_Click();  // "<<"
    void Command2_Click();  // ">>"
    void PictureBox_Click();
    void CloseButton_Click();
    void ShowListingCard(int card);
    int Position() const { return position_; }

private:
    // The card on show. Its own, not the duel's hand position, which a duel reads.
    int position_ = 1;
};

}  // namespace vantor
