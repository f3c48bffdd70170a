// A window serves one road at a time: the Cemetery window collecting for its own card's effect
// keeps collecting across every command the player can give meanwhile and across a pick shown
// over it, and a card window loaded for a road shows what that road asked for, not what a window
// left open named before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/duel_board_fixture.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "board/windows/duel_side_forms.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/turn_effects/turn_effects.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arms.h"
#include "effects/texts/display_form.h"
#include "platform/ui.h"

namespace vantor::testing {
namespace {

using platform::kLeftButton;
using platform::kRightButton;
using V = std::vector<int>;

constexpr int kRite = 470;  // its Cemetery effect removes two Sub-Type 6 monsters for itself
constexpr int kFirst = 471, kSecond = 472, kPlain = 473;

BattleForm& B() {
    return FormOf<BattleForm>();
}

class WindowRoadsTest : public DuelBoardTest {
protected:
    // The board in Main Phase 1 with the Rite's Cemetery; its effect started in the viewer
    // opened from the board and its first removal made.
    ShowDiscardForm& CollectOnce() {
        if (!B().Loaded()) OpenBoard(kPlayer);
        Define(kRite, {.cls = kClassMagic, .effect = 1146_fx, .p3 = 2, .p4 = 6, .name = "Rite"});
        Define(kFirst, {.name = "First", .subType = 6});
        Define(kSecond, {.name = "Second", .subType = 6});
        Define(kPlain, {.name = "Plain"});
        SetCemetery(kPlayer, {kRite, kFirst, kSecond, kPlain});
        SetRemoved(kPlayer, {});
        SetCemetery(kOpponent, {});
        d.Phase = Phase::Main1;
        ui.MouseDown(board().picYourCemetery, kLeftButton);
        ShowDiscardForm& viewer = FormOf<ShowDiscardForm>();
        EXPECT_TRUE(viewer.Visible());
        Yes();
        ui.Click(viewer.CloseButton);  // the Rite's effect
        EXPECT_EQ(viewer.CloseButton.Caption, "Choose");
        ui.Click(viewer.Command3D3);
        ui.Click(viewer.CloseButton);  // the first removal
        EXPECT_EQ(Cards(RemovedPile(kPlayer)), (V{kFirst}));
        TakeBoxes();
        return viewer;
    }
};

// Whatever the player does while the window collects, the window still collects: the second
// removal brings the Rite to the hand.
TEST_F(WindowRoadsTest, TheCemeteryEffectCollectsAcrossEveryCommandAndAPickOverIt) {
    struct Road {
        const char* name;
        std::function<void(WindowRoadsTest&)> act;
    };
    const Road roads[] = {
        {"paging the hand", [](WindowRoadsTest& t) { t.ui.Click(B().RightCardButton); }},
        // The board keeps the button hidden; its command as a build that shows it runs it.
        {"Cancel Effect",
         [](WindowRoadsTest& t) { t.ui.RunCommand([] { B().cmdCancel_Click(); }); }},
        {"the own Cemetery picture",
         [](WindowRoadsTest& t) { t.ui.MouseDown(B().picYourCemetery, kLeftButton); }},
        {"the Removed picture, its viewer paged",
         [](WindowRoadsTest& t) {
             t.SetRemoved(kPlayer, {kFirst, kPlain});
             t.ui.MouseDown(B().picYourRemoved, kLeftButton);
             t.ui.Click(FormOf<frmRemoved>().cmdRight);
         }},
        {"the opponent's Cemetery picture",
         [](WindowRoadsTest& t) {
             t.SetCemetery(kOpponent, {kPlain});
             t.ui.MouseDown(B().picOppCemetery, kLeftButton);
         }},
        {"the next phase step", [](WindowRoadsTest& t) { t.ui.Click(B().DoneButton); }},
        {"a Cemetery pick shown over it (a card to the hand)",
         [](WindowRoadsTest& t) {
             t.ui.OnModal("ShowDiscardForm", [&t](platform::Form& f) {
                 auto& pick = static_cast<ShowDiscardForm&>(f);
                 t.ui.ChooseItem(pick.DiscardListBox, 2);  // the Plain card
                 t.ui.Click(pick.CloseButton);
             });
             t.ui.RunCommand([] {
                 vantor::Duel().PickerSide = kPlayer;
                 play_effects::ShowPicker<ShowDiscardForm>(136_fx);
             });
             EXPECT_EQ(Cards(HandPile(kPlayer)).back(), kPlain) << "the pick took its card";
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        ShowDiscardForm& viewer = CollectOnce();
        road.act(*this);
        ASSERT_TRUE(viewer.Visible()) << "the window was taken from the effect";
        EXPECT_EQ(viewer.CloseButton.Caption, "Choose");
        EXPECT_EQ(viewer.CemeteryEffectRemaining, 1);
        // The Second, wherever the list now has it.
        const auto& names = viewer.DiscardListBox.List;
        const auto at = std::find(names.begin(), names.end(), "Second");
        ASSERT_NE(at, names.end());
        ui.ChooseItem(viewer.DiscardListBox, static_cast<int>(at - names.begin()));
        ui.Click(viewer.CloseButton);
        EXPECT_FALSE(viewer.Loaded());
        EXPECT_EQ(Cards(RemovedPile(kPlayer)).back(), kSecond);
        EXPECT_EQ(Cards(HandPile(kPlayer)).back(), kRite) << "the removals bought nothing";
        EXPECT_EQ(FindInCemetery(kPlayer, kRite), 0);
        ui.OnModal("ShowDiscardForm", nullptr);
        for (platform::Form* f : {static_cast<platform::Form*>(&FormOf<frmRemoved>()),
                                  static_cast<platform::Form*>(&FormOf<ShowDiscardForm>())})
            f->Unload();
    }
}

// The card brought to the hand is the copy that started the effect: with it gone from the
// Cemetery and another copy of its number there, the last removal brings neither.
TEST_F(WindowRoadsTest, TheCemeteryEffectBringsOnlyTheCopyThatStartedIt) {
    ShowDiscardForm& viewer = CollectOnce();
    const std::size_t hand = HandPile(kPlayer).Count();
    SetCemetery(kPlayer, {kSecond, kPlain, kRite});  // fresh copies: the Rite is another one
    viewer.FillCemeteryList();
    const auto& names = viewer.DiscardListBox.List;
    const auto at = std::find(names.begin(), names.end(), "Second");
    ASSERT_NE(at, names.end());
    ui.ChooseItem(viewer.DiscardListBox, static_cast<int>(at - names.begin()));
    ui.Click(viewer.CloseButton);
    EXPECT_EQ(Cards(RemovedPile(kPlayer)).back(), kSecond);
    EXPECT_EQ(static_cast<std::size_t>(HandPile(kPlayer).Count()), hand)
        << "another copy of the card came to the hand";
    EXPECT_NE(FindInCemetery(kPlayer, kRite), 0);
    for (platform::Form* f : {static_cast<platform::Form*>(&FormOf<ShowDiscardForm>())})
        if (f->Loaded()) f->Unload();
}

// With nothing left to remove (the monsters left the Cemetery another way) the window offers its
// way out; the window never stands without one.
TEST_F(WindowRoadsTest, ACemeteryEffectThatCannotCompleteCanBeLeft) {
    ShowDiscardForm& viewer = CollectOnce();
    EXPECT_FALSE(viewer.cmdWayOut.Visible);
    SetCemetery(kPlayer, {kRite, kPlain});
    ui.Click(viewer.Command3D3);
    ui.Click(viewer.CloseButton);  // the Plain card is refused; the list is read again
    ui.Click(board().RightCardButton);
    viewer.FillCemeteryList();
    EXPECT_TRUE(viewer.cmdWayOut.Visible);
    EXPECT_TRUE(platform::HasWayOut(viewer));
    ui.Click(viewer.cmdWayOut);
    EXPECT_FALSE(viewer.Loaded());
}

// The Removed viewer left open keeps its own page: a deck pick shown meanwhile pages its own
// window and takes the card it shows, and the viewer pages on from where it stood.
TEST_F(WindowRoadsTest, TheRemovedViewerAndAPickKeepTheirOwnPages) {
    OpenBoard(kPlayer);
    constexpr int kA = 491, kB = 492, kC = 493, kD = 494;
    Define(kA, {.name = "A"});
    Define(kB, {.name = "B"});
    Define(kC, {.name = "C"});
    Define(kD, {.name = "D"});
    d.Phase = Phase::Main1;
    SetRemoved(kPlayer, {kA, kB, kC, kD});
    SetDeck(kPlayer, {kA, kB, kC, kD});
    SetHand(kPlayer, {});
    ui.MouseDown(B().picYourRemoved, kLeftButton);
    frmRemoved& viewer = FormOf<frmRemoved>();
    ASSERT_TRUE(viewer.Visible());
    ui.Click(viewer.cmdRight);
    EXPECT_EQ(viewer.NamePanel.Caption, "B");
    ui.OnModal("ShowDeckForm", [&](platform::Form& f) {
        auto& pick = static_cast<ShowDeckForm&>(f);
        EXPECT_EQ(pick.NamePanel.Caption, "A") << "the pick opened on the viewer's page";
        for (int i = 0; i < 3; ++i) ui.Click(pick.Command3D3);
        ui.Click(pick.CloseButton);
    });
    ui.RunCommand([] { play_effects::ShowPicker<ShowDeckForm>(135_fx); });
    ui.OnModal("ShowDeckForm", nullptr);
    TakeBoxes();
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{kD})) << "the pick took the card it showed";
    ASSERT_TRUE(viewer.Visible());
    ui.Click(viewer.cmdRight);
    EXPECT_EQ(viewer.NamePanel.Caption, "C") << "the viewer paged from the pick's page";
    viewer.Unload();
}

// The card window loaded for a road shows the card that road asked for, from the record it
// asked for, whatever a right press before it named.
TEST_F(WindowRoadsTest, TheCardWindowShowsWhatItsRoadAsked) {
    struct Road {
        const char* name;
        std::function<void(WindowRoadsTest&)> before;  // what is left open or named first
    };
    const Road roads[] = {
        {"the Field card's window left open",
         [](WindowRoadsTest& t) { t.ui.MouseDown(B().FieldCardPic, kRightButton); }},
        {"a right press on an own monster whose menu was dismissed",
         [](WindowRoadsTest& t) {
             t.ui.QueueMenuChoice("");
             t.ui.MouseDown(B().YourMonPic[0], kRightButton);
             ASSERT_EQ(t.d.MenuSide, kPlayer);
         }},
    };
    OpenBoard(kPlayer);
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Define(480, {.cls = kClassMagic, .name = "Ground", .subKind = 11});
        Define(481, {.cls = kClassMagic, .effect = 64_fx, .p1 = 300, .name = "Eye", .subKind = 6});
        Define(482, {.atk = 1300, .def = 900, .name = "Seen", .subType = 6, .level = 3});
        Define(483, {.atk = 2222, .name = "Standing"});
        d.FieldCard.CardNo = 480;
        d.FieldCard.Owner = 1;
        PutMonster(kPlayer, 1, 483);
        PutMagicTrap(kPlayer, 1, 481);
        SetHand(kOpponent, {482});
        road.before(*this);
        std::vector<std::string> shown;
        ui.OnModal("DisplayForm", [&](platform::Form& f) {
            auto& w = static_cast<DisplayForm&>(f);
            shown = {w.DisplayNamePanel.Caption, w.DisplayCardTypePanel.Caption,
                     w.DisplayLevelPanel.Caption, w.DisplayAttackPanel.Caption};
            ui.Click(w.CloseButton);
        });
        Yes();
        ui.RunCommand([] { StandbyEffects(kPlayer); });
        EXPECT_EQ(shown, (std::vector<std::string>{"Seen", "Normal Monster Card", "Level:\r\n3",
                                                   "Attack:\r\n1300"}));
        ui.OnModal("DisplayForm", nullptr);
        FormOf<DisplayForm>().Unload();
    }
}

}  // namespace
}  // namespace vantor::testing
