#pragma once
// The pile viewers the duel board opens. Simple forms until the pick-list windows are built
// (pick_lists_min.cpp): each lists the pile's cards by name and closes with its button.
#include "platform/form.h"

namespace vantor {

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
