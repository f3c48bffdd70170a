#pragma once
// The pick-list windows that the duel routines open.
#include "platform/form.h"

namespace vantor {

// "Choose a card to discard": steps through the player's hand; each showing discards one card.
class DiscardForm : public platform::Form {
public:
    DiscardForm() : Form("DiscardForm") {}
    platform::Image imgCard{this, "imgCard"};
    platform::Label lblName{this, "lblName"};
    platform::CommandButton cmdPrev{this, "cmdPrev"};
    platform::CommandButton cmdNext{this, "cmdNext"};
    platform::CommandButton cmdChoose{this, "cmdChoose"};
    platform::CommandButton cmdDone{this, "cmdDone"};
    int Position = 1;
    void Design() override;
    void Form_Activate() override;
    void ShowPosition();
};

// Shows DiscardForm modally once: the player discards one card for a cost.
void ShowDiscardFormForCost();
void CloseDiscardFormIfOpen();
// Takes the deck picker off the screen.
void HideDeckPicker();
// The Removed-pile picker under the pending code.
void ShowRemovedPicker();

}  // namespace vantor
