#pragma once
// The credits, shown once the game is finished; only its own button closes it.
#include "platform/form.h"

namespace vantor {

class CreditsForm : public platform::Form {
public:
    CreditsForm();
    platform::TextBox txtCredits{this, "txtCredits"};
    platform::CommandButton CloseButton{this, "CloseButton"};

    void Design() override;
    void Form_Load() override;
    void CreditsList();
    void CloseButton_Click();
};

}  // namespace vantor
