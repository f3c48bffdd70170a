/*
 * Lays out and drives the small windows around a duel. Constructors tie clicks to handlers, Design
 * sets captions, positions and colours, and Form_Load or Form_Activate fills in what depends on
 * the game's state. Control runs from the deck choice, which copies a saved deck into the duel's
 * state, to rock-paper-scissors, which stores the first mover, and on to the battle window. The
 * statistics and deck-list windows show the duel's counts and cards as text.
 */
#include "board/windows/duel_side_forms.h"

#include <string>

#include "board/screen/announce.h"
#include "board/windows/battle_form.h"
#include "board/zones.h"
#include "effects/play/pick_windows.h"
#include "platform/ui.h"
#include "state/game.h"

namespace vantor {

using platform::kBlack;
using platform::kWhite;

void DuelSideForm::SideLook(const char* caption, int width, int height) {
    Caption = caption;
    Width = width;
    Height = height;
    BackColor = kBlack;
    // With no close box the player leaves through the window's own buttons, so a disabled OK
    // button really holds them there.
    ControlBox = false;
    // Overwrites the font of the controls, so Design calls SideLook first; called after
    // WhiteLabel, it would turn a 12-point title back to 8.
    for (platform::Control* c : Controls()) c->SetFont(8, true);
}

void DuelSideForm::WhiteLabel(platform::Label& label, int size) {
    label.BackColor = kBlack;
    label.ForeColor = kWhite;
    label.Alignment = platform::Align::Center;
    label.SetFont(size, true);
}

// --- Deck choice -----------------------------------------------------------------------

SelectDeckForm::SelectDeckForm() : DuelSideForm("SelectDeckForm") {
    // The index is captured by value: each button keeps its own 0 to 2 after the loop variable is
    // gone.
    for (int i = 0; i < 3; ++i) cmdDeck[i].OnClick = [this, i] { cmdDeck_Click(i); };
}

void SelectDeckForm::Design() {
    SideLook("Which Deck Would You Like To Use?", 293, 160);
    for (int i = 0; i < 3; ++i) {
        cmdDeck[i].Caption = "Deck " + std::to_string(i + 1);
        // Steps of 90 leave 9 between buttons 81 wide. The last starts at 16 + 2 * 90 = 196 and
        // ends at 277, a margin of 16 in the width of 293.
        cmdDeck[i].Move(16 + i * 90, 56, 81, 41);
    }
}

void SelectDeckForm::Form_Activate() {
    // Buttons count from 0 and deck slots from 1, so button 0 looks at slot 1. Any flag other than
    // 1 leaves the button disabled.
    for (int i = 0; i < 3; ++i) cmdDeck[i].Enabled = game().profile.DeckSlotUsed[i + 1] == 1;
}

// Copies all 40 main and 20 fusion entries, zeros included, so nothing of an earlier choice
// remains. StartDuel keeps these two lists when it resets the duel, and LoadDuelDecks copies them
// into the piles that are played from.
void SelectDeckForm::cmdDeck_Click(int index) {
    auto& g = game();
    const int n = index + 1;
    for (int p = 1; p <= 40; ++p) g.duel.PlayerDuelDeck[p] = g.profile.SavedDecks(n, p);
    for (int p = 1; p <= 20; ++p) g.duel.PlayerDuelFusionDeck[p] = g.profile.SavedFusionDecks(n, p);
    FormOf<RPSForm>().Show();
    Unload();
}

// --- Rock-paper-scissors ---------------------------------------------------------------

RPSForm::RPSForm() : DuelSideForm("RPSForm") {
    RockButton.OnClick = [this] { RockButton_Click(); };
    PaperButton.OnClick = [this] { PaperButton_Click(); };
    ScissorsButton.OnClick = [this] { ScissorsButton_Click(); };
    CloseButton.OnClick = [this] { CloseButton_Click(); };
}

void RPSForm::Design() {
    SideLook("See Who Goes First", 339, 294);
    lblTitle.Caption = "Rock-Paper-Scissors";
    lblTitle.Move(40, 16, 259, 33);
    WhiteLabel(lblTitle, 12);
    lblTitle.Border = true;
    RockButton.Caption = "Rock";
    RockButton.Move(24, 72, 89, 33);
    PaperButton.Caption = "Paper";
    PaperButton.Move(125, 72, 89, 33);
    ScissorsButton.Caption = "Scissors";
    ScissorsButton.Move(226, 72, 89, 33);
    ResultPanel.Move(16, 128, 307, 65);
    WhiteLabel(ResultPanel, 12);
    CloseButton.Caption = "&OK";
    CloseButton.Move(125, 216, 89, 33);
}

void RPSForm::Form_Load() {
    game().screen.RpsChoice = 0;
    // OK stays disabled until a round has a winner; a tie does not enable it, so FirstMover is set
    // before the window can be left this way.
    CloseButton.Enabled = false;
}

// Throws are numbered 1 rock, 2 paper, 3 scissors. The win test in CalculateRPS depends on this
// order and kThrow is indexed by it, so the three handlers must agree with both.
void RPSForm::RockButton_Click() {
    game().screen.RpsChoice = 1;
    CalculateRPS(1);
}

void RPSForm::PaperButton_Click() {
    game().screen.RpsChoice = 2;
    CalculateRPS(2);
}

void RPSForm::ScissorsButton_Click() {
    game().screen.RpsChoice = 3;
    CalculateRPS(3);
}

void RPSForm::CalculateRPS(int playerThrow) {
    auto& g = game();
    g.rng.Randomize();
    // The throw buttons come back only on a tie, so a decided round cannot be played again.
    RockButton.Enabled = false;
    PaperButton.Enabled = false;
    ScissorsButton.Enabled = false;
    // For Rnd from 0 up to but not including 1 this gives 1 to 3: 0.5 * 3 = 1.5 is cut to 1, and
    // adding 1 makes 2, paper.
    const int opp = static_cast<int>(g.rng.Rnd() * 3) + 1;
    // Entry 0 is a filler that lets the throw number serve as the index.
    static const char* const kThrow[4] = {"", "Rock. ", "Paper. ", "Scissors. "};
    std::string text = std::string("Your opponent plays ") + kThrow[opp] + "\r\n";
    // Each throw beats the one before it in the cycle Rock, Paper, Scissors.
    const int diff = (playerThrow - opp + 3) % 3;
    // Adding 3 keeps the remainder from going negative. Rock against scissors is (1 - 3 + 3) % 3 =
    // 1, a win; rock against paper is (1 - 2 + 3) % 3 = 2, a loss; equal throws give 0.
    if (diff == 0) {
        text += "A tie.  Play again.";
        RockButton.Enabled = true;
        PaperButton.Enabled = true;
        ScissorsButton.Enabled = true;
    } else if (diff == 1) {
        text += "You win.";
        g.screen.FirstMover = kPlayer;
        CloseButton.Enabled = true;
    } else {
        text += "Your opponent wins.";
        g.screen.FirstMover = kOpponent;
        CloseButton.Enabled = true;
    }
    ResultPanel.Caption = text;
}

void RPSForm::CloseButton_Click() {
    auto& g = game();
    Unload();
    // StartDuel carries DuelStarted over its reset of the duel cells, so the mark has to be
    // cleared by hand here.
    g.duel.DuelStarted = 0;
    // In debug mode the decks are shuffled and the hands dealt before the battle window appears;
    // otherwise this handler only shows that window.
    if (g.settings.DebugMode == 1) StartDuel();
    FormOf<BattleForm>().Show();
}

// --- Duel statistics -------------------------------------------------------------------

DuelStatsForm::DuelStatsForm() : DuelSideForm("DuelStatsForm") {
    StatYourDiscardCountPanel.OnClick = [this] { StatYourDiscardCountPanel_Click(); };
    StatOppDiscardCountPanel.OnClick = [this] { StatOppDiscardCountPanel_Click(); };
    StatOppHandCountPanel.OnClick = [this] { StatOppHandCountPanel_Click(); };
    Command3D1.OnClick = [this] { Command3D1_Click(); };
}

void DuelStatsForm::Design() {
    SideLook("Duel Statistics", 410, 392);
    lblYourStats.Caption = "Your Statistics:";
    lblYourStats.Move(16, 8, 180, 25);
    WhiteLabel(lblYourStats);
    lblYourStats.Border = true;
    lblOppStats.Caption = "Opponent's Statistics:";
    lblOppStats.Move(214, 8, 180, 25);
    WhiteLabel(lblOppStats);
    lblOppStats.Border = true;
    static const char* const kFrames[4] = {
        "Hand Count:", "Deck Count:", "Discard Count:", "Total Turns Played:"};
    // The order must match kFrames: the player's four panels, then the opponent's four, each in
    // caption order. A panel out of place would stand under the wrong heading.
    platform::Label* panels[8] = {&StatYourHandCountPanel,    &StatYourDeckCountPanel,
                                  &StatYourDiscardCountPanel, &StatYourTurnCountPanel,
                                  &StatOppHandCountPanel,     &StatOppDeckCountPanel,
                                  &StatOppDiscardCountPanel,  &StatOppTurnCountPanel};
    for (int i = 0; i < 8; ++i) {
        platform::Frame& f = StatFrame[i];
        f.Caption = kFrames[i % 4];
        f.BackColor = kBlack;
        f.ForeColor = kWhite;
        // The first four frames form the left column. For i = 6 the column is 214, the row 6 % 4 =
        // 2 and the top 40 + 2 * 64 = 168: the opponent's discard count.
        f.Move(i < 4 ? 16 : 214, 40 + (i % 4) * 64, 180, 57);
        // Placed inside its frame, each panel can use the same 8, 20 offset.
        panels[i]->Container = &f;
        panels[i]->Move(8, 20, 164, 29);
        WhiteLabel(*panels[i], 12);
    }
    lblNote.Caption = "Click either Discard Count Panel to see that Cemetery.";
    lblNote.Move(16, 300, 378, 25);
    WhiteLabel(lblNote);
    Command3D1.Caption = "&OK";
    Command3D1.Move(160, 336, 89, 33);
}

void DuelStatsForm::Form_Load() {
    const auto& d = Duel();
    StatYourHandCountPanel.Caption = std::to_string(d.PlayerHandCount);
    StatYourDeckCountPanel.Caption = std::to_string(d.PlayerDeckCount);
    StatYourDiscardCountPanel.Caption = std::to_string(d.PlayerCemeteryCount);
    StatYourTurnCountPanel.Caption = std::to_string(d.PlayerTurnCount);
    StatOppHandCountPanel.Caption = std::to_string(d.OppHandCount);
    StatOppDeckCountPanel.Caption = std::to_string(d.OppDeckCount);
    StatOppDiscardCountPanel.Caption = std::to_string(d.OppCemeteryCount);
    StatOppTurnCountPanel.Caption = std::to_string(d.OppTurnCount);
}

void DuelStatsForm::StatYourDiscardCountPanel_Click() {
    auto& d = Duel();
    // An empty cemetery opens no viewer; the opponent's panel follows the same rule.
    if (d.PlayerCemeteryCount <= 0) return;
    ShowCemeteryViewer(kPlayer);
}

void DuelStatsForm::StatOppDiscardCountPanel_Click() {
    auto& d = Duel();
    if (d.OppCemeteryCount <= 0) return;
    ShowCemeteryViewer(kOpponent);
}

void DuelStatsForm::StatOppHandCountPanel_Click() {
    // The click is always connected, so this test is what keeps the opponent's hand hidden outside
    // debug mode.
    if (game().settings.DebugMode <= 0) return;
    const auto& d = Duel();
    // Hand positions count from 1, and the second bound keeps the index within the hand even if
    // the count were larger.
    for (int i = 1; i <= d.OppHandCount && i <= kHandSize; ++i) {
        Announce(0, Card(d.OppHand[i]).Name, "");
    }
}

void DuelStatsForm::Command3D1_Click() {
    Unload();
}

// --- Developer result windows ----------------------------------------------------------

WinForm::WinForm() : DuelSideForm("WinForm") {
    cmdEnd.OnClick = [] { platform::ui().EndProgram(); };
}

void WinForm::Design() {
    SideLook("You Win!", 373, 218);
    lblResult.Caption = "You Win!";
    lblResult.Move(16, 32, 341, 57);
    WhiteLabel(lblResult, 24);
    cmdEnd.Caption = "&End";
    cmdEnd.Move(142, 136, 89, 33);
}

LoseForm::LoseForm() : DuelSideForm("LoseForm") {
    cmdEnd.OnClick = [] { platform::ui().EndProgram(); };
}

void LoseForm::Design() {
    SideLook("You Lose!", 386, 217);
    lblResult.Caption = "You Lose!";
    lblResult.Move(16, 32, 354, 57);
    WhiteLabel(lblResult, 24);
    cmdEnd.Caption = "&End";
    cmdEnd.Move(148, 136, 89, 33);
}

// --- Developer deck list ---------------------------------------------------------------

DeckListForm::DeckListForm() : DuelSideForm("DeckListForm") {
    Command1.OnClick = [this] { Unload(); };
}

void DeckListForm::Design() {
    SideLook("Current Deck List", 338, 429);
    for (platform::ListBox* list : {&DeckListBox, &OppListBox}) {
        list->BackColor = kBlack;
        list->ForeColor = kWhite;
    }
    DeckListBox.Move(8, 8, 157, 361);
    OppListBox.Move(173, 8, 157, 361);
    Command1.Caption = "Close";
    Command1.Move(124, 380, 89, 33);
}

void DeckListForm::Form_Load() {
    const auto& d = Duel();
    // AddItem appends, so without clearing, another load would add to the old rows.
    DeckListBox.Clear();
    OppListBox.Clear();
    // The heading takes the first row, so the card at deck position 1 comes directly below it.
    DeckListBox.AddItem("Cards Left: " + std::to_string(d.PlayerDeckCount));
    for (int i = 1; i <= d.PlayerDeckCount && i <= kDeckSize; ++i) {
        DeckListBox.AddItem(Card(d.PlayerDeck[i]).Name);
    }
    OppListBox.AddItem("Cards Left: " + std::to_string(d.OppDeckCount));
    for (int i = 1; i <= d.OppDeckCount && i <= kDeckSize; ++i) {
        OppListBox.AddItem(Card(d.OppDeck[i]).Name);
    }
}

}  // namespace vantor
