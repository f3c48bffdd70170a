#pragma once
// The card window: a card's name, picture, kind, types, values and rules text with its notes,
// read from the card table or, for a card on the board, from its zone.
#include <string>

#include "platform/form.h"

namespace vantor {

// What a showing of the card window reads besides its card: the card table's record (side 0,
// slot 0), the live record of a side's zone (side 1 or 2, slot 1-5 a Monster zone, 6-10 a
// Magic/Trap zone), or the record read with the live Field card's effect (slot -1).
struct CardView {
    int side = 0;
    int slot = 0;
};

// Shows the card window on `card` (-1 a face-down card) as `view` asks, modeless or modal. The
// showing sets everything its load reads; a window standing open modeless keeps what it shows.
void ShowCardWindow(int card, CardView view = {},
                    platform::ShowMode mode = platform::ShowMode::Modeless);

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
    friend void ShowCardWindow(int card, CardView view, platform::ShowMode mode);
    CardView asked_;      // what the next load shows; read once
    std::string prefix_;  // a text put before the rules text, its buffer kept
};

}  // namespace vantor
