// Every window the game defines, opened through the real front end on a small game state as
// the game opens it: each shown control has a size, lies inside its form and clear of its
// neighbours and shows its caption whole; the window asks for no title-bar button it does not
// have; a modal window can be left by a person. A second test keeps the list complete.
//
// With VANTOR_FORM_PICTURES set to a folder, a picture of each window is saved there for a
// person to look at (scripts/form_pictures.sh); VANTOR_CARD_PICTURES and VANTOR_CHAR_PICTURES
// name folders of card and character pictures to show in them.
#include <QString>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include "app/setup_form.h"
#include "app/title_form.h"
#include "board/windows/battle_form.h"
#include "board/windows/duel_side_forms.h"
#include "board/windows/reward_forms.h"
#include "cards/effect_codes.h"
#include "collection/card_listing_form.h"
#include "collection/credits_form.h"
#include "collection/debug_form.h"
#include "collection/deck_form.h"
#include "collection/dev_tool_forms.h"
#include "collection/load_form.h"
#include "collection/password_form.h"
#include "collection/rating_form.h"
#include "collection/restricted_list.h"
#include "collection/save_form.h"
#include "collection/shop_counters.h"
#include "collection/shop_form.h"
#include "collection/status_form.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"
#include "effects/texts/display_form.h"
#include "platform/resources.h"
#include "qt_fixture.h"
#include "screen_watcher.h"
#include "world/area_form.h"
#include "world/custom_resources.h"
#include "world/game_map_form.h"
#include "world/new_game_form.h"
#include "world/story_form.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;
using platform::Form;
using platform::ShowMode;

// One window as the game opens it.
struct FormCase {
    std::function<Form&()> form;
    ShowMode mode = ShowMode::Modeless;
    std::string exit;                       // modal: the button that leaves it; "" its close box
    std::function<void()> arrange;          // the game state it opens on
    std::function<void(Form&)> beforeShow;  // what its opener does between loading and showing
    std::string variant;                    // tells two cases of one window apart

    std::string Label() const { return form().Name() + (variant.empty() ? "" : "-" + variant); }
};

template <class F>
FormCase Modeless(std::function<void()> arrange = {}) {
    FormCase c;
    c.form = []() -> Form& { return FormOf<F>(); };
    c.arrange = std::move(arrange);
    return c;
}

template <class F>
FormCase Modal(std::string exit, std::function<void()> arrange = {}) {
    FormCase c = Modeless<F>(std::move(arrange));
    c.mode = ShowMode::Modal;
    c.exit = std::move(exit);
    return c;
}

// A game just started: the settings read and the card table built.
void Started() {
    LoadSettings();
}

// A duel under way: seven cards in hand, a few in every pile, both duel decks full.
void MidDuel() {
    Started();
    DuelState& d = Duel();
    for (int i = 1; i <= 40; ++i) {
        d.PlayerDuelDeck[i] = 12 + (i - 1) % 40;
        d.OppDuelDeck[i] = 12 + (i + 7) % 40;
    }
    auto fill = [](auto& pile, int& count, int n, int first) {
        for (int i = 1; i <= n; ++i) pile[i] = first + i - 1;
        count = n;
    };
    fill(d.PlayerHand, d.PlayerHandCount, 7, 101);
    fill(d.OppHand, d.OppHandCount, 5, 121);
    fill(d.PlayerDeck, d.PlayerDeckCount, 28, 12);
    fill(d.OppDeck, d.OppDeckCount, 30, 40);
    fill(d.PlayerCemetery, d.PlayerCemeteryCount, 3, 131);
    fill(d.OppCemetery, d.OppCemeteryCount, 2, 141);
    fill(d.PlayerRemoved, d.PlayerRemovedCount, 1, 151);
    fill(d.OppRemoved, d.OppRemovedCount, 2, 161);
    fill(d.PlayerFusionDeck, d.PlayerFusionCount, 2, 171);
    for (int i = 1; i <= 5; ++i) game().world.RewardCards[i] = 180 + i;
    d.PlayerTurnCount = 2;
    d.OppTurnCount = 2;
    d.PickerSide = 1;
    d.DiscardsLeft = 1;
}

// The duel board as a developer duel shows it, every button of the board on it.
void DeveloperDuel() {
    MidDuel();
    game().settings.DebugMode = 1;
    game().screen.FirstMover = 1;
}

// A duelist of level 5 in the first card shop with a pack just opened and a few cards owned,
// some in a saved deck; the counters' stock filled as the shop's buttons fill it.
void InShop() {
    Started();
    Game& g = game();
    g.profile.DuelistLevel = 5;
    g.profile.WinCount = 60;
    g.profile.DuelPoints = 123456;
    for (int c = 12; c <= 60; ++c) g.profile.OwnedCopies[c] = 2;
    g.profile.DeckSlotUsed[1] = 1;
    for (int i = 1; i <= 40; ++i) g.profile.SavedDecks(1, i) = 12 + (i - 1) % 40;
    g.world.ShopNo = 1;
    for (int i = 1; i <= 5; ++i) g.collection.shop.PackCards[i] = 20 + i;
    FormOf<ShopForm>().GetSinglesList(1);
    FormOf<ShopForm>().GetSpecialsList(1);
}

// The first stage, its first duelist in front of the player.
void InFirstArea() {
    Started();
    game().world.CurrentArea = 1;
}

// A story chapter paused on its fullest text: three lines of 68 characters, the most a pause
// holds.
void InChapter() {
    Started();
    Game& g = game();
    g.profile.PlayerName = "Mira";
    g.profile.Storyline = 1;
    g.profile.StoryStep = 0;
    g.world.StoryDuel = -1;
    const std::string line = "Most of the lanterns were dark when we reached the quay, Mira said.";
    SetCustomResourceReader([line](int n) -> std::optional<std::string> {
        if (n == 3001)
            return "// a\r\n// b\r\n[Start Script]\r\n[title]\r\nThe Lantern Road\r\n"
                   "[align] center\r\n" +
                   line + "\r\n[break]\r\n" + line + "\r\n[break]\r\n" + line +
                   "\r\n###\r\n[end script]\r\n";
        const auto built = platform::CustomResource(n);
        if (!built) return std::nullopt;
        return std::string(*built);
    });
}

// A case whose opener changes the window between loading and showing it.
FormCase LoadedThen(FormCase c, std::function<void(Form&)> beforeShow, std::string variant = "") {
    c.beforeShow = std::move(beforeShow);
    c.variant = std::move(variant);
    return c;
}

const std::vector<FormCase>& Cases() {
    static const std::vector<FormCase> cases = {
        Modeless<TitleForm>(),
        Modal<frmNotice>("cmdContinue", Started),
        Modal<AboutForm>("Command1", Started),
        Modal<frmSetup>("cmdOK", Started),
        Modeless<NewGameForm>(Started),
        Modeless<LoadForm>(Started),
        Modeless<CardListingForm>(Started),
        Modeless<GameMapForm>(Started),
        Modeless<StatusForm>(Started),
        Modeless<ShopForm>(Started),
        Modeless<PasswordForm>(Started),
        Modeless<CreditsForm>(Started),
        Modeless<RatingForm>(Started),
        Modeless<DebugForm>(Started),
        Modeless<CodeForm>(Started),
        Modeless<frmDeckMake>(Started),
        Modeless<SaveForm>(Started),
        Modeless<DeckForm>(Started),
        Modeless<frmRestricted>(Started),
        Modeless<SelectDeckForm>(Started),
        Modeless<RPSForm>(Started),
        // Cancel Effect shows while an effect waits for a click on the board.
        LoadedThen(Modeless<BattleForm>(DeveloperDuel),
                   [](Form& f) { static_cast<BattleForm&>(f).cmdCancel.Visible = true; }),
        Modeless<DuelStatsForm>(MidDuel),
        Modeless<DeckListForm>(MidDuel),
        Modal<DiscardForm>("Command3D3", MidDuel),
        // Done shows where an effect lets the player stop discarding.
        LoadedThen(
            Modal<DiscardForm>("cmdCancel", MidDuel),
            [](Form& f) { static_cast<DiscardForm&>(f).cmdCancel.Visible = true; }, "Done"),
        Modeless<ShowDiscardForm>(MidDuel),
        Modeless<frmRemoved>(MidDuel),
        Modeless<frmFusionDeck>(MidDuel),
        Modal<ShowDeckForm>("CloseButton", MidDuel),
        Modal<frmHand>("", MidDuel),
        // No code pending: no card can be chosen, so Close leads out.
        Modal<OppHandForm>("cmdWayOut", MidDuel),
        Modal<frmSelect>("",
                         [] {
                             MidDuel();
                             Duel().PendingEffect.ArmedCode = 1287_fx;
                         }),
        Modal<frmChooseType>("",
                             [] {
                                 MidDuel();
                                 game().effects.PickResult1 = 2;
                             }),
        Modal<DisplayForm>("CloseButton",
                           [] {
                               MidDuel();
                               Duel().DisplayCard = 101;
                           }),
        Modeless<WinCardForm>(MidDuel),
        Modeless<OmbrakWinForm>(MidDuel),
        Modeless<WinForm>(MidDuel),
        Modeless<LoseForm>(MidDuel),
        Modeless<AreaForm>(MidDuel),
        LoadedThen(
            Modeless<AreaForm>(InFirstArea), [](Form&) {}, "duelist"),
        Modeless<frmStory>(MidDuel),
        LoadedThen(
            Modeless<frmStory>(InChapter), [](Form&) {}, "chapter"),
        Modeless<ShopForm>(InShop),
        Modeless<BuyPackForm>(InShop),
        Modeless<BuySingleForm>(InShop),
        Modeless<BuySpecialForm>(InShop),
        Modeless<SellSingleForm>(InShop),
        Modeless<PackDisplayForm>(InShop),
        Modeless<PasswordForm>(Started),
    };
    return cases;
}

class EveryForm : public testing::QtTest {
protected:
    EveryForm() {
        folder.Write("DEVEDUVI.INI", "comment\r\ncomment\r\n0\r\nnone\r\n");
        folder.FillPictureFiles();
        // Pictures given are marked found, so that the windows show them.
        for (const auto& [variable, sub, flags, count] :
             {std::tuple{"VANTOR_CARD_PICTURES", "CARD_PIC", "CARDPIC.DAT", kCardCount},
              std::tuple{"VANTOR_CHAR_PICTURES", "CHAR_PIC", "CHARPIC.DAT", kCharacterCount}}) {
            const char* from = std::getenv(variable);
            if (!from) continue;
            std::string found = std::to_string(count) + "\r\n";
            for (int i = 0; i < count; ++i) found += "1\r\n";
            folder.Write(flags, found);
            const fs::path into = fs::path(folder.Path()) / sub;
            fs::create_directories(into);
            for (const auto& e : fs::directory_iterator(from)) {
                fs::copy_file(e.path(), into / e.path().filename(),
                              fs::copy_options::overwrite_existing);
            }
        }
    }

    // Each case starts a game afresh; the windows stay, as in a running game.
    void ResetGame() {
        g.settings = {};
        g.duel = {};
        g.screen = {};
        g.world = {};
        g.profile = {};
        g.effects = {};
        SetCustomResourceReader({});
    }

    // The way out of a modal form: the current case's, else the one its own case names.
    static std::string ExitOf(const Form& f, const FormCase& current) {
        if (&current.form() == &f) return current.exit;
        for (const FormCase& c : Cases()) {
            if (&c.form() == &f) return c.exit;
        }
        return "";
    }

    void SavePicture(const FormCase& c) {
        const char* into = std::getenv("VANTOR_FORM_PICTURES");
        if (!into) return;
        const QString file = QString::fromStdString(std::string(into) + "/" + c.Label() + ".png");
        EXPECT_TRUE(ui.SaveScreenshot(file)) << file.toStdString();
    }

    // Puts a box over the window on top and closes it: that window is active again, with the
    // focus where it was, on its default button where it has one.
    void BoxOverTheTopWindow() {
        Form* top = ui.ActiveForm();
        QWidget* win = top ? ui.WindowOf(*top) : nullptr;
        ASSERT_NE(win, nullptr);
        PumpUntil([win] { return QApplication::activeWindow() == win; });
        ASSERT_EQ(QApplication::activeWindow(), win) << top->Name() << " is not active";
        QWidget* before = QApplication::focusWidget();
        if (before && before->window() != win) before = nullptr;
        ui.Dispatch(nullptr, [] { platform::ui().MsgBox("A box over the window", 0, "Box"); });
        PumpUntil([win] { return QApplication::activeWindow() == win; });
        EXPECT_EQ(QApplication::activeWindow(), win)
            << top->Name() << " is not active after a box over it closed";
        if (before) {
            EXPECT_EQ(QApplication::focusWidget(), before) << top->Name();
        }
        for (platform::Control* c : top->Controls()) {
            if (c->Kind() != platform::ControlKind::CommandButton) continue;
            if (!static_cast<platform::CommandButton*>(c)->Default || !c->IsShown() || !c->Enabled)
                continue;
            EXPECT_EQ(QApplication::focusWidget(), ui.WidgetOf(*c))
                << top->Name() << ": its default button has not the focus";
        }
    }

    void Run(const FormCase& c, bool boxOver = false) {
        ResetGame();
        if (c.arrange) c.arrange();
        Form& form = c.form();
        testing::ScreenWatcher watch(ui, [&c](const Form& f) { return ExitOf(f, c); });
        watch.onLookedOver = [&](Form& f) {
            if (&f != &form) return;
            SavePicture(c);
            if (boxOver) BoxOverTheTopWindow();
        };
        ui.Dispatch(nullptr, [&] {
            if (c.beforeShow) {
                form.Load();
                c.beforeShow(form);
            }
            form.Show(c.mode);
        });
        watch.LookOverAll();  // the windows that stay up, once the game has settled
        EXPECT_TRUE(watch.seen.count(&form)) << "it never came up";
        if (c.mode == ShowMode::Modal) {
            EXPECT_FALSE(form.Visible()) << "it was not left";
        }
        for (const std::string& p : watch.problems) ADD_FAILURE() << p;
        watch.CloseAll();
        Pump();
    }
};

TEST_F(EveryForm, ShowsItsControlsWholeAndCanBeLeft) {
    for (const FormCase& c : Cases()) {
        SCOPED_TRACE(c.Label());
        Run(c);
    }
}

TEST_F(EveryForm, TakesTheKeyboardBackWhenABoxOverItCloses) {
    for (const FormCase& c : Cases()) {
        SCOPED_TRACE(c.Label());
        Run(c, true);
    }
}

// The list above names every form the sources define, so a new window is checked too.
TEST_F(EveryForm, ListNamesEveryFormTheGameDefines) {
    std::set<std::string> defined;
    const std::regex constructor(R"re(Form\("(\w+)")re");
    for (const auto& e : fs::recursive_directory_iterator(fs::path(VANTOR_SOURCE_DIR) / "src")) {
        const std::string ext = e.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator m(s.begin(), s.end(), constructor), end; m != end; ++m) {
            defined.insert((*m)[1].str());
        }
    }
    std::set<std::string> listed;
    for (const FormCase& c : Cases()) listed.insert(c.form().Name());
    EXPECT_EQ(listed, defined);
    EXPECT_GE(defined.size(), 20u);  // the sources were found
}

}  // namespace
}  // namespace vantor
