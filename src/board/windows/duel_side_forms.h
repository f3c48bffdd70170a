/*
 * Declares the windows as forms that hold their controls as members. The Form base is constructed
 * before those members, so `this` can be handed to them as owner. Constructors then connect the
 * clicks, while Design and the load or activate overrides prepare what is seen. Handlers pass
 * results on through the shared game state rather than from window to window.
 */
#pragma once
// The small windows around a duel: deck choice, rock-paper-scissors, duel statistics, and the
// developer result and deck-list windows.
#include "board/windows/control_array.h"
#include "platform/form.h"

namespace vantor {

// Common look of these windows: fixed size, no close box, black, bold 8-point text.
class DuelSideForm : public platform::Form {
public:
    using Form::Form;

protected:
    void SideLook(const char* caption, int width, int height);
    // Sets the font as well as the colours, so a label meant to be larger needs its size passed
    // here.
    static void WhiteLabel(platform::Label& label, int size = 8);
};

class SelectDeckForm : public DuelSideForm {
public:
    SelectDeckForm();
    // The loops in the .cpp file run to 3 as well; change them together, since an index past the
    // end throws std::out_of_range.
    ControlArray<platform::CommandButton, 3> cmdDeck{this, "cmdDeck"};
    void Design() override;
    void Form_Activate() override;
    void cmdDeck_Click(int index);
};

// Ties are replayed in the same window; OK becomes available once someone has won.
class RPSForm : public DuelSideForm {
public:
    RPSForm();
    platform::Label lblTitle{this, "lblTitle"};
    platform::CommandButton RockButton{this, "RockButton"};
    platform::CommandButton PaperButton{this, "PaperButton"};
    platform::CommandButton ScissorsButton{this, "ScissorsButton"};
    platform::Label ResultPanel{this, "ResultPanel"};
    platform::CommandButton CloseButton{this, "CloseButton"};
    void Design() override;
    void Form_Load() override;
    void RockButton_Click();
    void PaperButton_Click();
    void ScissorsButton_Click();
    void CloseButton_Click();
    // Plays the opponent's throw against the player's and shows who moves first.
    void CalculateRPS(int playerThrow);
};

class DuelStatsForm : public DuelSideForm {
public:
    DuelStatsForm();
    platform::Label lblYourStats{this, "lblYourStats"};
    platform::Label lblOppStats{this, "lblOppStats"};
    // Frames 0 to 3 are the player's column and 4 to 7 the opponent's.
    ControlArray<platform::Frame, 8> StatFrame{this, "StatFrame"};
    platform::Label StatYourHandCountPanel{this, "StatYourHandCountPanel"};
    platform::Label StatYourDeckCountPanel{this, "StatYourDeckCountPanel"};
    platform::Label StatYourDiscardCountPanel{this, "StatYourDiscardCountPanel"};
    platform::Label StatYourTurnCountPanel{this, "StatYourTurnCountPanel"};
    platform::Label StatOppHandCountPanel{this, "StatOppHandCountPanel"};
    platform::Label StatOppDeckCountPanel{this, "StatOppDeckCountPanel"};
    platform::Label StatOppDiscardCountPanel{this, "StatOppDiscardCountPanel"};
    platform::Label StatOppTurnCountPanel{this, "StatOppTurnCountPanel"};
    platform::Label lblNote{this, "lblNote"};
    platform::CommandButton Command3D1{this, "Command3D1"};
    void Design() override;
    void Form_Load() override;
    void StatYourDiscardCountPanel_Click();
    void StatOppDiscardCountPanel_Click();
    void StatOppHandCountPanel_Click();
    void Command3D1_Click();
};

// The developer result windows; their End button ends the program.
class WinForm : public DuelSideForm {
public:
    WinForm();
    platform::Label lblResult{this, "lblResult"};
    platform::CommandButton cmdEnd{this, "cmdEnd"};
    void Design() override;
};

// Shown from the five-piece window in debug mode when the duel's result is anything but kDuelWon.
class LoseForm : public DuelSideForm {
public:
    LoseForm();
    platform::Label lblResult{this, "lblResult"};
    platform::CommandButton cmdEnd{this, "cmdEnd"};
    void Design() override;
};

// Lists the cards left in both decks by position, the player's on the left, as they stood when the
// window loaded.
class DeckListForm : public DuelSideForm {
public:
    DeckListForm();
    platform::ListBox DeckListBox{this, "DeckListBox"};
    platform::ListBox OppListBox{this, "OppListBox"};
    platform::CommandButton Command1{this, "Command1"};
    void Design() override;
    void Form_Load() override;
};

}  // namespace vantor
