// A player without developer mode reaches every window the map leads to by buttons alone,
// and leaves each of them by its own buttons back to the map.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/title_form.h"
#include "collection/credits_form.h"
#include "collection/deck_form.h"
#include "collection/load_form.h"
#include "collection/password_form.h"
#include "collection/rating_form.h"
#include "collection/save_form.h"
#include "collection/shop_form.h"
#include "collection/status_form.h"
#include "world/map_fixture.h"
#include "world/story_form.h"

namespace vantor {
namespace {

class MapWalkTest : public MapTest {
protected:
    MapWalkTest() {
        g.settings.DebugMode = 0;
        g.profile.DuelistLevel = 4;      // the second shop and the password shop
        g.profile.ProgressFlags[1] = 1;  // the credits
        g.profile.StoryMarkers[1] = 0;   // the first storyline waits at its first chapter
        LegalDeckOne();
    }

    // The map is shown again, and nothing but the map is open.
    void ExpectBackOnTheMap(const std::string& from) {
        SCOPED_TRACE(from);
        EXPECT_TRUE(FormOf<GameMapForm>().Visible());
        for (platform::Form* f : std::vector<platform::Form*>{
                 &FormOf<ShopForm>(), &FormOf<PasswordForm>(), &FormOf<StatusForm>(),
                 &FormOf<SaveForm>(), &FormOf<LoadForm>(), &FormOf<DeckForm>(),
                 &FormOf<RatingForm>(), &FormOf<CreditsForm>(), &FormOf<frmStory>()}) {
            EXPECT_FALSE(f->Visible()) << f->Name();
        }
    }
};

TEST_F(MapWalkTest, EveryWindowIsReachedAndLeftByButtonsAlone) {
    auto& map = FormOf<GameMapForm>();
    map.Show();
    ASSERT_TRUE(map.Visible());
    EXPECT_FALSE(map.cmdIncrease.IsShown());

    for (platform::CommandButton* shopButton : {&map.Shop1Button, &map.Shop2Button}) {
        ui.Click(*shopButton);
        auto& shop = FormOf<ShopForm>();
        EXPECT_TRUE(shop.Visible());
        EXPECT_FALSE(map.Loaded());
        ui.Click(shop.LeaveButton);
        ExpectBackOnTheMap(shopButton->Name());
    }

    ui.Click(map.PasswordButton);
    ASSERT_TRUE(FormOf<PasswordForm>().Visible());
    ui.Click(FormOf<PasswordForm>().CloseButton);
    ExpectBackOnTheMap("password shop");

    // The status window and everything it opens.
    ui.Click(map.StatusButton);
    auto& status = FormOf<StatusForm>();
    ASSERT_TRUE(status.Visible());
    EXPECT_FALSE(status.CheatButton.IsShown());

    ui.Click(status.SaveButton);
    ASSERT_TRUE(FormOf<SaveForm>().Visible());
    ui.Click(FormOf<SaveForm>().CancelButton);
    EXPECT_FALSE(FormOf<SaveForm>().Loaded());

    ui.Click(status.DecksButton);
    ASSERT_TRUE(FormOf<DeckForm>().Visible());
    ui.Click(FormOf<DeckForm>().ExitButton);
    EXPECT_FALSE(FormOf<DeckForm>().Loaded());

    ui.Click(status.StatsPanel);
    ASSERT_TRUE(FormOf<RatingForm>().Visible());
    ui.Click(FormOf<RatingForm>().Command1);
    EXPECT_FALSE(FormOf<RatingForm>().Loaded());

    ui.Click(status.LoadButton);
    ASSERT_TRUE(FormOf<LoadForm>().Visible());
    EXPECT_FALSE(status.Loaded());
    ui.Click(FormOf<LoadForm>().CancelButton);
    ASSERT_TRUE(status.Visible());

    ui.Click(status.CloseButton);
    ExpectBackOnTheMap("status window");

    ui.Click(map.CreditsButton);
    ASSERT_TRUE(FormOf<CreditsForm>().Visible());
    ui.Click(FormOf<CreditsForm>().CloseButton);
    ExpectBackOnTheMap("credits");

    // The story's close box leads back to the map with the story where it was.
    ASSERT_TRUE(map.cmdStoryStage.IsShown());
    ui.Click(map.cmdStoryStage);
    ASSERT_TRUE(FormOf<frmStory>().Visible());
    ui.CloseBox(FormOf<frmStory>());
    ExpectBackOnTheMap("story");
    EXPECT_EQ(g.profile.Storyline, 1);
    EXPECT_EQ(g.profile.StoryStep, 0);

    // Quit Game passes the title window's start-up.
    folder.Write("DEVEDUVI.INI", "; a\r\n; b\r\n0\r\n\r\n");
    FillPictureFiles();
    ui.OnModal("frmNotice", [this](platform::Form&) { ui.Click(FormOf<frmNotice>().cmdContinue); });
    ui.Click(FormOf<GameMapForm>().Command3D2);
    EXPECT_TRUE(FormOf<TitleForm>().Visible());
    EXPECT_FALSE(FormOf<GameMapForm>().Loaded());
}

}  // namespace
}  // namespace vantor
