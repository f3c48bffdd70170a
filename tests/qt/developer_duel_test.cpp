// Developer test duels played through the real front end as a new user would, pressing only
// Done: at the end of the player's second turn the hand holds seven cards, the discard window
// comes up with its card and buttons, one card is discarded through it and the duel goes on;
// played on, the duel ends when the computer's attacks take the player's Life Points.
#include <QPushButton>
#include <algorithm>

#include "app/title_form.h"
#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/windows/battle_form.h"
#include "board/windows/duel_side_forms.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "effects/play/pick_windows.h"
#include "qt_fixture.h"
#include "screen_watcher.h"

namespace vantor {
namespace {

using platform::Form;

class DeveloperDuel : public testing::QtTest {
protected:
    DeveloperDuel() {
        folder.Write("DEVEDUVI.INI", "comment\r\ncomment\r\n0\r\nnone\r\n");
        folder.FillPictureFiles();
    }
    QPushButton* Button(const platform::CommandButton& b) { return WidgetOf<QPushButton>(b); }
    // From the title, past its notice, into developer mode through the hidden menu's shortcut,
    // and through rock, paper, scissors onto the duel board.
    void OpenDuel(testing::ScreenWatcher& watch) {
        // The title, past its notice; the developer mode through the hidden menu's shortcut.
        auto& title = FormOf<TitleForm>();
        ui.Dispatch(nullptr, [&] { title.Show(); });
        ASSERT_TRUE(title.Visible());
        QApplication::setActiveWindow(ui.WindowOf(title));
        Button(title.NewGameButton)->setFocus();
        Key(Button(title.NewGameButton), Qt::Key_F12, Qt::ControlModifier);
        ASSERT_EQ(game().settings.DebugMode, 1);
        Button(title.NewGameButton)->click();

        // Rock, paper, scissors in turn until someone wins (throws within one millisecond meet the
        // same answer), then on to the board.
        auto& rps = FormOf<RPSForm>();
        ASSERT_TRUE(rps.Visible());
        const platform::CommandButton* throws[3] = {&rps.RockButton, &rps.PaperButton,
                                                    &rps.ScissorsButton};
        for (int i = 0; i < 30 && !rps.CloseButton.Enabled; ++i) Button(*throws[i % 3])->click();
        ASSERT_TRUE(rps.CloseButton.Enabled);
        watch.LookOverAll();  // the result as it reads
        Button(rps.CloseButton)->click();
    }
    // Lays the pile with these cards, each a new copy of the pile's side.
    static void Lay(const PileRef& pile, const std::vector<int>& cards) {
        for (int i = 1; i <= pile.Capacity(); ++i) pile.Set(i, 0, 0);
        pile.Count() = 0;
        for (int c : cards) {
            pile.Count() += 1;
            pile.Set(pile.Count(), c, NewCardId(pile.side()));
        }
    }
};

TEST_F(DeveloperDuel, DiscardsTheSeventhCardThroughTheWindowAndGoesOn) {
    testing::ScreenWatcher watch(ui, [](const Form& f) -> std::string {
        if (f.Name() == "frmNotice") return "cmdContinue";
        if (f.Name() == "DiscardForm") return "Command3D3";
        return "";
    });
    int windows = 0, handAtWindow = 0, cemeteryAtWindow = 0;
    watch.onLookedOver = [&](Form& f) {
        if (f.Name() != "DiscardForm") return;
        ++windows;
        handAtWindow = Duel().PlayerHandCount;
        cemeteryAtWindow = Duel().PlayerCemeteryCount;
    };

    OpenDuel(watch);
    auto& board = FormOf<BattleForm>();
    ASSERT_TRUE(board.Visible());
    const DuelState& d = Duel();
    int clicks = 0;
    while (clicks < 30 && board.Loaded() &&
           !(windows > 0 && d.TurnSide == 1 && d.Phase == Phase::Draw)) {
        Button(board.DoneButton)->click();
        ++clicks;
    }
    watch.LookOverAll();  // the board as the next turn begins

    EXPECT_EQ(windows, 1);
    EXPECT_EQ(handAtWindow, 7);
    EXPECT_TRUE(board.Visible());
    EXPECT_FALSE(FormOf<DiscardForm>().Loaded());
    EXPECT_EQ(d.TurnSide, 1);
    EXPECT_EQ(d.Phase, 1);
    EXPECT_EQ(board.DoneButton.Caption, "Go to Standby Phase");
    EXPECT_EQ(d.PlayerCemeteryCount, cemeteryAtWindow + 1) << "the discarded card";
    EXPECT_EQ(d.PlayerHandCount, 7) << "six after the discard, then this turn's draw";
    EXPECT_EQ(watch.problems, std::vector<std::string>{});
    watch.CloseAll();
}

// A test duel is a real duel: the computer draws, summons or Sets, attacks, and a player who
// only presses Done loses on Life Points.
TEST_F(DeveloperDuel, AComputerThatAttacksWinsOnLifePoints) {
    testing::ScreenWatcher watch(ui, [](const Form& f) -> std::string {
        if (f.Name() == "frmNotice") return "cmdContinue";
        if (f.Name() == "DiscardForm") return "Command3D3";
        return "";
    });
    OpenDuel(watch);
    auto& board = FormOf<BattleForm>();
    ASSERT_TRUE(board.Visible());
    const DuelState& d = Duel();
    int clicks = 0, mostMonsters = 0, lowestLP = d.PlayerLP;
    while (clicks < 400 && board.Loaded() && !DuelIsOver()) {
        Button(board.DoneButton)->click();
        ++clicks;
        mostMonsters = std::max(mostMonsters, CountMonsters(2));
        lowestLP = std::min(lowestLP, d.PlayerLP);
    }
    EXPECT_GT(mostMonsters, 0) << "the computer summoned or Set";
    EXPECT_LE(d.PlayerLP, 0);
    EXPECT_LE(lowestLP, 0);
    EXPECT_EQ(d.DuelResult, 2);
    EXPECT_GT(d.PlayerDeckCount, 0) << "lost on Life Points, not by deck-out";
    EXPECT_FALSE(board.Loaded());
    EXPECT_TRUE(FormOf<LoseForm>().Visible());
    EXPECT_EQ(watch.problems, std::vector<std::string>{});
    watch.CloseAll();
}

// The deck pick whose card is the fifth instant-win piece decides the duel: its window is gone
// with the duel, and its next showing loads afresh on the next duel's deck.
TEST_F(DeveloperDuel, APickThatDecidesTheDuelTakesItsWindowWithIt) {
    testing::ScreenWatcher watch(ui, [](const Form& f) -> std::string {
        if (f.Name() == "frmNotice") return "cmdContinue";
        if (f.Name() == "ShowDeckForm") return "CloseButton";
        return "";
    });
    OpenDuel(watch);
    auto& board = FormOf<BattleForm>();
    ASSERT_TRUE(board.Visible());
    const auto lay = &DeveloperDuel::Lay;
    lay(HandPile(kPlayer), {7, 8, 9, 10});
    lay(DeckPile(kPlayer), {11});
    Duel().PendingEffect.ArmedCode = 135_fx;
    auto& deck = FormOf<ShowDeckForm>();
    // Shown as a play's road shows it, from a command of the board's.
    ui.Dispatch(&board, [&] { deck.ShowModal(); });
    EXPECT_TRUE(DuelIsOver());
    EXPECT_FALSE(deck.Loaded());
    EXPECT_EQ(ui.WindowOf(deck), nullptr);
    EXPECT_FALSE(board.Loaded());

    // The next duel's deck window loads afresh, on that duel's deck.
    lay(DeckPile(kPlayer), {8, 7});
    Duel().PendingEffect.ArmedCode = 0;
    deck.Load();
    EXPECT_EQ(deck.NamePanel.Caption, Card(8).Name);
    EXPECT_EQ(Duel().PickerPosition, 1);
    deck.Unload();
}

// The Fusion Deck picture opens its viewer, which stays open while a 540 card is played and its
// monster clicked: the Fusion Deck window comes up for the pick loaded afresh, and the monster
// chosen in it takes the clicked one's place.
TEST_F(DeveloperDuel, A540PickOverTheFusionDeckViewerSummonsTheChosenMonster) {
    constexpr int kPlain = 2;     // a Level 4 Normal Monster
    constexpr int kFusion = 209;  // a Level 4 Fusion Monster
    constexpr int kOmen = 972;    // a Magic card with the 540 effect
    testing::ScreenWatcher watch(ui, [](const Form& f) -> std::string {
        if (f.Name() == "frmNotice") return "cmdContinue";
        if (f.Name() == "DiscardForm") return "Command3D3";
        if (f.Name() == "frmFusionDeck") return "cmdClose";  // "Choose" on the first card
        return "";
    });
    int pickShowings = 0;
    watch.onLookedOver = [&](Form& f) {
        if (f.Name() == "frmFusionDeck" && f.IsModal()) ++pickShowings;
    };
    OpenDuel(watch);
    auto& board = FormOf<BattleForm>();
    ASSERT_TRUE(board.Visible());
    DuelState& d = Duel();
    for (int clicks = 0;
         clicks < 40 && board.Loaded() && !(d.TurnSide == kPlayer && d.Phase == Phase::Main1);
         ++clicks)
        Button(board.DoneButton)->click();
    ASSERT_TRUE(d.TurnSide == kPlayer && d.Phase == Phase::Main1);
    ASSERT_EQ(d.PlayerNormalSummoned, 0);
    // Nothing of the computer's answers the play.
    Lay(HandPile(kOpponent), {});
    for (int n = 1; n <= 5; ++n) ClearMagicTrapSlot(kOpponent, n);
    Lay(HandPile(kPlayer), {kPlain, kOmen});
    Lay(FusionPile(kPlayer), {kFusion});
    d.CurrentIndex = 1;
    Button(board.PlayButton)->click();  // the Normal Monster, answered in defence
    int zone = 0;
    for (int z = 1; z <= 5; ++z)
        if (MonsterAt(kPlayer, z).CardNumber == kPlain) zone = z;
    ASSERT_NE(zone, 0);

    Click(WidgetOf(board.picYourFusion), Qt::LeftButton);
    auto& fusion = FormOf<frmFusionDeck>();
    ASSERT_TRUE(fusion.Visible());
    ASSERT_FALSE(fusion.IsModal());
    d.CurrentIndex = 1;
    ASSERT_EQ(HandPile(kPlayer)[1], kOmen);
    Button(board.PlayButton)->click();
    ASSERT_EQ(d.PendingEffect.ArmedCode, 540_fx);
    Click(WidgetOf(board.YourMonPic[zone - 1]), Qt::LeftButton);
    PumpUntil([&] { return !fusion.Loaded(); });

    EXPECT_EQ(pickShowings, 1);
    EXPECT_FALSE(fusion.Loaded());
    EXPECT_EQ(FusionPile(kPlayer).Count(), 0);
    int placed = 0;
    for (int z = 1; z <= 5; ++z)
        if (MonsterAt(kPlayer, z).CardNumber == kFusion) placed = z;
    EXPECT_NE(placed, 0) << "the Fusion monster chosen comes in the clicked one's place";
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    EXPECT_EQ(watch.problems, std::vector<std::string>{});
    watch.CloseAll();
}

}  // namespace
}  // namespace vantor
