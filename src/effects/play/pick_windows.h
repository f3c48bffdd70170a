#pragma once
// The pick-list windows: the small windows through which an effect chooses a card from a pile
// or one option from a list, and through which the player looks through a pile. An effect arms
// its code, sets the cells the window reads and shows it modally; the window's confirm button
// tests the card on show against the code and carries the effect out or hands the choice back.
// With no code pending, the Cemetery, Fusion Deck and Removed pile windows are plain viewers.
//
// A window without a close box offers a way out (Done or Close) when no card of its pile can
// pass the pending code's confirm; each has a test its openers can ask beforehand.
#include "platform/form.h"
#include "state/duel_state.h"
#include "state/sides.h"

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

// Whether a hand card can pass the discard window's confirm under the pending code.
bool DiscardFormHasChoice();
// Shows DiscardForm modally once: the player discards one card for a cost.
void ShowDiscardFormForCost();
void CloseDiscardFormIfOpen();
// Takes the deck picker off the screen.
void HideDeckPicker();
// The Removed-pile picker under the pending code, in place of a viewer left open.
void ShowRemovedPicker();
// The side's Cemetery or Removed pile opened to look at, modeless. Such a window never picks
// for a code, whether armed before it opened or while it stays open, and a window picking for
// an effect is not taken over to look at another pile.
void ShowCemeteryViewer(int side);
void ShowRemovedViewer(int side);

// The Cemetery effect a viewer runs for the card on show (1146): removals still to make from the
// player's Cemetery, then the card to the hand.
struct CemeteryEffect {
    int CemeteryEffectActive = 0;  // -1 while collecting
    int CemeteryEffectRemaining = 0;
    int CemeteryEffectCard = 0;
    int CemeteryEffectCardId = 0;  // the copy on show when it started: another copy is not it
    int CemeteryEffectSubType = 0;
    HeldCard EffectCardHeld() const {
        return {kPlayer, PileKind::Cemetery, CemeteryEffectCard, 0, CemeteryEffectCardId};
    }
};

// A Cemetery ("Your Cemetery" / "Your Opponent's Cemetery", by PickerSide): viewer, revive
// picker (kPickerRevive), picker for a pending code, and marks for the multi-pick codes.
class ShowDiscardForm : public platform::Form, public CemeteryEffect {
public:
    ShowDiscardForm();
    platform::Label NamePanel{this, "NamePanel"};
    platform::PictureBox DiscardPicBox{this, "DiscardPicBox"};
    platform::ListBox DiscardListBox{this, "DiscardListBox"};
    platform::Label lblCount{this, "lblCount"};
    platform::Label DiscCount{this, "DiscCount"};  // the pile count
    platform::Label lblShown{this, "lblShown"};
    platform::Label CurrentViewPanel{this, "CurrentViewPanel"};  // the position
    platform::CommandButton Command3D2{this, "Command3D2"};      // "<<"
    platform::CommandButton Command3D3{this, "Command3D3"};      // ">>"
    platform::CommandButton CloseButton{this, "CloseButton"};    // "Close" / "Choose"
    platform::CommandButton cmdWayOut{this, "cmdWayOut"};        // "Close" when no card can pass
    void Design() override;
    void Form_Load() override;
    void Command3D2_Click();
    void Command3D3_Click();
    void DiscardListBox_Click();
    void DiscardPicBox_MouseDown(int button);
    void CloseButton_Click();
    void cmdWayOut_Click();
    // Fills the list, the counts and the card on show again (after a removal).
    void FillCemeteryList();
    // The viewer's button: the Cemetery effect of the card on show, or close.
    void UseCemeteryEffect();
    bool IsMonsterCardOnShow() const;

    // Opened to look at a pile: by ShowCemeteryViewer, or with no code armed and no revive asked.
    bool Viewing = false;
    bool OpenToView = false;  // the next load is a viewer's
    int Side = kPlayer;       // the pile it loaded on (PickerSide then)
    int Position = 1;         // the card on show; PickerPosition as its button acts
    int LightMarker = 0;
    int DarkMarker = 0;
    // Whether the effect collecting can still complete: its card in the Cemetery and enough
    // monsters of its Sub-Type left to remove.
    bool EffectCanComplete() const;
    void Form_Lent() override;
    void Form_Returned() override;

private:
    CemeteryEffect lent_;  // the effect of a showing lent to a pick
    void ShowCemeteryCard();
    void EnableReviveChoice();
    void Revive();
    void StartEffect1146();
    void UseEffect1545();
};

// Whether a card of the PickerSide Cemetery can pass the Cemetery window's button under the
// pending code (in revive mode: be revived).
bool CemeteryFormHasChoice();
// Shows the Cemetery window modally as the picker of the armed code (or the revive picker) on
// PickerSide's pile, in place of a viewer left open.
void ShowCemeteryPicker();
// The 1146 removals of the open Cemetery window, for its pick arm.
void TakeCemeteryEffectCard(int card, int position);
// Whether the marks of the pending code can still be completed (a mark left to make can be).
bool CemeteryMarkPossible();

// The player's deck, face up, one card at a time ("Your Deck").
class ShowDeckForm : public platform::Form {
public:
    ShowDeckForm();
    platform::Label NamePanel{this, "NamePanel"};
    platform::PictureBox DiscardPicBox{this, "DiscardPicBox"};
    platform::CommandButton Command3D2{this, "Command3D2"};    // "<<"
    platform::CommandButton Command3D3{this, "Command3D3"};    // ">>"
    platform::CommandButton CloseButton{this, "CloseButton"};  // "Choose"
    platform::CommandButton Command3D1{this, "Command3D1"};    // "Close": only as a way out
    void Design() override;
    void Form_Load() override;
    void Command3D2_Click();
    void Command3D3_Click();
    void DiscardPicBox_Click();
    void CloseButton_Click();
    void Command3D1_Click();
    void DeckFormChoose();

private:
    void ShowChosenCard();
};

bool DeckFormHasChoice();
// Shows ShowDeckForm modally.
void ShowDeckFormModal();

// The player's hand for effects that take a card other than by discarding it ("Your Hand").
class frmHand : public platform::Form {
public:
    frmHand();
    platform::Label lblCardName{this, "lblCardName"};
    platform::PictureBox picHand{this, "picHand"};
    platform::Label lblCardCount{this, "lblCardCount"};
    platform::CommandButton cmdLeft{this, "cmdLeft"};      // "<<"
    platform::CommandButton cmdRight{this, "cmdRight"};    // ">>"
    platform::CommandButton cmdChoose{this, "cmdChoose"};  // "Choose"
    platform::CommandButton cmdCancel{this, "cmdCancel"};  // "Done", hidden
    int HandPosition = 1;
    void Design() override;
    void Form_Load() override;
    void cycleHand(int direction);
    void showHandCard();
    void cmdChoose_Click();
};

// The opponent's hand, face up ("Opponent's Hand").
class OppHandForm : public platform::Form {
public:
    OppHandForm();
    platform::Label CardNamePanel{this, "CardNamePanel"};
    platform::PictureBox PictureBox{this, "PictureBox"};
    platform::CommandButton Command3D1{this, "Command3D1"};  // "<<"
    platform::CommandButton Command3D2{this, "Command3D2"};  // ">>"
    platform::CommandButton Command3D3{this, "Command3D3"};  // "Choose"
    platform::CommandButton cmdWayOut{this, "cmdWayOut"};    // "Close" when no card can pass
    int DiscardPosition = 1;
    void Design() override;
    void Form_Load() override;
    void Command3D1_Click();
    void Command3D2_Click();
    void Command3D3_Click();

private:
    void ShowOppCard();
};

bool OppHandFormHasChoice();

// The player's Fusion Deck ("Your Fusion Deck"): picker, and with no code pending a viewer that
// offers the contact fusions.
class frmFusionDeck : public platform::Form {
public:
    frmFusionDeck();
    platform::Label lblCardName{this, "lblCardName"};
    platform::PictureBox picFusionCard{this, "picFusionCard"};
    platform::Label lblCardCount{this, "lblCardCount"};
    platform::CommandButton cmdLeft{this, "cmdLeft"};      // "<<"
    platform::CommandButton cmdRight{this, "cmdRight"};    // ">>"
    platform::CommandButton cmdClose{this, "cmdClose"};    // "Choose" / "Close"
    platform::CommandButton cmdWayOut{this, "cmdWayOut"};  // "Close" when no card can pass
    int FusionPosition = 1;
    // Loaded with no code armed: a code armed while it stays open is not its to pick for.
    bool Viewing = false;
    void Design() override;
    void Form_Load() override;
    void cycleFusion(int step);
    void picFusionCard_MouseDown();
    void cmdClose_Click();
    // The viewer's button on a contact-fusion monster: the question, then the materials armed.
    void ContactFusion(int card);

private:
    void ShowFusionCard();
};

bool FusionDeckFormHasChoice();

// A Removed pile ("Your Removed From Game Pile" / "Your Opponent's ...", by PickerSide).
class frmRemoved : public platform::Form {
public:
    frmRemoved();
    platform::Label NamePanel{this, "NamePanel"};
    platform::PictureBox DiscardPicBox{this, "DiscardPicBox"};
    platform::ListBox lstRemoved{this, "lstRemoved"};
    platform::Label lblCount{this, "lblCount"};
    platform::Label DiscCount{this, "DiscCount"};
    platform::Label lblShown{this, "lblShown"};
    platform::Label CurrentViewPanel{this, "CurrentViewPanel"};
    platform::CommandButton cmdLeft{this, "cmdLeft"};          // "<<"
    platform::CommandButton cmdRight{this, "cmdRight"};        // ">>"
    platform::CommandButton CloseButton{this, "CloseButton"};  // "Close"
    void Design() override;
    void Form_Load() override;
    void cycleRemoved(int step);
    void lstRemoved_Click();
    void CloseButton_Click();
    // Opened by ShowRemovedViewer: Close only closes.
    bool Viewing = false;
    bool OpenToView = false;  // the next load is a viewer's
    int Side = kPlayer;       // the pile shown, fixed when the window loads
    int Position = 1;         // the card on show, the window's own; PickerPosition as it picks

private:
    void ShowRemovedCard();
};

// One of the options of the pending code ("Select").
class frmSelect : public platform::Form {
public:
    frmSelect();
    platform::ListBox lstSelect{this, "lstSelect"};
    platform::CommandButton cmdChoose{this, "cmdChoose"};
    void Design() override;
    void Form_Load() override;
    void cmdChoose_Click();
};

// A Main-Type (PickResult1 1) or Sub-Type (2) name ("Choose A Type").
class frmChooseType : public platform::Form {
public:
    frmChooseType();
    platform::ListBox lstType{this, "lstType"};
    platform::CommandButton cmdChoose{this, "cmdChoose"};
    void Design() override;
    void Form_Load() override;
    void cmdChoose_Click();
    // False when the window was closed without a choice (PickResult1 still names the list).
    bool Chosen() const { return chosen_; }

private:
    bool chosen_ = false;
};

}  // namespace vantor
