/*
 * Declares the duel board window with its controls, its event handlers and a few private helpers.
 * The controls are public members, so drawing code outside the class can write to them directly,
 * while the duel itself lives in the shared state and not in this class. The constructor connects
 * controls to handlers and Design gives them their places. Loading, activation and unloading then
 * frame one duel.
 */
#pragma once
// The duel board: the window in which one duel is played from the first draw to the end.
#include "board/windows/control_array.h"
#include "platform/form.h"
#include "state/held_card.h"

namespace vantor {

class BattleForm : public platform::Form {
public:
    // Only connects events and builds the menus. Every control is a member with its own
    // initializer, so all of them exist by the time the constructor body runs.
    BattleForm();

    // Zones, left to right, index 0-4 for zones 1-5; each picture sits in its own frame.
    ControlArray<platform::Frame, 5> OppMTFrame{this, "OppMTFrame"};
    ControlArray<platform::Frame, 5> OppMonFrame{this, "OppMonFrame"};
    ControlArray<platform::Frame, 5> YourMonFrame{this, "YourMonFrame"};
    ControlArray<platform::Frame, 5> YourMTFrame{this, "YourMTFrame"};
    ControlArray<platform::Image, 5> OppMTPic{this, "OppMTPic"};
    ControlArray<platform::Image, 5> OppMonPic{this, "OppMonPic"};
    ControlArray<platform::Image, 5> YourMonPic{this, "YourMonPic"};
    ControlArray<platform::Image, 5> YourMTPic{this, "YourMTPic"};
    // The value panels are not inside the frames; they lie between the two monster rows, one for
    // each zone.
    ControlArray<platform::Label, 5> OppMonStatPanel{this, "OppMonStatPanel"};
    ControlArray<platform::Label, 5> YourMonStatPanel{this, "YourMonStatPanel"};

    // Piles.
    platform::Frame OppCemeteryFrame{this, "OppCemeteryFrame"};
    platform::Frame OppRemovedFrame{this, "OppRemovedFrame"};
    platform::Frame OppDeckFrame{this, "OppDeckFrame"};
    platform::Frame OppFusionFrame{this, "OppFusionFrame"};
    platform::Frame YourDeckFrame{this, "YourDeckFrame"};
    platform::Frame YourFusionFrame{this, "YourFusionFrame"};
    platform::Frame YourCemeteryFrame{this, "YourCemeteryFrame"};
    platform::Frame YourRemovedFrame{this, "YourRemovedFrame"};
    platform::PictureBox picOppCemetery{this, "picOppCemetery"};
    platform::PictureBox picOppRemoved{this, "picOppRemoved"};
    platform::PictureBox picOppDeck{this, "picOppDeck"};
    platform::PictureBox picOppFusion{this, "picOppFusion"};
    platform::PictureBox picYourDeck{this, "picYourDeck"};
    platform::PictureBox picYourFusion{this, "picYourFusion"};
    platform::PictureBox picYourCemetery{this, "picYourCemetery"};
    platform::PictureBox picYourRemoved{this, "picYourRemoved"};

    // The field card.
    platform::Frame FieldCardFrame{this, "FieldCardFrame"};
    platform::Image FieldCardPic{this, "FieldCardPic"};

    // The hand list and the duel log.
    platform::TextBox Text1{this, "Text1"};
    // Form_Activate writes the message about the first draw here.
    platform::TextBox DialogueBox{this, "DialogueBox"};

    // Left column: Life Points and the developer commands.
    platform::Frame OppLPFrame{this, "OppLPFrame"};
    platform::Label OppLPPanel{this, "OppLPPanel"};
    platform::Frame YourLPFrame{this, "YourLPFrame"};
    // Also a hidden developer command: in developer mode a click wins the duel at once.
    platform::Label YourLPPanel{this, "YourLPPanel"};
    // The developer buttons, together with lblDebugCount, are visible only while DebugMode is
    // above 0; Form_Load decides this at each load.
    platform::CommandButton oppMonsterCmd{this, "oppMonsterCmd"};
    platform::CommandButton playerMonsterCmd{this, "playerMonsterCmd"};
    platform::CommandButton ListDeckButton{this, "ListDeckButton"};
    platform::CommandButton QuitGameButton{this, "QuitGameButton"};
    platform::CommandButton cmdQuickWin{this, "cmdQuickWin"};

    // Bottom row.
    platform::Label lblDebugCount{this, "lblDebugCount"};
    platform::CommandButton Command3{this, "Command3"};
    platform::CommandButton cmdCancel{this, "cmdCancel"};

    // Right column: the shown hand card and the duel commands.
    platform::Label CardNamePanel{this, "CardNamePanel"};
    platform::Frame HandFrame{this, "HandFrame"};
    // The member bears the same name as its type, so inside this class the plain name means the
    // control and the type has to be written platform::PictureBox.
    platform::PictureBox PictureBox{this, "PictureBox"};
    platform::CommandButton LeftCardButton{this, "LeftCardButton"};
    platform::CommandButton RightCardButton{this, "RightCardButton"};
    platform::CommandButton PlayButton{this, "PlayButton"};
    platform::CommandButton PlayButton2{this, "PlayButton2"};
    platform::Frame PhaseFrame{this, "PhaseFrame"};
    platform::Label CurrentPhasePanel{this, "CurrentPhasePanel"};
    platform::CommandButton DoneButton{this, "DoneButton"};

    // The white lines between the zones and the piles.
    platform::Label Line1{this, "Line1"};
    platform::Label Line2{this, "Line2"};

    // Pop-up menus.
    platform::Menu mnuPlayerMon{this, "mnuPlayerMon"};
    // Only the menu for the player's monsters has a command besides Display.
    platform::Menu mnuPlayerChangeMode{this, "mnuPlayerChangeMode"};
    platform::Menu mnuPlayerDisplay{this, "mnuPlayerDisplay"};
    platform::Menu mnuOppMon{this, "mnuOppMon"};
    platform::Menu mnuOppDisplay{this, "mnuOppDisplay"};
    platform::Menu mnuPlayerMT{this, "mnuPlayerMT"};
    platform::Menu mnuPlayerMTDisplay{this, "mnuPlayerMTDisplay"};
    platform::Menu mnuOppMT{this, "mnuOppMT"};
    platform::Menu mnuOppMTDisplay{this, "mnuOppMTDisplay"};

    // Design sets places and captions, Form_Load adapts them to the settings, Form_Activate starts
    // the duel on the first activation only, and Form_Unload empties the duel state.
    void Design() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

    // Handlers.
    void PlayButton_Click();
    void PlayButton2_Click();
    void DoneButton_Click();
    void LeftCardButton_Click();
    void RightCardButton_Click();
    void Command3_Click();
    void cmdCancel_Click();
    void ListDeckButton_Click();
    void QuitGameButton_Click();
    void cmdQuickWin_Click();
    void oppMonsterCmd_Click();
    void playerMonsterCmd_Click();
    void YourLPPanel_Click();
    // The index of the zone handlers is the control's, 0 to 4; each adds 1 to get the zone.
    // Callers must not pass a zone number.
    void YourMonPic_MouseDown(int index, int button);
    void OppMonPic_MouseDown(int index, int button);
    void YourMTPic_MouseDown(int index, int button);
    void OppMTPic_MouseDown(int index, int button);
    void YourMonStatPanel_MouseDown(int index, int button);
    void FieldCardPic_MouseDown(int button);
    void PictureBox_MouseDown(int button);
    void picYourDeck_Click();
    void picYourCemetery_MouseDown(int button);
    void picOppCemetery_MouseDown(int button);
    void picYourRemoved_MouseDown(int button);
    void picOppRemoved_MouseDown(int button);
    void picYourFusion_MouseDown(int button);
    // The menu commands take no argument and rely on MenuSlot and MenuSide, so they are valid only
    // after a right press has set both.
    void mnuPlayerChangeMode_Click();
    void mnuPlayerDisplay_Click();
    void mnuOppDisplay_Click();
    void mnuPlayerMTDisplay_Click();
    void mnuOppMTDisplay_Click();

private:
    // The side is kPlayer or kOpponent; an answer outside the card numbers places nothing.
    void PlaceDeveloperMonster(int side);
    // Must be called while the play is still under way, before DropPlay.
    void CompletePlayedCard();
    // Takes a held card and not a position, because the hand may change between the click and the
    // end of the effect.
    void SpendActivatedHandCard(const HeldCard& activated);
    // With removed false the side's Cemetery is meant, with true its removed cards.
    void PileViewerClick(int button, int side, bool removed);
};

}  // namespace vantor
