// The windows around a duel: deck choice, rock-paper-scissors, statistics, the developer
// windows and the windows at a duel's end, on an opened board and outside a running duel.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/duel_board_fixture.h"
#include "board/screen/duel_screen.h"
#include "board/windows/duel_side_forms.h"
#include "board/windows/reward_forms.h"
#include "cards/effect_codes.h"
#include "effects/play/pick_windows.h"
#include "effects/texts/display_form.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "state/game.h"
#include "support/game_test.h"
#include "world/area_form.h"

namespace vantor::testing {
namespace {

// Plays throws until each outcome has been seen, checking every result against the rules.
TEST_F(DuelBoardTest, RockPaperScissorsDecidesWhoMovesFirst) {
    // Indexed by throw number, so slot 0 is an unused filler. The trailing space belongs to the
    // caption text the window writes.
    const char* const names[4] = {"", "Rock. ", "Paper. ", "Scissors. "};
    std::set<std::string> seen;
    // The cap ends the loop if some outcome never turns up; the count check after the loop then
    // fails instead of the test hanging.
    for (int round = 0; round < 300 && seen.size() < 3; ++round) {
        auto& f = FormOf<RPSForm>();
        f.Show();
        EXPECT_FALSE(f.CloseButton.Enabled);
        // The player's throw cycles 1, 2, 3 with the round: round 0 plays 1, round 4 plays 2.
        const int mine = round % 3 + 1;
        ui.Click(mine == 1 ? f.RockButton : mine == 2 ? f.PaperButton : f.ScissorsButton);
        EXPECT_EQ(g.screen.RpsChoice, mine);
        const std::string& text = f.ResultPanel.Caption;
        // The opponent's throw is read back from the caption. It stays 0 when no name matches, and
        // the assertion after the loop then stops the test before a result is judged against a
        // meaningless throw.
        int opp = 0;
        for (int t = 1; t <= 3; ++t) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test.
            if (text.rfind(std::string("Your opponent plays ") + names[t] + "\r\n", 0) == 0)
                opp = t;
        }
        ASSERT_NE(opp, 0) << text;
        // The outcome is what follows the first line break; the 2 skips its carriage return and
        // line feed.
        const std::string result = text.substr(text.find("\r\n") + 2);
        if (mine == opp) {
            EXPECT_EQ(result, "A tie.  Play again.");
            EXPECT_TRUE(f.RockButton.Enabled && f.PaperButton.Enabled && f.ScissorsButton.Enabled);
            EXPECT_FALSE(f.CloseButton.Enabled);
        } else {
            // The winning pairs, mine against the opponent's: 1 beats 3, 2 beats 1 and 3 beats 2.
            // Ties were taken out by the branch above, so any other pair is a loss.
            const bool win =
                (mine == 1 && opp == 3) || (mine == 2 && opp == 1) || (mine == 3 && opp == 2);
            EXPECT_EQ(result, win ? "You win." : "Your opponent wins.");
            EXPECT_EQ(g.screen.FirstMover, win ? 1 : 2);
            EXPECT_FALSE(f.RockButton.Enabled || f.PaperButton.Enabled || f.ScissorsButton.Enabled);
            EXPECT_TRUE(f.CloseButton.Enabled);
        }
        seen.insert(result);
        // A decided game leaves the throw buttons disabled, so the window is dropped here and the
        // next round has to start with a fresh one.
        f.Unload();
        ui.Advance(137);  // the next throw reseeds from a later clock
    }
    EXPECT_EQ(seen.size(), 3u);
}

// Clicking the close button unloads the throw window and shows the board, and the duel's starting
// values must then be in place. The cases repeat this for three developer modes, with the started
// flag still set from before.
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
        // The first mover is set by hand, so no throw is needed and the expected hand size does
        // not depend on chance.
        g.screen.FirstMover = kPlayer;
        f.CloseButton.Enabled = true;  // as after a decided game
        // A marker value: finding 8000 afterwards proves the setup ran. The started flag cannot
        // prove it, being 1 both before and after.
        g.duel.PlayerLP = 100;
        ui.Click(f.CloseButton);
        EXPECT_FALSE(f.Loaded());
        EXPECT_TRUE(board().Visible());
        EXPECT_EQ(g.duel.DuelStarted, 1);
        EXPECT_EQ(g.duel.PlayerLP, 8000);
        EXPECT_EQ(g.duel.PlayerHandCount, 6) << c.mode;
        // The board has to be gone before the next case, whose click must open and set it up anew.
        board().Unload();
    }
}

// The window takes its figures when it opens. The counts are clickable and lead to the Cemetery
// viewer or, in developer mode, to the opponent's hand.
TEST_F(DuelBoardTest, DuelStatisticsAreASnapshotWithCemeteryLinks) {
    BattleForm& b = OpenBoard(kPlayer);
    ui.Click(b.Command3);
    auto& s = FormOf<DuelStatsForm>();
    EXPECT_EQ(s.StatYourHandCountPanel.Caption, "6");
    // The counts fit decks of 40: the player, moving first, holds 6 and has 34 left, while the
    // opponent holds 5 and has 35 left.
    EXPECT_EQ(s.StatYourDeckCountPanel.Caption, "34");
    EXPECT_EQ(s.StatOppDeckCountPanel.Caption, "35");
    EXPECT_EQ(s.StatYourTurnCountPanel.Caption, "1");
    EXPECT_EQ(s.StatOppDiscardCountPanel.Caption, "0");
    // An empty Cemetery opens nothing; an armed effect stays armed.
    g.duel.PendingEffect.ArmedCode = 19_fx;
    ui.Click(s.StatYourDiscardCountPanel);
    EXPECT_FALSE(FormOf<ShowDiscardForm>().Loaded());
    // Cemetery slots count from 1, so the card and the count are set together to make a pile of
    // one.
    g.duel.OppCemetery[1] = kSpell;
    g.duel.OppCemeteryCount = 1;
    ui.Click(s.StatOppDiscardCountPanel);
    EXPECT_TRUE(FormOf<ShowDiscardForm>().Visible());
    // Side 2 tells the viewer to list the opponent's pile.
    EXPECT_EQ(g.duel.PickerSide, 2);
    EXPECT_EQ(g.duel.PendingEffect.ArmedCode, 19_fx);
    EXPECT_EQ(s.StatOppDiscardCountPanel.Caption, "0") << "not updated while open";
    ui.Click(FormOf<ShowDiscardForm>().CloseButton);
    // The opponent's hand only in developer mode, one box per card.
    ui.Click(s.StatOppHandCountPanel);
    EXPECT_TRUE(ui.Boxes.empty());
    g.settings.DebugMode = 2;
    ui.Click(s.StatOppHandCountPanel);
    ASSERT_EQ(ui.Boxes.size(), 5u);
    EXPECT_EQ(ui.Boxes[0].Text, "Brass Sentinel");
    EXPECT_EQ(ui.Boxes[0].Title, platform::kProgramTitle);
    ui.Click(s.Command3D1);
    EXPECT_FALSE(s.Loaded());
}

TEST_F(DuelBoardTest, DeckListShowsTheCardsLeftTopFirst) {
    g.settings.DebugMode = 1;
    BattleForm& b = OpenBoard(kPlayer);
    ui.Click(b.ListDeckButton);
    auto& f = FormOf<DeckListForm>();
    // One header row plus one row for each of the 34 cards left.
    ASSERT_EQ(f.DeckListBox.ListCount(), 35);
    EXPECT_EQ(f.DeckListBox.List[0], "Cards Left: 34");
    // The deck array counts from 1 and its first slot is the top card, so list row n shows deck
    // slot n below the header in row 0.
    EXPECT_EQ(f.DeckListBox.List[1], Card(g.duel.PlayerDeck[1]).Name);
    EXPECT_EQ(f.OppListBox.List[0], "Cards Left: 35");
    ui.Click(f.Command1);
    // Only the count is cleared, not the card numbers, so a list of just the header shows that the
    // window goes by the count.
    g.duel.PlayerDeckCount = 0;
    f.Show();
    ASSERT_EQ(f.DeckListBox.ListCount(), 1);
    EXPECT_EQ(f.DeckListBox.List[0], "Cards Left: 0");
}

TEST_F(DuelBoardTest, ResultWindowsEndTheProgram) {
    for (DuelSideForm* f : {static_cast<DuelSideForm*>(&FormOf<WinForm>()),
                            static_cast<DuelSideForm*>(&FormOf<LoseForm>())}) {
        f->Show();
        // The button is looked up by its control name because the loop handles both windows
        // through their common base type.
        auto& end = *static_cast<platform::CommandButton*>(f->Find("cmdEnd"));
        EXPECT_EQ(end.Caption, "&End");
        // Ending the program reaches the test as an exception, which lets the test process carry
        // on to the second window.
        EXPECT_THROW(ui.Click(end), platform::ProgramEnded);
    }
    EXPECT_EQ(FormOf<WinForm>().Caption, "You Win!");
    EXPECT_EQ(FormOf<LoseForm>().Caption, "You Lose!");
}

TEST_F(DuelBoardTest, RewardCandidatesWrapAndChoosingAddsOneCopy) {
    const int candidates[5] = {kWarrior, kMage, kSpell, kTrap, kField};
    // Reward slots count from 1 and the local array from 0, hence the shift.
    for (int i = 1; i <= 5; ++i) g.world.RewardCards[i] = candidates[i - 1];
    g.profile.OwnedCopies[kField] = 2;
    g.duel.CurrentIndex = 3;  // the hand card on show of a duel beside the window
    auto& f = FormOf<WinCardForm>();
    f.Show();
    EXPECT_EQ(f.Caption, "Choose A Card");
    EXPECT_EQ(f.CandidateShown, 1);
    EXPECT_EQ(f.PictureBox.ToolTipText, "Brass Sentinel ()");
    EXPECT_EQ(f.PictureBox.Picture, Pic("NP_NOR.JPG"));
    // Paging left from candidate 1 wraps to 5, and paging right from 5 wraps back to 1.
    ui.Click(f.LeftButton);
    EXPECT_EQ(f.CandidateShown, 5);
    EXPECT_EQ(f.PictureBox.ToolTipText, "Moss Valley ()");
    ui.Click(f.RightButton);
    EXPECT_EQ(f.CandidateShown, 1);
    // Back to candidate 5, so the card chosen below is the field card, whose owned copies go from
    // 2 to 3.
    ui.Click(f.LeftButton);
    ui.Click(f.PictureBox);
    EXPECT_EQ(g.duel.DisplayCard, kField);
    ShowCard(0);
    ui.Click(f.CloseButton);
    EXPECT_EQ(g.profile.OwnedCopies[kField], 3);
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(g.duel.CurrentIndex, 3);
}

TEST_F(DuelBoardTest, FivePieceWinClosesTheBoardAndLeadsToTheResult) {
    g.cards[7].Picture = "PIECE7.JPG";
    folder.Write("CARD_PIC/PIECE7.JPG", "picture");
    g.cards[9].Picture = "GONE.JPG";  // its file is missing
    g.settings.DebugMode = 1;
    OpenBoard(kPlayer);
    // With developer mode 1, this result decides which window follows: a lost duel must lead to
    // the losing one.
    g.duel.DuelResult = kDuelLost;
    auto& f = FormOf<OmbrakWinForm>();
    f.Show();
    // Showing the five-piece window is enough to unload the board, before any button is clicked.
    EXPECT_FALSE(board().Loaded());
    EXPECT_EQ(f.PictureBox3.Picture, Pic("PIECE7.JPG"));
    EXPECT_EQ(f.PictureBox5.Picture, "");
    EXPECT_EQ(f.PictureBox1.Picture, "");
    ui.Click(f.Command1);
    EXPECT_TRUE(FormOf<LoseForm>().Visible());
    EXPECT_FALSE(FormOf<WinForm>().Loaded());
}

// Outside a running duel.

constexpr int kRock = 1;
constexpr int kPaper = 2;
constexpr int kScissors = 3;

// Fixture for windows that need no board: it points the picture path at the test folder and offers
// helpers for card records, expected picture paths and the opponent's throw.
class SideWindowsTest : public GameTest {
protected:
    // The closing slash is needed because file names are appended directly to this path.
    SideWindowsTest() { g.settings.CardPicPath = folder.Path() + "/CARD_PIC/"; }

    void Define(int n, const char* name, const char* picture = "") {
        g.cards[n].Name = name;
        g.cards[n].Class = 1;
        g.cards[n].Picture = picture;
    }
    std::string Pic(const std::string& name) const {
        return platform::ResolvePath(g.settings.CardPicPath + name);
    }
    // Moves the clock to a moment from which a freshly reseeded generator throws `wanted`.
    void ClockForOpponentThrow(int wanted) {
        // Tries clock times 7 ms apart until one gives the wanted throw. A draw of 0.5, for
        // instance, becomes 1 + 1 = 2, which is paper. The window's own reseed sees the same clock
        // and so draws the same number, provided the clock does not move before the click.
        for (int ms = 1000;; ms += 7) {
            ui.SetClock(1'700'000'000, ms);
            platform::Random r;
            r.Randomize();
            if (static_cast<int>(r.Rnd() * 3) + 1 == wanted) return;
        }
    }
};

TEST_F(SideWindowsTest, EachThrowIsReseededAndDecidedByTheRules) {
    struct Case {
        int mine, opp;
        const char* text;
        int firstMover;  // 0: a tie leaves it as it was
    };
    const Case cases[] = {
        {kRock, kRock, "Your opponent plays Rock. \r\nA tie.  Play again.", 0},
        {kRock, kPaper, "Your opponent plays Paper. \r\nYour opponent wins.", 2},
        {kRock, kScissors, "Your opponent plays Scissors. \r\nYou win.", 1},
        {kPaper, kRock, "Your opponent plays Rock. \r\nYou win.", 1},
        {kPaper, kPaper, "Your opponent plays Paper. \r\nA tie.  Play again.", 0},
        {kPaper, kScissors, "Your opponent plays Scissors. \r\nYour opponent wins.", 2},
        {kScissors, kRock, "Your opponent plays Rock. \r\nYour opponent wins.", 2},
        {kScissors, kPaper, "Your opponent plays Paper. \r\nYou win.", 1},
        {kScissors, kScissors, "Your opponent plays Scissors. \r\nA tie.  Play again.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto& f = FormOf<RPSForm>();
        f.Show();
        EXPECT_EQ(f.Caption, "See Who Goes First");
        EXPECT_EQ(g.screen.RpsChoice, 0);
        // Set just before the click, because the throw reseeds from the clock at that moment.
        ClockForOpponentThrow(c.opp);
        g.rng.Seed(12345 + c.mine * 7 + c.opp);  // whatever came before must not matter
        // 9 is neither side's number, so a tie that wrote anything here would be noticed.
        g.screen.FirstMover = 9;
        ui.Click(c.mine == kRock    ? f.RockButton
                 : c.mine == kPaper ? f.PaperButton
                                    : f.ScissorsButton);
        EXPECT_EQ(g.screen.RpsChoice, c.mine);
        EXPECT_EQ(f.ResultPanel.Caption, c.text);
        const bool decided = c.firstMover != 0;
        EXPECT_EQ(g.screen.FirstMover, decided ? c.firstMover : 9);
        EXPECT_EQ(f.CloseButton.Enabled, decided);
        // The throw buttons and the close button are opposites: a tie leaves the throws open and
        // the way on shut, a decision the reverse.
        for (platform::CommandButton* b : {&f.RockButton, &f.PaperButton, &f.ScissorsButton})
            EXPECT_EQ(b->Enabled, !decided);
        f.Unload();
    }
}

TEST_F(SideWindowsTest, DeckChoiceEnablesTheUsedDecksAndCopiesTheChosenOne) {
    struct Case {
        int used[3];
        int chosen;  // 1-3
    };
    for (const Case c :
         {Case{{1, 0, 0}, 1}, Case{{0, 1, 0}, 2}, Case{{1, 1, 1}, 3}, Case{{0, 1, 1}, 3}}) {
        for (int n = 1; n <= 3; ++n) {
            g.profile.DeckSlotUsed[n] = c.used[n - 1];
            // Each value names its deck and position, such as 205 for card 5 of deck 2, so a copy
            // from the wrong deck or shifted by one shows up.
            for (int p = 1; p <= 40; ++p) g.profile.SavedDecks(n, p) = n * 100 + p;
            // Saved fusion deck n holds n cards numbered n * 10 and zeros after them: deck 2 is
            // 20, 20, 0 and so on.
            for (int p = 1; p <= 20; ++p) g.profile.SavedFusionDecks(n, p) = p <= n ? n * 10 : 0;
        }
        // The copy must overwrite all 20 places, zeros included, or some 77 would survive behind
        // the shorter new deck.
        g.duel.PlayerDuelFusionDeck.Fill(77);  // left over from an earlier duel
        auto& f = FormOf<SelectDeckForm>();
        f.Show();
        EXPECT_EQ(f.Caption, "Which Deck Would You Like To Use?");
        // Buttons count from 0 while deck slots count from 1, so button 0 stands for slot 1.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(f.cmdDeck[i].Enabled, c.used[i] == 1) << i;
        ui.Click(f.cmdDeck[c.chosen - 1]);
        EXPECT_FALSE(f.Loaded());
        EXPECT_TRUE(FormOf<RPSForm>().Visible());
        EXPECT_FALSE(FormOf<RPSForm>().IsModal());
        for (int p = 1; p <= 40; ++p) EXPECT_EQ(g.duel.PlayerDuelDeck[p], c.chosen * 100 + p);
        for (int p = 1; p <= 20; ++p)
            EXPECT_EQ(g.duel.PlayerDuelFusionDeck[p], p <= c.chosen ? c.chosen * 10 : 0) << p;
        // Choosing a deck leaves this window open; unloading it keeps the next case's visibility
        // check from passing on the old one.
        FormOf<RPSForm>().Unload();
    }
}

// Paging onto a candidate whose picture cannot be loaded must not keep showing the last one.
TEST_F(SideWindowsTest, RewardCandidateWithAMissingPictureShowsNoOtherCardsPicture) {
    folder.Write("CARD_PIC/FIRST.JPG", "picture");
    Define(500, "Lantern Drake", "FIRST.JPG");
    Define(501, "Hollow Reed", "GONE.JPG");
    // Candidate 2 alone is the card whose picture file does not exist; the other four share one
    // with a picture.
    for (int i = 1; i <= 5; ++i) g.world.RewardCards[i] = i == 2 ? 501 : 500;
    auto& f = FormOf<WinCardForm>();
    f.Show();
    EXPECT_EQ(f.PictureBox.Picture, Pic("FIRST.JPG"));
    ui.Click(f.RightButton);
    EXPECT_EQ(f.CandidateShown, 2);
    EXPECT_EQ(f.PictureBox.Picture, "");
    // Checks just the start of the tooltip, up to the opening bracket.
    EXPECT_EQ(f.PictureBox.ToolTipText.rfind("Hollow Reed (", 0), 0u);
    ui.Click(f.LeftButton);
    EXPECT_EQ(f.PictureBox.Picture, Pic("FIRST.JPG"));
    // Returns to candidate 2 so that the choice is made while no picture shows: the copy must go
    // to the card paged to, not to the last one pictured.
    ui.Click(f.RightButton);
    ui.Click(f.CloseButton);
    EXPECT_EQ(g.profile.OwnedCopies[501], 1);
    EXPECT_EQ(g.profile.OwnedCopies[500], 0);
    EXPECT_FALSE(f.Loaded());
}

TEST_F(SideWindowsTest, FivePieceWindowLeadsToTheResultOrTheAfterDuelRoutine) {
    // The three flags say which window must be visible after the click: the winning one, the
    // losing one or the area.
    struct Case {
        int mode, result;
        bool win, lose, area;
    };
    // In mode 1 the result picks the winning or losing window and stays as it was. In modes 2 and
    // 0 the area opens whatever the result, which is reset to 0.
    for (const Case c : {Case{1, 1, true, false, false}, Case{1, 2, false, true, false},
                         Case{2, 1, false, false, true}, Case{0, 2, false, false, true}}) {
        // Labels a failure with both values in one number: 12 is mode 1 with result 2.
        SCOPED_TRACE(c.mode * 10 + c.result);
        g.settings.DebugMode = c.mode;
        g.world.CurrentOpponent = 3;
        g.duel.DuelResult = c.result;
        auto& f = FormOf<OmbrakWinForm>();
        f.Show();
        EXPECT_EQ(f.Caption, "Ombrak Has Been Summoned!");
        EXPECT_FALSE(f.IsModal());
        ui.Click(f.Command1);
        EXPECT_FALSE(f.Loaded());
        EXPECT_EQ(FormOf<WinForm>().Visible(), c.win);
        EXPECT_EQ(FormOf<LoseForm>().Visible(), c.lose);
        EXPECT_EQ(FormOf<AreaForm>().Visible(), c.area);
        EXPECT_EQ(g.duel.DuelResult, c.area ? 0 : c.result) << "booked only by the road out";
        // The windows are shared between cases, so one left open would break the next case's
        // checks that it is not visible.
        FormOf<WinForm>().Unload();
        FormOf<LoseForm>().Unload();
        FormOf<AreaForm>().Unload();
    }
}

}  // namespace
}  // namespace vantor::testing
