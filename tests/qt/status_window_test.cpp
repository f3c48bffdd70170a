// The status window and the battle ratings as a player sees them, through the real front end.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "cards/card_library.h"
#include "collection/rating_form.h"
#include "collection/status_form.h"
#include "qt_fixture.h"

namespace vantor {
namespace {

using StatusWindow = testing::QtTest;

// Drives the real window from a hand-filled profile: each number set here is read back from a
// widget, first in the status window, then in the ratings window that a click on the record opens.
TEST_F(StatusWindow, ShowsTheRecordAndOpensTheRatingsWithTheirColumns) {
    LoadCardLibrary();
    g.profile.PlayerName = "Ada";
    g.profile.DuelistLevel = 3;
    g.profile.TotalDuelPoints = 350;
    g.profile.DuelPoints = 120;
    // Index 1 gets wins and a loss, index 2 only draws, so two duelists count as met and the
    // ratings table must have exactly two rows.
    g.profile.OppWins[1] = 4;
    g.profile.OppLosses[1] = 1;
    g.profile.OppDraws[2] = 2;
    g.profile.WinCount = 4;
    g.profile.LossCount = 1;
    g.profile.DrawCount = 2;
    auto& status = FormOf<StatusForm>();
    ui.Dispatch(nullptr, [&] { status.Show(); });

    QWidget* win = ui.WindowOf(status);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(win->windowTitle(), "Ada's Duelist Statistics");
    QStringList buttons;
    for (auto* b : win->findChildren<QPushButton*>()) {
        if (b->isVisible()) buttons << b->text();
    }
    // Child order says nothing about the order on the screen, so the captions are sorted before
    // comparing. Hidden buttons were left out above.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"&Close", "&Decks", "&Load", "&Save"}));
    auto* level = WidgetOf<QLabel>(status.DuelLevelPanel);
    ASSERT_NE(level, nullptr);
    // Level 3 with 350 total points reads as 350 out of 600. The spendable 120 in DuelPoints must
    // not appear here.
    EXPECT_EQ(level->text(), "Duelist Level: 3 (350/600)");
    auto* perks = WidgetOf<QListWidget>(status.StatusList);
    ASSERT_NE(perks, nullptr);
    EXPECT_EQ(perks->count(), 6);
    EXPECT_EQ(perks->item(0)->text(), "Two copies of a card per deck");

    // A click on the record opens the ratings: four columns, one row per duelist met.
    QWidget* record = ui.WidgetOf(status.StatsPanel);
    ASSERT_NE(record, nullptr);
    Click(record, Qt::LeftButton);
    Pump();
    auto& ratings = FormOf<RatingForm>();
    ASSERT_TRUE(ratings.Visible());
    auto* table = WidgetOf<QTreeWidget>(ratings.ListView1);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    ASSERT_EQ(table->columnCount(), 4);
    const QStringList headers = {"Character", "Wins", "Losses", "Draws"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(table->headerItem()->text(i), headers[i]);
    // The row checks below go by position, so the table must keep the order it was filled in:
    // index 1 first (4 wins, 1 loss), then index 2 (2 draws).
    EXPECT_FALSE(table->isSortingEnabled());
    ASSERT_EQ(table->topLevelItemCount(), 2);
    EXPECT_EQ(table->topLevelItem(0)->text(1), "4");
    EXPECT_EQ(table->topLevelItem(0)->text(2), "1");
    EXPECT_EQ(table->topLevelItem(1)->text(3), "2");

    // Both windows are unloaded through Dispatch, the ratings first, as they were opened last.
    ui.Dispatch(nullptr, [&] { ratings.Unload(); });
    ui.Dispatch(nullptr, [&] { status.Unload(); });
}

}  // namespace
}  // namespace vantor
