// The credits window: its fixed text, its look, and that only its own button closes it.
#include "collection/credits_form.h"

#include <gtest/gtest.h>

#include <string>

#include "cards/card_library.h"
#include "state/game.h"
#include "state/save_format.h"
#include "support/game_test.h"
#include "world/game_map_form.h"

namespace vantor {
namespace {

using platform::Tw;

const std::string kCredits =
    "----- CREDITS -----\r\n"
    "\r\n"
    "ORIGINAL PROGRAMMING\r\n"
    "Tobin Archwell\r\n"
    "\r\n"
    "ORIGINAL ART\r\n"
    "Tobin Archwell\r\n"
    "\r\n"
    "EXISTING CARD SCANS\r\n"
    "From the trading card game\r\n"
    "and\r\n"
    "www.scanvault-archive.example\r\n"
    "\r\n"
    "TITLE PICTURE FROM\r\n"
    "www.ashfall-gallery.example\r\n"
    "\r\n"
    "PLAYTESTERS\r\n"
    "Mirela Vosk\r\n"
    "Daven Hollis\r\n"
    "...and a cast of thousands";

using CreditsFormTest = testing::GameTest;

TEST_F(CreditsFormTest, ItShowsTheTwentyLinesInALockedCentredBox) {
    auto& f = FormOf<CreditsForm>();
    f.Show();
    EXPECT_EQ(f.Caption, "Credits For Ryz's Vantor! Trelvane");
    EXPECT_EQ(f.txtCredits.Text, kCredits);
    EXPECT_TRUE(f.txtCredits.MultiLine);
    EXPECT_TRUE(f.txtCredits.Locked);
    EXPECT_EQ(f.txtCredits.Alignment, platform::Align::Center);
    EXPECT_EQ(f.txtCredits.ForeColor, platform::kWhite);
    EXPECT_EQ(f.txtCredits.BackColor, platform::kBlack);
    EXPECT_EQ(f.BackColor, platform::kBlack);
    EXPECT_EQ(f.Width, Tw(7365));
    EXPECT_EQ(f.Height, Tw(5820));
    EXPECT_EQ(f.txtCredits.Left, Tw(3360));
    EXPECT_EQ(f.txtCredits.Width, Tw(3735));
    EXPECT_EQ(f.CloseButton.Caption, "Close");
    EXPECT_EQ(f.CloseButton.Top, Tw(5160));
}

TEST_F(CreditsFormTest, OnlyCloseClosesItAndShowingAgainDoesNotRebuild) {
    auto& f = FormOf<CreditsForm>();
    f.Show();
    EXPECT_THROW(ui.CloseBox(f), platform::HeadlessFailure);
    EXPECT_TRUE(f.Visible());

    f.txtCredits.Text = "changed";
    f.Show();
    EXPECT_EQ(f.txtCredits.Text, "changed");

    ui.Click(f.CloseButton);
    EXPECT_FALSE(f.Loaded());
    f.Show();
    EXPECT_EQ(f.txtCredits.Text, kCredits);
}

TEST_F(CreditsFormTest, TheFinishedGamesMapOpensIt) {
    LoadCardLibrary();
    g.settings.CharPicPath = folder.Path() + "\\CHAR_PIC\\";
    g.settings.MusicPath = folder.Path() + "\\MUS_DAT\\";
    g.profile.StoryMarkers[1] = kStory1Finished;
    g.profile.StoryMarkers[2] = kStory2Finished;
    g.profile.DuelistLevel = 1;
    g.profile.DeckSlotUsed[1] = 1;
    auto& map = FormOf<GameMapForm>();
    map.Show();
    EXPECT_FALSE(map.CreditsButton.Visible);

    map.Unload();
    g.profile.ProgressFlags[1] = 1;
    map.Show();
    ui.Click(map.CreditsButton);
    EXPECT_TRUE(FormOf<CreditsForm>().Visible());
    EXPECT_EQ(FormOf<CreditsForm>().txtCredits.Text, kCredits);
}

}  // namespace
}  // namespace vantor
