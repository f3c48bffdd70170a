// The windows around a duel: deck choice, rock-paper-scissors, statistics, the developer
// windows and the two windows at a duel's end.
#include <gtest/gtest.h>

#include <set>

#include "board/screen/duel_screen.h"
#include "board/windows/duel_side_forms.h"
#include "board/windows/reward_forms.h"
#include "board_fixture.h"
#include "effects/play/pick_windows.h"
#include "effects/texts/display_form.h"
#include "platform/ui.h"

namespace vantor::testing {
namespace {

// Slot 1 is the only saved deck, so only the first button is live: slots count from 1, the button
// array from 0.
TEST_F(DuelBoardTest, DeckChoiceOffersTheSavedDecksAndCopiesTheChosenOne) {
    g.profile.DeckSlotUsed[1] = 1;
    for (int p = 1; p <= 40; ++p) g.profile.SavedDecks(1, p) = kMage;
    g.profile.SavedFusionDecks(1, 1) = kWarrior;
    // The saved fusion deck has a card at index 1 only. This stale entry at index 2 must end as 0,
    // which shows that the copy replaces the whole fusion deck and not just the slots in use.
    g.duel.PlayerDuelFusionDeck[2] = kSpell;  // left over from an earlier duel
    auto& f = FormOf<SelectDeckForm>();
    f.Show();
    EXPECT_EQ(f.Caption, "Which Deck Would You Like To Use?");
    EXPECT_TRUE(f.cmdDeck[0].Enabled);
    EXPECT_FALSE(f.cmdDeck[1].Enabled);
    EXPECT_FALSE(f.cmdDeck[2].Enabled);
    ui.Click(f.cmdDeck[0]);
    EXPECT_FALSE(f.Loaded());
    EXPECT_TRUE(FormOf<RPSForm>().Visible());
    EXPECT_EQ(g.duel.PlayerDuelDeck[40], kMage);
    EXPECT_EQ(g.duel.PlayerDuelFusionDeck[1], kWarrior);
    EXPECT_EQ(g.duel.PlayerDuelFusionDeck[2], 0);
}

// Plays throws until each outcome has been seen, checking every result against the rules.
TEST_F(DuelBoardTest, RockPaperScissorsDecidesWhoMovesFirst) {
    const char* const names[4] = {"", "Rock. ", "Paper. ", "Scissors. "};
    std::set<std::string> seen;
    // The set holds result texts, not throws: a tie, a win and a loss. The loop stops once it has
    // all three; 300 rounds is a cap so that a run of bad luck ends in the size check below
    // instead of going on forever.
    for (int round = 0; round < 300 && seen.size() < 3; ++round) {
        auto& f = FormOf<RPSForm>();
        f.Show();
        EXPECT_FALSE(f.CloseButton.Enabled);
        // Rounds 0, 1, 2 throw rock, paper, scissors (1, 2, 3), and round 3 starts again with
        // rock.
        const int mine = round % 3 + 1;
        ui.Click(mine == 1 ? f.RockButton : mine == 2 ? f.PaperButton : f.ScissorsButton);
        EXPECT_EQ(g.screen.RpsChoice, mine);
        const std::string& text = f.ResultPanel.Caption;
        int opp = 0;
        for (int t = 1; t <= 3; ++t) {
            // rfind with position 0 matches only at the start of the text, so this is a prefix
            // test. The opponent's throw is known only from this first line; opp stays 0 when no
            // throw fits.
            if (text.rfind(std::string("Your opponent plays ") + names[t] + "\r\n", 0) == 0)
                opp = t;
        }
        ASSERT_NE(opp, 0) << text;
        // The second line, after the two characters of the line break, holds the result.
        const std::string result = text.substr(text.find("\r\n") + 2);
        if (mine == opp) {
            EXPECT_EQ(result, "A tie.  Play again.");
            // A tie decides nothing, so the three throws stay open and the window cannot be closed
            // yet. A decided game turns both round.
            EXPECT_TRUE(f.RockButton.Enabled && f.PaperButton.Enabled && f.ScissorsButton.Enabled);
            EXPECT_FALSE(f.CloseButton.Enabled);
        } else {
            // Rock beats scissors, paper beats rock, scissors beat paper. With mine 2 and opp 1
            // the player wins and FirstMover must be 1.
            const bool win =
                (mine == 1 && opp == 3) || (mine == 2 && opp == 1) || (mine == 3 && opp == 2);
            EXPECT_EQ(result, win ? "You win." : "Your opponent wins.");
            EXPECT_EQ(g.screen.FirstMover, win ? 1 : 2);
            EXPECT_FALSE(f.RockButton.Enabled || f.PaperButton.Enabled || f.ScissorsButton.Enabled);
            EXPECT_TRUE(f.CloseButton.Enabled);
        }
        seen.insert(result);
        f.Unload();
        ui.Advance(137);  // the next throw reseeds from a later clock
    }
    EXPECT_EQ(seen.size(), 3u);
}

// Clicks through from the throw window to the board in each developer mode and checks that a full
// duel has been set up, whatever the last one left behind.
TEST_F(DuelBoardTest, RockPaperScissorsOkOpensTheBoardWhoseActivationSetsTheDuelUp) {
    struct Case {
        int mode;
        int startDuels;  // StartDuel runs once more in developer mode 1
    };
    for (const Case c : {Case{0, 1}, Case{2, 1}, Case{1, 2}}) {
        g.settings.DebugMode = c.mode;
        g.duel.DuelStarted = 1;  // left from the last duel
        auto& f = FormOf<RPSForm>();
        f.Show();
        g.screen.FirstMover = 1;
        f.CloseButton.Enabled = true;  // as after a decided game
        // A value no fresh duel starts with, so finding 8000 afterwards proves that the setup ran
        // even though DuelStarted was already 1.
        g.duel.PlayerLP = 100;
        ui.Click(f.CloseButton);
        EXPECT_FALSE(f.Loaded());
        EXPECT_TRUE(board().Visible());
        EXPECT_EQ(g.duel.DuelStarted, 1);
        EXPECT_EQ(g.duel.PlayerLP, 8000);
        // The first mover holds six cards in every mode, so a repeated setup must not add to the
        // hand.
        EXPECT_EQ(g.duel.PlayerHandCount, 6) << c.mode;
        board().Unload();
    }
}

// The player moves first and has drawn six of 40 cards, which leaves 34; the opponent holds five,
// which leaves 35.
TEST_F(DuelBoardTest, DuelStatisticsAreASnapshotWithCemeteryLinks) {
    BattleForm& b = OpenBoard(1);
    ui.Click(b.Command3);
    auto& s = FormOf<DuelStatsForm>();
    EXPECT_EQ(s.StatYourHandCountPanel.Caption, "6");
    EXPECT_EQ(s.StatYourDeckCountPanel.Caption, "34");
    EXPECT_EQ(s.StatOppDeckCountPanel.Caption, "35");
    EXPECT_EQ(s.StatYourTurnCountPanel.Caption, "1");
    EXPECT_EQ(s.StatOppDiscardCountPanel.Caption, "0");
    // An empty Cemetery opens nothing; an armed effect stays armed.
    g.duel.PendingEffect.ArmedCode = 19;
    ui.Click(s.StatYourDiscardCountPanel);
    EXPECT_FALSE(FormOf<ShowDiscardForm>().Loaded());
    // Put into the pile while the statistics are open: the click finds the new card, but the
    // caption keeps the 0 it was opened with.
    g.duel.OppCemetery[1] = kSpell;
    g.duel.OppCemeteryCount = 1;
    ui.Click(s.StatOppDiscardCountPanel);
    EXPECT_TRUE(FormOf<ShowDiscardForm>().Visible());
    EXPECT_EQ(g.duel.PickerSide, 2);
    EXPECT_EQ(g.duel.PendingEffect.ArmedCode, 19);
    EXPECT_EQ(s.StatOppDiscardCountPanel.Caption, "0") << "not updated while open";
    ui.Click(FormOf<ShowDiscardForm>().CloseButton);
    // The opponent's hand only in developer mode, one box per card.
    ui.Click(s.StatOppHandCountPanel);
    EXPECT_TRUE(ui.Boxes.empty());
    g.settings.DebugMode = 2;
    ui.Click(s.StatOppHandCountPanel);
    // One box for each of the opponent's five cards. Its deck is all kWarrior, so the first name
    // is certain.
    ASSERT_EQ(ui.Boxes.size(), 5u);
    EXPECT_EQ(ui.Boxes[0].Text, "Brass Sentinel");
    EXPECT_EQ(ui.Boxes[0].Title, platform::kProgramTitle);
    ui.Click(s.Command3D1);
    EXPECT_FALSE(s.Loaded());
}

TEST_F(DuelBoardTest, DeckListShowsTheCardsLeftTopFirst) {
    g.settings.DebugMode = 1;
    BattleForm& b = OpenBoard(1);
    ui.Click(b.ListDeckButton);
    auto& f = FormOf<DeckListForm>();
    // One heading line plus the 34 cards left after the opening hand.
    ASSERT_EQ(f.DeckListBox.ListCount(), 35);
    EXPECT_EQ(f.DeckListBox.List[0], "Cards Left: 34");
    EXPECT_EQ(f.DeckListBox.List[1], Card(g.duel.PlayerDeck[1]).Name);
    EXPECT_EQ(f.OppListBox.List[0], "Cards Left: 35");
    ui.Click(f.Command1);
    // The list is built again at the next Show, so an emptied deck leaves just the heading.
    g.duel.PlayerDeckCount = 0;
    f.Show();
    ASSERT_EQ(f.DeckListBox.ListCount(), 1);
    EXPECT_EQ(f.DeckListBox.List[0], "Cards Left: 0");
}

TEST_F(DuelBoardTest, ResultWindowsEndTheProgram) {
    for (DuelSideForm* f : {static_cast<DuelSideForm*>(&FormOf<WinForm>()),
                            static_cast<DuelSideForm*>(&FormOf<LoseForm>())}) {
        f->Show();
        // Find looks the button up by its name, which lets one loop serve both forms; the cast
        // relies on cmdEnd being a command button in each.
        auto& end = *static_cast<platform::CommandButton*>(f->Find("cmdEnd"));
        EXPECT_EQ(end.Caption, "&End");
        // Under test, ending the program arrives as an exception, so the loop can go on to the
        // second window.
        EXPECT_THROW(ui.Click(end), platform::ProgramEnded);
    }
    EXPECT_EQ(FormOf<WinForm>().Caption, "You Win!");
    EXPECT_EQ(FormOf<LoseForm>().Caption, "You Lose!");
}

// CurrentIndex runs from 1 to 5 and wraps: left from 1 gives 5, right from 5 gives 1. The last
// left click stops at 5 again, so closing must award kField and raise its two copies to three.
TEST_F(DuelBoardTest, RewardCandidatesWrapAndChoosingAddsOneCopy) {
    const int candidates[5] = {kWarrior, kMage, kSpell, kTrap, kField};
    for (int i = 1; i <= 5; ++i) g.duel.RewardCards[i] = candidates[i - 1];
    g.profile.OwnedCopies[kField] = 2;
    auto& f = FormOf<WinCardForm>();
    f.Show();
    EXPECT_EQ(f.Caption, "Choose A Card");
    EXPECT_EQ(g.duel.CurrentIndex, 1);
    EXPECT_EQ(f.PictureBox.ToolTipText, "Brass Sentinel ()");
    EXPECT_EQ(f.PictureBox.Picture, Pic("NP_NOR.JPG"));
    ui.Click(f.LeftButton);
    EXPECT_EQ(g.duel.CurrentIndex, 5);
    EXPECT_EQ(f.PictureBox.ToolTipText, "Moss Valley ()");
    ui.Click(f.RightButton);
    EXPECT_EQ(g.duel.CurrentIndex, 1);
    ui.Click(f.LeftButton);
    ui.Click(f.PictureBox);
    EXPECT_EQ(g.duel.DisplayCard, kField);
    // Puts the displayed card away before the reward window is closed.
    ShowCard(0);
    ui.Click(f.CloseButton);
    EXPECT_EQ(g.profile.OwnedCopies[kField], 3);
    EXPECT_FALSE(f.Loaded());
}

// Three kinds of picture are covered: card 7 has a file and shows it in the third box, card 9
// names a file that does not exist, and the card for the first box has no picture set. The last
// two must leave their boxes empty.
TEST_F(DuelBoardTest, FivePieceWinClosesTheBoardAndLeadsToTheResult) {
    g.cards[7].Picture = "PIECE7.JPG";
    folder.Write("CARD_PIC/PIECE7.JPG", "picture");
    g.cards[9].Picture = "GONE.JPG";  // its file is missing
    g.settings.DebugMode = 1;
    OpenBoard(1);
    // Result 2 is a loss for the player, so the button must lead to LoseForm and never load
    // WinForm.
    g.duel.DuelResult = 2;
    auto& f = FormOf<OmbrakWinForm>();
    f.Show();
    EXPECT_FALSE(board().Loaded());
    EXPECT_EQ(f.PictureBox3.Picture, Pic("PIECE7.JPG"));
    EXPECT_EQ(f.PictureBox5.Picture, "");
    EXPECT_EQ(f.PictureBox1.Picture, "");
    ui.Click(f.Command1);
    EXPECT_TRUE(FormOf<LoseForm>().Visible());
    EXPECT_FALSE(FormOf<WinForm>().Loaded());
}

}  // namespace
}  // namespace vantor::testing
