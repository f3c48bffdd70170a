// The windows around a duel: the deck choice, the first-move game and the windows at a duel's
// end, each checked outside a running duel.
#include <gtest/gtest.h>

#include <string>

#include "board/windows/duel_side_forms.h"
#include "board/windows/reward_forms.h"
#include "platform/files.h"
#include "platform/random.h"
#include "state/game.h"
#include "support/game_test.h"
#include "world/area_form.h"

namespace vantor::testing {
namespace {

// Drives the windows as a user would: each test lays out the shared game state, shows a form
// obtained through FormOf, clicks its buttons through ui, then reads captions, enabled flags and
// state back. The windows pass control on to one another, so a click on one is often checked by
// what another now shows. Tests with a table run their cases on one fixture, so every case must
// unload the windows it leaves open before the next begins. The three throws are numbered from 1,
// and the clock search below relies on that numbering.
constexpr int kRock = 1;
constexpr int kPaper = 2;
constexpr int kScissors = 3;

class SideWindowsTest : public GameTest {
protected:
    // The path needs its closing slash because Pic appends the file name directly.
    SideWindowsTest() { g.settings.CardPicPath = folder.Path() + "/CARD_PIC/"; }

    // Writes only these three fields; the rest of the record keeps what it held.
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
        // The loop has no upper limit and returns with the clock still at the moment found. The
        // throw is a fraction times 3, cut to a whole number, plus 1: a draw of 0.5 gives 1.5,
        // then 1, then 2, which is Paper. The probe is a generator of its own, so the search does
        // not advance g.rng.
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
    // All nine pairs of throws. A firstMover of 1 means the player won the throw, 2 the opponent.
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
        ClockForOpponentThrow(c.opp);
        // The seed differs with each pair, for example 12345 + 7 + 2 = 12354 for Rock against
        // Paper. The expected throw depends on the click reseeding from the clock rather than
        // drawing on from here.
        g.rng.Seed(12345 + c.mine * 7 + c.opp);  // whatever came before must not matter
        // 9 is neither 1 nor 2, so a tie that wrote a first mover would show.
        g.screen.FirstMover = 9;
        ui.Click(c.mine == kRock    ? f.RockButton
                 : c.mine == kPaper ? f.PaperButton
                                    : f.ScissorsButton);
        EXPECT_EQ(g.screen.RpsChoice, c.mine);
        EXPECT_EQ(f.ResultPanel.Caption, c.text);
        const bool decided = c.firstMover != 0;
        EXPECT_EQ(g.screen.FirstMover, decided ? c.firstMover : 9);
        // After a tie the window cannot be closed and the throws stay open; once decided, it is
        // the other way round.
        EXPECT_EQ(f.CloseButton.Enabled, decided);
        for (platform::CommandButton* b : {&f.RockButton, &f.PaperButton, &f.ScissorsButton})
            EXPECT_EQ(b->Enabled, !decided);
        // The next case expects a newly shown window with RpsChoice back at 0.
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
            // Each value names its deck and position, so card 5 of deck 2 is 205. A copy from the
            // wrong deck or shifted by one place fails.
            for (int p = 1; p <= 40; ++p) g.profile.SavedDecks(n, p) = n * 100 + p;
            // Deck n holds n fusion cards and then zeros: deck 3 is 30, 30, 30 and seventeen
            // zeros.
            for (int p = 1; p <= 20; ++p) g.profile.SavedFusionDecks(n, p) = p <= n ? n * 10 : 0;
        }
        // The copy has to overwrite all 20 places, zeros included, or a 77 remains after the last
        // fusion card.
        g.duel.PlayerDuelFusionDeck.Fill(77);  // left over from an earlier duel
        auto& f = FormOf<SelectDeckForm>();
        f.Show();
        // The buttons count from 0 while the deck slots count from 1.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(f.cmdDeck[i].Enabled, c.used[i] == 1) << i;
        ui.Click(f.cmdDeck[c.chosen - 1]);
        EXPECT_FALSE(f.Loaded());
        EXPECT_TRUE(FormOf<RPSForm>().Visible());
        EXPECT_FALSE(FormOf<RPSForm>().IsModal());
        for (int p = 1; p <= 40; ++p) EXPECT_EQ(g.duel.PlayerDuelDeck[p], c.chosen * 100 + p);
        for (int p = 1; p <= 20; ++p)
            EXPECT_EQ(g.duel.PlayerDuelFusionDeck[p], p <= c.chosen ? c.chosen * 10 : 0) << p;
        FormOf<RPSForm>().Unload();
    }
}

// Paging onto a candidate whose picture cannot be loaded must not keep showing the last one.
TEST_F(SideWindowsTest, RewardCandidateWithAMissingPictureShowsNoOtherCardsPicture) {
    folder.Write("CARD_PIC/FIRST.JPG", "picture");
    Define(500, "Lantern Drake", "FIRST.JPG");
    Define(501, "Hollow Reed", "GONE.JPG");
    // Only the second candidate is 501, the card whose picture file was never written.
    for (int i = 1; i <= 5; ++i) g.duel.RewardCards[i] = i == 2 ? 501 : 500;
    auto& f = FormOf<WinCardForm>();
    f.Show();
    EXPECT_EQ(f.PictureBox.Picture, Pic("FIRST.JPG"));
    ui.Click(f.RightButton);
    EXPECT_EQ(g.duel.CurrentIndex, 2);
    EXPECT_EQ(f.PictureBox.Picture, "");
    // rfind with position 0 can only match at the start, so this tests the prefix and leaves the
    // rest of the tip open.
    EXPECT_EQ(f.PictureBox.ToolTipText.rfind("Hollow Reed (", 0), 0u);
    ui.Click(f.LeftButton);
    EXPECT_EQ(f.PictureBox.Picture, Pic("FIRST.JPG"));
    // Pages back to candidate 2 before closing, because closing awards the candidate on show: 501
    // gains a copy and 500 none.
    ui.Click(f.RightButton);
    ui.Click(f.CloseButton);
    EXPECT_EQ(g.profile.OwnedCopies[501], 1);
    EXPECT_EQ(g.profile.OwnedCopies[500], 0);
    EXPECT_FALSE(f.Loaded());
}

TEST_F(SideWindowsTest, FivePieceWindowLeadsToTheResultOrTheAfterDuelRoutine) {
    struct Case {
        int mode, result;
        bool win, lose, area;
    };
    // Only mode 1 goes on to the win or lose window, picked by the result; modes 2 and 0 go to the
    // area window whatever the result.
    for (const Case c : {Case{1, 1, true, false, false}, Case{1, 2, false, true, false},
                         Case{2, 1, false, false, true}, Case{0, 2, false, false, true}}) {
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
        // The way to the area window sets the result back to 0, while the win and lose windows
        // still find it unchanged.
        EXPECT_EQ(g.duel.DuelResult, c.area ? 0 : c.result) << "booked only by the road out";
        FormOf<WinForm>().Unload();
        FormOf<LoseForm>().Unload();
        FormOf<AreaForm>().Unload();
    }
}

}  // namespace
}  // namespace vantor::testing
