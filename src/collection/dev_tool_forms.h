#pragma once
// The developer tools the developer window opens besides its own buttons: the card code tester
// and the opponent deck maker.
#include <string>

#include "platform/array1.h"
#include "platform/form.h"

namespace vantor {

// Finds the first card whose code equals the typed text and shows its name and shop price.
class CodeForm : public platform::Form {
public:
    CodeForm();
    platform::TextBox Text1{this, "Text1"};
    platform::CommandButton FindButton{this, "FindButton"};
    platform::Label FoundNamePanel{this, "FoundNamePanel"};
    platform::Label FoundValuePanel{this, "FoundValuePanel"};
    platform::CommandButton DoneButton{this, "DoneButton"};

    void Design() override;
    void FindButton_Click();
    void FoundNamePanel_Click();
    void DoneButton_Click();
};

// The editor of computer-opponent deck files in CHAR_DAT: forty main-deck cards and up to
// twenty Fusion cards, added and removed by number. It applies none of the player's deck rules.
class frmDeckMake : public platform::Form {
public:
    frmDeckMake();
    platform::TextBox txtCharacterName{this, "txtCharacterName"};
    platform::CommandButton cmdSave{this, "cmdSave"};
    platform::CommandButton cmdLoad{this, "cmdLoad"};
    platform::TextBox txtDeckFileName{this, "txtDeckFileName"};
    platform::ListBox lstDeck{this, "lstDeck"};
    platform::CommandButton cmdAddCard{this, "cmdAddCard"};
    platform::CommandButton cmdRemoveCard{this, "cmdRemoveCard"};
    platform::Label lblDeckCount{this, "lblDeckCount"};
    platform::CommandButton cmdClose{this, "cmdClose"};
    platform::ListBox lstFusion{this, "lstFusion"};

    void Design() override;
    void Form_Load() override;
    void cmdAddCard_Click();
    void cmdRemoveCard_Click();
    void cmdLoad_Click();
    void cmdSave_Click();
    void cmdClose_Click();
    // Redraws both lists and the counts.
    void showDeck();
    // Moves one emptied slot of each list to the end of its used slots.
    void cleanThisDeck();

    // The deck being made: slots past each count hold 0.
    Array1<int, 40> MakerDeck{};
    int MakerDeckCount = 0;
    Array1<int, 20> MakerFusion{};
    int MakerFusionCount = 0;
    std::string MakerCharacterName;

private:
    void ResetDeck();
    // The deck file named in txtDeckFileName; "" when the name would lead outside CHAR_DAT,
    // which is said.
    std::string DeckFilePath();
};

}  // namespace vantor
