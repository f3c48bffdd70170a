#pragma once
// The pick-list windows that the duel routines open, and the pile viewers of the duel board.
// Those not built yet are in least_forms.cpp.
#include "platform/form.h"

namespace vantor {

// The player's hand picker for discards ("Choose a card to discard").
class DiscardForm : public platform::Form {
public:
    DiscardForm();
    platform::Label CardNamePanel{this, "CardNamePanel"};
    platform::PictureBox PictureBox{this, "PictureBox"};
    platform::Label lblCard{this, "lblCard"};
    platform::Label CardToDiscardPanel{this, "CardToDiscardPanel"};  // the position
    platform::Label lblOf{this, "lblOf"};
    platform::Label YourHandCountPanel{this, "YourHandCountPanel"};  // the hand at load
    platform::Label lblToDiscard{this, "lblToDiscard"};
    platform::Label AmountTD{this, "AmountTD"};              // DiscardsLeft at load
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

// The pile viewers: each lists its pile's cards by name and closes with its button.
class PileViewerForm : public platform::Form {
public:
    using Form::Form;
    platform::ListBox lstCards{this, "lstCards"};
    platform::CommandButton CloseButton{this, "CloseButton"};
    void Design() override;
    void Form_Load() override;

protected:
    virtual const char* ViewerCaption() const = 0;
    // The pile shown: its cards at 1..count.
    virtual void Pile(const int*& cards, int& count) const = 0;
};

// The Cemetery of the side in PickerSide.
class ShowDiscardForm : public PileViewerForm {
public:
    ShowDiscardForm() : PileViewerForm("ShowDiscardForm") {}

protected:
    const char* ViewerCaption() const override;
    void Pile(const int*& cards, int& count) const override;
};

// The Removed pile of the side in PickerSide.
class frmRemoved : public PileViewerForm {
public:
    frmRemoved() : PileViewerForm("frmRemoved") {}

protected:
    const char* ViewerCaption() const override;
    void Pile(const int*& cards, int& count) const override;
};

// The player's Fusion Deck.
class frmFusionDeck : public PileViewerForm {
public:
    frmFusionDeck() : PileViewerForm("frmFusionDeck") {}

protected:
    const char* ViewerCaption() const override;
    void Pile(const int*& cards, int& count) const override;
};

}  // namespace vantor
