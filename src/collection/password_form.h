#pragma once
// The password shop: a card is bought by the code printed on it, each copy dearer than the
// last; a few special codes unlock hidden opponents instead.
#include "platform/form.h"

namespace vantor {

class PasswordForm : public platform::Form {
public:
    PasswordForm();
    platform::PictureBox PasswordPic{this, "PasswordPic"};
    platform::TextBox DialogueBox{this, "DialogueBox"};
    platform::TextBox CodeBox{this, "CodeBox"};
    platform::CommandButton SearchButton{this, "SearchButton"};
    platform::CommandButton CloseButton{this, "CloseButton"};

    void Design() override;
    void Form_Load() override;
    // "Search", or "Yes" while a card is offered.
    void SearchButton_Click();
    // "Leave", or "No" while a card is offered.
    void CloseButton_Click();
    // A hundred different cards bought here unlock a hidden opponent.
    void passwordTotal();

    int QuestionState() const { return question_; }
    int OfferedCard() const { return offered_; }
    int QuotedPrice() const { return price_; }

private:
    void Search();
    void Purchase();
    void EndQuestion(const std::string& text);
    int question_ = 0;
    int offered_ = 0;
    int price_ = 0;
};

}  // namespace vantor
