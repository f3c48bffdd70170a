#pragma once
// The pick-list windows that the duel routines open.
#include "platform/form.h"

namespace vantor {

// The player's hand picker for discards ("Choose a card to discard").
class DiscardForm : public platform::Form {
public:
    DiscardForm();
    platform::Label CardNamePanel{this, "CardNamePanel"};
    platform::PictureBox PictureBox{this, "PictureBox"};
    platform::CommandButton Command3D1{this, "Command3D1"};  // "<<"
    platform::CommandButton Command3D2{this, "Command3D2"};  // ">>"
    platform::CommandButton Command3D3{this, "Command3D3"};  // "Choose"
    platform::CommandButton cmdCancel{this, "cmdCancel"};    // "Done", hidden
    int DiscardPosition = 1;
    void Design() override;
    void Form_Load() override;
    void Command3D1_Click();
    void Command3D2_Click();
    void Command3D3_Click();
    void cmdCancel_Click();

private:
    void ShowDiscardChoice();
};

// Shows DiscardForm modally once: the player discards one card for a cost.
void ShowDiscardFormForCost();
void CloseDiscardFormIfOpen();
// Takes the deck picker off the screen.
void HideDeckPicker();
// The Removed-pile picker under the pending code.
void ShowRemovedPicker();

}  // namespace vantor
