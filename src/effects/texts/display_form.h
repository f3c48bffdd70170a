#pragma once
// The card window: a card's name, picture, kind, types, values and rules text with its notes,
// read from the card table or, for a card on the board, from its zone.
#include <string>

#include "platform/form.h"

namespace vantor {

class DisplayForm : public platform::Form {
public:
    DisplayForm();
    platform::Label DisplayNamePanel{this, "DisplayNamePanel"};
    platform::Label DisplayCardTypePanel{this, "DisplayCardTypePanel"};
    platform::Label DisplayMonsterTypesPanel{this, "DisplayMonsterTypesPanel"};
    platform::Label DisplayLevelPanel{this, "DisplayLevelPanel"};
    platform::Label DisplayAttackPanel{this, "DisplayAttackPanel"};
    platform::Label DisplayDefensePanel{this, "DisplayDefensePanel"};
    platform::PictureBox PictureBox{this, "PictureBox"};
    platform::TextBox DisplayEffectText{this, "DisplayEffectText"};
    platform::Label lblOrigin{this, "lblOrigin"};
    platform::CommandButton CloseButton{this, "CloseButton"};

    void Design() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void CloseButton_Click();

private:
    std::string prefix_;  // a text put before the rules text, its buffer kept
};

}  // namespace vantor
