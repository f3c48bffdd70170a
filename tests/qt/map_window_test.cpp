// The world map as a player sees it, through the real front end.
#include <QPushButton>

#include "cards/card_library.h"
#include "qt_fixture.h"
#include "world/game_map_form.h"

namespace vantor {
namespace {

using MapWindow = testing::QtTest;

// Puts the map form on the screen and compares its window title and visible button texts with what
// a player should find. Settings and profile are filled in before Show, so that the form meets
// them when it opens.
TEST_F(MapWindow, OpensWithTheCityAndItsButtons) {
    g.settings.CharPicPath = folder.Path() + "\\CHAR_PIC\\";
    LoadCardLibrary();
    g.profile.DuelistLevel = 4;
    g.profile.ProgressFlags[20] = 1;  // no random message
    g.profile.UnlockMarkers[9] = kMarkerWord20;
    auto& map = FormOf<GameMapForm>();
    ui.Dispatch(nullptr, [&] { map.Show(); });

    QWidget* win = ui.WindowOf(map);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(win->windowTitle(), kMapCaption);
    QStringList captions;
    // Hidden buttons are left out, so the Stage &5 check passes whether that button is absent or
    // just not shown. Texts keep their ampersands.
    for (auto* b : win->findChildren<QPushButton*>()) {
        if (b->isVisible()) captions << b->text();
    }
    for (const char* expected :
         {"Stage &1", "Stage &2", "Stage &3", "Stage &4", "&Card Shop", "Card &Shop", "&Password",
          "&Duelist Status", "Stor&y Stage", "Secret Stage", "&Quit Game"}) {
        EXPECT_TRUE(captions.contains(expected)) << expected;
    }
    EXPECT_FALSE(captions.contains("Stage &5"));
    ui.Dispatch(nullptr, [&] { map.Unload(); });
}

}  // namespace
}  // namespace vantor
