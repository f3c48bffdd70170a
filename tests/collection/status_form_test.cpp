// The status window: what it shows for a profile, fixed at load, and the replay questions.
#include "collection/status_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/title_form.h"
#include "cards/card_library.h"
#include "collection/debug_form.h"
#include "collection/load_form.h"
#include "collection/rating_form.h"
#include "collection/save_form.h"
#include "collection/shop_form.h"
#include "state/game.h"
#include "state/save_format.h"
#include "support/game_test.h"
#include "world/area_form.h"
#include "world/game_map_form.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

// These tests set up the profile and settings in g, open the status window, act on its controls
// through ui and compare its captions, list rows and window states with expected values. The
// window fills its captions when it loads, so a test writes the profile before it opens the window
// and has to unload it before new values can show. The later tests follow the window's links to
// the load, save, rating, debug and map windows, and check which windows stay open and what a
// replay answer does to the story fields.
const std::string kOne = "One copy of a card per deck";
const std::string kTwo = "Two copies of a card per deck";
const std::string kThree = "Three copies of a card per deck";
const std::string kPassword = "Password mode is unlocked";
const std::string kRare = "Increased chance for getting rare cards from opponent";

class StatusFormTest : public testing::GameTest {
protected:
    // Show on a window that is already loaded leaves its captions as they were. The reference
    // stays usable after a close, so tests go on to ask it for Loaded() or read it again after a
    // reopening.
    StatusForm& Open() {
        auto& f = FormOf<StatusForm>();
        f.Show();
        return f;
    }
};

// The perks are compared with the whole list, so each case gives all six rows, the empty ones
// included.
struct LevelCase {
    int level;
    int total;
    std::string panel;
    std::vector<std::string> perks;
};

TEST_F(StatusFormTest, TheLevelPanelAndPerkRowsFollowTheLevelTable) {
    // The level shown is the stored one, not one worked out from the points. Levels 0 and 11 lie
    // outside the table: both show 0 as the next goal, level 0 has no perks and level 11 keeps
    // those of level 10.
    const std::vector<LevelCase> cases = {
        {1, 40, "Duelist Level: 1 (40/100)", {kOne, "", "", "", "", ""}},
        {3, 350, "Duelist Level: 3 (350/600)", {kTwo, "", "", "", "", ""}},
        {4, 600, "Duelist Level: 4 (600/1000)", {kThree, kPassword, "", "", "", ""}},
        {8, 7000, "Duelist Level: 8 (7000/11000)", {kThree, kPassword, kRare, "", "", ""}},
        {10, 20000, "Duelist Level: 10 (20000/0)", {kThree, kPassword, kRare, "", "", ""}},
        {0, 5, "Duelist Level: 0 (5/0)", {"", "", "", "", "", ""}},
        {11, 30000, "Duelist Level: 11 (30000/0)", {kThree, kPassword, kRare, "", "", ""}},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.level);
        g.profile.DuelistLevel = c.level;
        g.profile.TotalDuelPoints = c.total;
        StatusForm& f = Open();
        EXPECT_EQ(f.DuelLevelPanel.Caption, c.panel);
        EXPECT_EQ(f.StatusList.List, c.perks);
        // Closing unloads the window, which lets the next case load its own level; left open, it
        // would still show this one.
        ui.Click(f.CloseButton);
        EXPECT_FALSE(f.Loaded());
    }
}

TEST_F(StatusFormTest, ItShowsTheRecordAsLoadedAndClearsTheLoadWindowsMarker) {
    g.profile.PlayerName = "";
    g.profile.DuelPoints = 1234;
    // The total of 30000 + 3000 + 1 is 33001, above 32767, so a sum held in a signed 16-bit
    // integer would overflow here.
    g.profile.WinCount = 30000;
    g.profile.LossCount = 3000;
    g.profile.DrawCount = 1;
    // A value other than 0 beforehand, so that the 0 expected below proves the load cleared it.
    g.effects.PickResult2 = 1;
    StatusForm& f = Open();
    EXPECT_EQ(f.Caption, "'s Duelist Statistics");
    EXPECT_EQ(g.effects.PickResult2, 0);
    EXPECT_EQ(f.DuelPointsPanel.Caption, "Duel Points: \r\n1234");
    EXPECT_EQ(f.TotalBattlesPanel.Caption, "Total Duels: \r\n33001");
    EXPECT_EQ(f.StatsPanel.Caption, "\r\n30000 / 3000 / 1");
    EXPECT_EQ(f.DrawsPanel.Caption, "(Click above to see your Duel Record.)");
    EXPECT_FALSE(f.StatusList.Enabled);
    EXPECT_FALSE(f.lstStoryFinished.Visible);
    EXPECT_FALSE(f.ControlBox);

    // A second Show must not refill the panel: the caption stays at 1234 although the profile now
    // holds 1.
    g.profile.DuelPoints = 1;
    f.Show();
    EXPECT_EQ(f.DuelPointsPanel.Caption, "Duel Points: \r\n1234");

    ui.Click(f.StatsPanel);
    EXPECT_TRUE(FormOf<RatingForm>().Visible());
    EXPECT_TRUE(f.Visible());
}

TEST_F(StatusFormTest, DebugShowsOnlyInDeveloperMode) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        g.settings.DebugMode = mode;
        StatusForm& f = Open();
        EXPECT_EQ(f.CheatButton.Visible, mode > 0);
        if (mode > 0) {
            ui.Click(f.CheatButton);
            EXPECT_TRUE(FormOf<DebugForm>().Visible());
            EXPECT_TRUE(f.Visible());
            // Closed again so that the check for mode 2 cannot pass on the window mode 1 opened.
            FormOf<DebugForm>().Unload();
        } else {
            f.CheatButton_Click();  // hidden at mode 0, and inert there all the same
            EXPECT_FALSE(FormOf<DebugForm>().Loaded());
        }
        f.Unload();
    }
}

TEST_F(StatusFormTest, LoadClosesTheWindowAndCancelReopensIt) {
    StatusForm& f = Open();
    ui.Click(f.LoadButton);
    EXPECT_FALSE(f.Loaded());
    EXPECT_TRUE(FormOf<LoadForm>().Visible());

    // Changed while the status window is unloaded: the 77 and the cleared marker below show that
    // Cancel loads it afresh.
    g.profile.DuelPoints = 77;
    g.effects.PickResult2 = 5;
    ui.Click(FormOf<LoadForm>().CancelButton);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.DuelPointsPanel.Caption, "Duel Points: \r\n77");
    EXPECT_EQ(g.effects.PickResult2, 0);
}

TEST_F(StatusFormTest, ASaveWhileItIsOpenChangesNothingShown) {
    g.profile.DuelPoints = 100;
    g.profile.WinCount = 3;
    StatusForm& f = Open();
    const std::string points = f.DuelPointsPanel.Caption;
    const std::string record = f.StatsPanel.Caption;
    g.profile.DuelPoints = 250;
    g.profile.WinCount = 4;

    ui.Click(f.SaveButton);
    // Queued before the click, because the save asks for its text while the click is being
    // handled.
    ui.QueueInput("Before the rival");
    ui.Click(FormOf<SaveForm>().SavePanel[0]);
    // Stops the test here, since unchanged captions would prove nothing if no save had taken
    // place.
    ASSERT_FALSE(FormOf<SaveForm>().Loaded()) << "the save did not complete";
    EXPECT_EQ(f.DuelPointsPanel.Caption, points);
    EXPECT_EQ(f.StatsPanel.Caption, record);

    // Opened again, it shows the game as it is now.
    ui.Click(f.CloseButton);
    Open();
    EXPECT_EQ(f.DuelPointsPanel.Caption, "Duel Points: \r\n250");
    EXPECT_NE(f.StatsPanel.Caption, record);
}

// The markers, storyline and step before the click, the answers queued, the questions expected in
// order, and the same four fields afterwards.
struct ReplayCase {
    const char* what;
    int marker1, marker2, storyline, step;
    std::vector<int> answers;
    std::vector<std::string> asked;
    int wantMarker1, wantMarker2, wantStoryline, wantStep;
};

TEST_F(StatusFormTest, TheReplayQuestions) {
    LoadCardLibrary();
    g.settings.CharPicPath = folder.Path() + "\\CHAR_PIC\\";
    g.settings.MusicPath = folder.Path() + "\\MUS_DAT\\";
    const std::string q1 =
        std::string("Would you like to replay the [") + kStoryline1Title + "] storyline?";
    const std::string q2 = "Would you like to replay the [Ombrak] storyline?";
    const int F1 = kStory1Finished, R1 = kStory1Replay, F2 = kStory2Finished, R2 = kStory2Replay;
    // A finished storyline is asked about even while another runs; one marked as replayed only
    // while Storyline is 0. With both finished, Yes to 1 sets Storyline to 1, yet 2 is still
    // asked, and a second Yes ends at storyline 2, step 2000. With both replayed, Yes to 1 makes
    // Storyline 1, so the question about 2 is left out.
    const std::vector<ReplayCase> cases = {
        {"1 finished, none active, Yes", F1, 0, 0, 0, {vbYes}, {q1}, R1, 0, 1, 0},
        {"1 finished, none active, No", F1, 0, 0, 0, {vbNo}, {q1}, F1, 0, 0, 0},
        {"1 being replayed", R1, 0, 1, 30, {}, {}, R1, 0, 1, 30},
        {"1 finished while 2 runs first time", F1, 0, 2, 2040, {vbYes}, {q1}, R1, 0, 1, 0},
        {"1 replayed while 2 runs", R1, 0, 2, 2040, {}, {}, R1, 0, 2, 2040},
        {"both, No then Yes", F1, F2, 0, 0, {vbNo, vbYes}, {q1, q2}, F1, R2, 2, 2000},
        {"both finished, Yes to both", F1, F2, 0, 0, {vbYes, vbYes}, {q1, q2}, R1, R2, 2, 2000},
        {"both replayed, Yes to 1 skips 2", R1, R2, 0, 0, {vbYes}, {q1}, R1, R2, 1, 0},
        {"both, No to both", F1, F2, 0, 0, {vbNo, vbNo}, {q1, q2}, F1, F2, 0, 0},
    };
    for (const ReplayCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh profile for each case, as a Yes in the one before changed the markers, storyline
        // and step.
        g.profile = PlayerProfile{};
        g.profile.DuelistLevel = 1;
        g.profile.DeckSlotUsed[1] = 1;
        g.profile.StoryMarkers[1] = c.marker1;
        g.profile.StoryMarkers[2] = c.marker2;
        g.profile.Storyline = c.storyline;
        g.profile.StoryStep = c.step;
        StatusForm& f = Open();
        ASSERT_TRUE(f.lstStoryFinished.Visible);
        // Drops the boxes recorded so far, so that only those raised by the click are compared.
        ui.ClearRecords();
        for (int a : c.answers) ui.QueueAnswer(a);
        ui.MouseDown(f.lstStoryFinished, platform::kRightButton);
        std::vector<std::string> asked;
        for (const auto& box : ui.Boxes) {
            // Boxes with other titles are passed over; only the questions count, and their order
            // matters.
            if (box.Title != "Confirmation") continue;
            EXPECT_TRUE(box.YesNo());
            asked.push_back(box.Text);
        }
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(g.profile.StoryMarkers[1], c.wantMarker1);
        EXPECT_EQ(g.profile.StoryMarkers[2], c.wantMarker2);
        EXPECT_EQ(g.profile.Storyline, c.wantStoryline);
        EXPECT_EQ(g.profile.StoryStep, c.wantStep);
        EXPECT_TRUE(f.Visible());
        // A replay that starts must also bring up the map with its story button showing.
        if (c.wantStoryline != c.storyline) {
            EXPECT_TRUE(FormOf<GameMapForm>().Visible());
            EXPECT_TRUE(FormOf<GameMapForm>().cmdStoryStage.Visible);
        }
        f.Unload();
        // The map is unloaded too, or a later case could find it visible without having opened it.
        FormOf<GameMapForm>().Unload();
    }
}

TEST_F(StatusFormTest, BothStorylinesAreListedInOrder) {
    g.profile.StoryMarkers[1] = kStory1Replay;
    g.profile.StoryMarkers[2] = kStory2Finished;
    StatusForm& f = Open();
    // A storyline marked as replayed is listed as finished as well.
    EXPECT_EQ(f.lstStoryFinished.List,
              (std::vector<std::string>{std::string(kStoryline1Title) + " Storyline Finished",
                                        "Ombrak Storyline Finished"}));
}

TEST_F(StatusFormTest, EachRoadOffTheMapClosesItAndWhatItOpened) {
    LoadCardLibrary();
    g.settings.CharPicPath = folder.Path() + "\\CHAR_PIC\\";
    g.settings.MusicPath = folder.Path() + "\\MUS_DAT\\";
    g.profile.StoryMarkers[1] = kStory1Finished;
    g.profile.StoryMarkers[2] = kStory2Finished;
    g.profile.DuelistLevel = 4;
    g.profile.DeckSlotUsed[1] = 1;
    // Quit Game passes the title window's start-up.
    folder.Write("DEVEDUVI.INI", "; a\r\n; b\r\n0\r\n\r\n");
    FillPictureFiles();
    // Set before any road is taken, since a modal window has to be answered while the click that
    // opened it is still running.
    ui.OnModal("frmNotice", [this](platform::Form&) { ui.Click(FormOf<frmNotice>().cmdContinue); });
    auto& map = FormOf<GameMapForm>();
    const std::vector<platform::CommandButton*> roads = {
        &map.Area1Button, &map.Area4Button, &map.Shop1Button, &map.Shop2Button, &map.Command3D2};
    for (platform::CommandButton* road : roads) {
        SCOPED_TRACE(road->Name());
        map.Show();
        ui.Click(map.StatusButton);
        auto& status = FormOf<StatusForm>();
        ui.Click(status.SaveButton);
        ui.Click(status.StatsPanel);
        // Shown directly, because the status window's own Load button would close that window, and
        // all four must be open when the road is taken.
        FormOf<LoadForm>().Show();
        ui.Click(*road);
        for (platform::Form* f : std::vector<platform::Form*>{
                 &status, &FormOf<SaveForm>(), &FormOf<LoadForm>(), &FormOf<RatingForm>()}) {
            EXPECT_FALSE(f->Loaded()) << f->Name();
        }
        // Unloads wherever the road led, and the map itself, so that each road starts from a newly
        // loaded map.
        for (platform::Form* f : std::vector<platform::Form*>{
                 &FormOf<AreaForm>(), &FormOf<ShopForm>(), &FormOf<TitleForm>(), &map}) {
            f->Unload();
        }
    }
}

}  // namespace
}  // namespace vantor
