// The game left behind takes its windows with it: with every window a player can leave open
// outside a duel standing open, a load, a new game and a quit to the title leave open only the
// window they lead to, and leaving the map closes what the map and its status window opened.
// The reward still offered is one of them: its Choose never reaches another game. A further test
// keeps the list of windows complete against the sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/title_form.h"
#include "board/screen/duel_screen.h"
#include "board/windows/reward_forms.h"
#include "collection/card_listing_form.h"
#include "collection/credits_form.h"
#include "collection/debug_form.h"
#include "collection/deck_form.h"
#include "collection/dev_tool_forms.h"
#include "collection/load_form.h"
#include "collection/password_form.h"
#include "collection/rating_form.h"
#include "collection/restricted_list.h"
#include "collection/save_file.h"
#include "collection/save_form.h"
#include "collection/shop_counters.h"
#include "collection/shop_form.h"
#include "collection/status_form.h"
#include "effects/texts/display_form.h"
#include "map_fixture.h"
#include "platform/files.h"
#include "world/new_game_form.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;
using platform::Form;

template <class F>
Form* W() {
    return &FormOf<F>();
}

// Every window that can stand open modeless outside a duel, in the order they are opened.
std::vector<Form*> WorldWindows() {
    return {W<GameMapForm>(),    W<StatusForm>(),      W<PasswordForm>(),  W<CreditsForm>(),
            W<RatingForm>(),     W<SaveForm>(),        W<DeckForm>(),      W<frmRestricted>(),
            W<DebugForm>(),      W<CodeForm>(),        W<frmDeckMake>(),   W<CardListingForm>(),
            W<ShopForm>(),       W<BuyPackForm>(),     W<BuySingleForm>(), W<BuySpecialForm>(),
            W<SellSingleForm>(), W<PackDisplayForm>(), W<WinCardForm>(),   W<DisplayForm>(),
            W<LoadForm>()};
}

// Windows that stand only inside a duel (its board and the board's own windows, the windows of
// its start and its end) or only as a step of one road (a modal pick, a box-like window): no
// world transition is reachable while they stand.
const std::set<std::string> kNotAtATransition = {
    "BattleForm",     "DuelStatsForm", "DeckListForm",  "ShowDiscardForm", "frmRemoved",
    "frmFusionDeck",  "DiscardForm",   "ShowDeckForm",  "frmHand",         "OppHandForm",
    "frmSelect",      "frmChooseType", "OmbrakWinForm", "WinForm",         "LoseForm",
    "SelectDeckForm", "RPSForm",       "frmNotice",     "AboutForm",       "frmSetup",
    "AreaForm",       "frmStory",      "TitleForm",     "NewGameForm"};

class OldGameWindowsTest : public MapTest {
protected:
    OldGameWindowsTest() {
        std::string read;
        for (int i = 0; i < 3; ++i) platform::AppendInt32LE(read, kRevisionValue);
        folder.Write("readchek.dat", read);
        folder.Write("DEVEDUVI.INI", "; a\r\n; b\r\n0\r\n\r\n");
        FillPictureFiles();
        ui.OnModal("frmNotice",
                   [this](platform::Form&) { ui.Click(FormOf<frmNotice>().cmdContinue); });
        PlayerProfile other = g.profile;
        other.PlayerName = "Other Game";
        other.StoryMarkers[1] = kStory1Finished;
        other.StoryMarkers[2] = kStory2Finished;
        other.DeckSlotUsed[1] = 1;
        folder.Write("SAVE0002.DAT", EncodeSaveFile(other));
        g.settings.DebugMode = 1;
        g.profile.DuelistLevel = 5;
        g.profile.DuelPoints = 5000;
        g.world.ShopNo = 1;
        for (int i = 1; i <= 5; ++i) g.world.RewardCards[i] = 180 + i;
    }

    // Opens every window of the list modeless; answers the names of those left standing.
    std::vector<std::string> OpenEveryWindow() {
        std::vector<std::string> open;
        ui.RunCommand([&] {
            for (Form* f : WorldWindows()) {
                if (f == W<DisplayForm>())
                    ShowCard(181);
                else
                    f->Show();
            }
        });
        for (Form* f : WorldWindows())
            if (f->Visible()) open.push_back(f->Name());
        return open;
    }

    // The windows loaded now, but the ones named.
    static std::vector<std::string> LoadedBut(const std::set<std::string>& allowed) {
        std::vector<std::string> left;
        for (Form* f : WorldWindows())
            if (f->Loaded() && !allowed.count(f->Name())) left.push_back(f->Name());
        for (Form* f : {W<TitleForm>(), W<NewGameForm>()})
            if (f->Loaded() && !allowed.count(f->Name())) left.push_back(f->Name());
        return left;
    }

    void CloseAll() {
        for (Form* f : WorldWindows()) f->Unload();
        W<TitleForm>()->Unload();
        W<NewGameForm>()->Unload();
    }
};

TEST_F(OldGameWindowsTest, TransitionsLeaveNoWindowOfTheOldGame) {
    struct Transition {
        const char* name;
        std::function<void()> take;
        std::set<std::string> left;  // what may stand afterwards
        bool sameGame = false;       // the game goes on (the map left for a stage or a shop)
    };
    const Transition transitions[] = {
        {"a load from the status window's Load",
         [this] {
             ui.Click(FormOf<LoadForm>().LoadPanel[1]);
             EXPECT_EQ(g.profile.PlayerName, "Other Game");
         },
         {"GameMapForm"}},
        {"a quit to the title",
         [this] { ui.Click(FormOf<GameMapForm>().Command3D2); },
         {"TitleForm"}},
        {"a new game from the title",
         [this] {
             auto& title = FormOf<TitleForm>();
             title.Show();
             ui.Click(title.NewGameButton);
         },
         {"NewGameForm"}},
        {"the map left for a shop",
         [this] { ui.Click(FormOf<GameMapForm>().Shop1Button); },
         // The game goes on: its reward still offered and the card window stay with it.
         {"ShopForm", "WinCardForm", "DisplayForm", "CardListingForm", "CodeForm", "frmDeckMake",
          "BuyPackForm", "BuySingleForm", "BuySpecialForm", "SellSingleForm", "PackDisplayForm",
          "frmRestricted"},
         true},
    };
    for (const Transition& t : transitions) {
        SCOPED_TRACE(t.name);
        const std::vector<std::string> opened = OpenEveryWindow();
        std::cout << t.name << ": opened " << opened.size() << " windows:";
        for (const std::string& name : opened) std::cout << ' ' << name;
        std::cout << '\n';
        EXPECT_EQ(opened.size(), WorldWindows().size()) << "a window did not open";
        const int owned = g.profile.OwnedCopies[181];
        t.take();
        EXPECT_EQ(LoadedBut(t.left), std::vector<std::string>{}) << "left open from the old game";
        // The reward offered to the old game is taken by nothing of the new one.
        auto& reward = FormOf<WinCardForm>();
        if (!t.sameGame) {
            EXPECT_FALSE(reward.Loaded());
            EXPECT_EQ(g.profile.OwnedCopies[181], owned)
                << "the reward reached the game that followed";
        }
        CloseAll();
        ui.ClearRecords();
    }
}

// The load window's note of the window that opened it (the title) ends with the load window,
// loaded or cancelled: the game that follows starts its first duel without it.
TEST_F(OldGameWindowsTest, TheLoadRoadLeavesNoCellForTheNextDuel) {
    const std::function<void(LoadForm&)> ends[] = {
        [this](LoadForm& load) { ui.Click(load.LoadPanel[1]); },
        [this](LoadForm& load) { ui.Click(load.CancelButton); },
    };
    for (const auto& end : ends) {
        auto& title = FormOf<TitleForm>();
        title.Show();
        ui.Click(title.ContinueButton);
        auto& load = FormOf<LoadForm>();
        ASSERT_TRUE(load.Visible());
        end(load);
        EXPECT_FALSE(load.Loaded());
        EXPECT_EQ(g.effects.PickResult2, 0);
        CloseAll();
    }
}

// The list above and the one of the windows no transition meets name every window the sources
// define, so that a new window is opened too.
TEST_F(OldGameWindowsTest, ListNamesEveryWindowTheGameDefines) {
    std::set<std::string> defined;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(VANTOR_SOURCE_DIR) / "src")) {
        const std::string ext = e.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        // Form("Name"): a window's constructor names it.
        for (size_t at = s.find("Form(\""); at != std::string::npos; at = s.find("Form(\"", at)) {
            at += 6;
            const size_t end = s.find('"', at);
            const std::string name = s.substr(at, end - at);
            if (!name.empty() &&
                name.find_first_not_of(
                    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") ==
                    std::string::npos)
                defined.insert(name);
        }
    }
    std::set<std::string> listed = kNotAtATransition;
    for (Form* f : WorldWindows()) listed.insert(f->Name());
    EXPECT_EQ(listed, defined);
    EXPECT_GE(defined.size(), 20u);  // the sources were found
}

}  // namespace
}  // namespace vantor
