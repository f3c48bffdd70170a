// The discard window as the player works it: the card on show with its name and picture, the
// counts it opened with, paging round the hand, and Done where the opener shows it.
#include "board/screen/duel_screen.h"
#include "effects/play/pick_windows.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace vantor {
namespace {

using testing::GameTest;

class DiscardWindow : public GameTest {
protected:
    DiscardWindow() {
        g.settings.CardPicPath = platform::AppPath("\\CARD_PIC\\");
        const char* names[4] = {"", "Ashen Wisp", "Brine Golem", "Cinder Lark"};
        for (int i = 1; i <= 3; ++i) {
            g.cards[100 + i].Name = names[i];
            g.cards[100 + i].Picture = "CARD" + std::to_string(i) + ".JPG";
            g.duel.PlayerHand[i] = 100 + i;
        }
        g.duel.PlayerHandCount = 3;
        g.duel.DiscardsLeft = 2;
    }
    // What the window shows: name, picture file, "position/hand count", cards still to go.
    static std::string Shown(const DiscardForm& f) {
        const std::string& pic = f.PictureBox.Picture;
        return f.CardNamePanel.Caption + " | " + pic.substr(pic.find_last_of('\\') + 1) + " | " +
               f.CardToDiscardPanel.Caption + "/" + f.YourHandCountPanel.Caption + " | " +
               f.AmountTD.Caption;
    }
};

TEST_F(DiscardWindow, PagesRoundTheHandAndKeepsTheCountsItOpenedWith) {
    std::vector<std::string> seen;
    ui.OnModal("DiscardForm", [&](platform::Form& form) {
        auto& f = static_cast<DiscardForm&>(form);
        seen.push_back(Shown(f));
        ui.Click(f.Command3D1);  // from the first card to the last
        seen.push_back(Shown(f));
        ui.Click(f.Command3D2);  // and on round to the first
        seen.push_back(Shown(f));
        ui.Click(f.Command3D2);
        seen.push_back(Shown(f));
        EXPECT_FALSE(f.cmdCancel.Visible);
        ui.Click(f.Command3D3);
    });
    FormOf<DiscardForm>().ShowModal();
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Ashen Wisp | CARD1.JPG | 1/3 | 2",
                        "Cinder Lark | CARD3.JPG | 3/3 | 2",
                        "Ashen Wisp | CARD1.JPG | 1/3 | 2",
                        "Brine Golem | CARD2.JPG | 2/3 | 2",
                    }));
    EXPECT_EQ(g.duel.PlayerHandCount, 2);
    EXPECT_EQ(g.duel.DiscardsLeft, 1);
    EXPECT_EQ(g.duel.PlayerCemetery[1], 102);
}

TEST_F(DiscardWindow, DoneShownByTheOpenerStopsTheDiscards) {
    auto& f = FormOf<DiscardForm>();
    f.Load();
    f.cmdCancel.Visible = true;
    ui.OnModal("DiscardForm", [&](platform::Form&) { ui.Click(f.cmdCancel); });
    f.ShowModal();
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(g.duel.DiscardsLeft, 0);
    EXPECT_EQ(g.duel.PlayerHandCount, 3);
}

TEST_F(DiscardWindow, AnEmptyHandShowsTheCardBack) {
    g.duel.PlayerHandCount = 0;
    g.duel.PlayerHand[1] = 0;
    std::string shown;
    ui.OnModal("DiscardForm", [&](platform::Form& f) {
        shown = Shown(static_cast<DiscardForm&>(f));
        f.Unload();
    });
    FormOf<DiscardForm>().ShowModal();
    EXPECT_EQ(shown, " | BACK.JPG | 1/0 | 2");
}

}  // namespace
}  // namespace vantor
