// A decided duel leaves no window behind: a pick window whose pick decides the duel, and the card
// window a deciding burn shows, close with the duel, so that the next duel's showing loads afresh.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/card_ids.h"
#include "board/piles.h"
#include "board/windows/battle_form.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"
#include "effects/texts/display_form.h"
#include "state/game.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using platform::Form;

class ClosedDuelWindowsTest : public testing::BoardTest {
public:
    ClosedDuelWindowsTest() {
        // Yes to every question: a summoned monster comes in attack mode.
        ui.SetBoxPolicy([](const platform::MessageBoxRecord&) { return platform::vbYes; });
        OpenBoard();
    }

    void OpenBoard() {
        d.DuelStarted = 1;  // the board opens on the duel laid out here
        FormOf<BattleForm>().Show();
    }

    // Four instant-win pieces in the player's hand, the fifth in `pile`.
    void FourPiecesAndOneIn(const PileRef& pile) {
        for (int n = 7; n <= 11; ++n)
            Define(n, {.name = "Piece " + std::to_string(n), .subType = 3});
        SetHand(kPlayer, {7, 8, 9, 10});
        SetPile(pile, {11});
    }

    // Shows the window modally, as a play's road does, and clicks `choose` inside it.
    template <class F>
    void PickIn(platform::CommandButton F::*choose) {
        F& form = FormOf<F>();
        ui.OnModal(form.Name(), [&](Form& f) {
            ui.Click(static_cast<F&>(f).*choose);
            if (f.Visible()) f.Unload();  // the pick refused: the case fails below
        });
        platform::ui().RunCommand([&] { form.ShowModal(); });
    }
};

struct PickCase {
    const char* name;
    int code;
    std::function<void(ClosedDuelWindowsTest&)> arrange;
    std::function<void(ClosedDuelWindowsTest&)> pick;
    std::function<Form&()> window;
};

// The pick that decides the duel is the window's last act: the window is gone with the duel,
// and the next duel's showing of it loads it afresh on that duel's piles.
TEST_F(ClosedDuelWindowsTest, APickThatDecidesTheDuelTakesItsWindowWithIt) {
    const auto cemetery = [](ClosedDuelWindowsTest& t) {
        t.FourPiecesAndOneIn(CemeteryPile(kPlayer));
        t.d.PickerSide = kPlayer;
    };
    const auto cemeteryPick = [](ClosedDuelWindowsTest& t) {
        t.ui.OnModal("ShowDiscardForm",
                     [&](Form& f) { t.ui.Click(static_cast<ShowDiscardForm&>(f).CloseButton); });
        platform::ui().RunCommand([] { ShowCemeteryPicker(); });
    };
    const auto cemeteryWindow = []() -> Form& { return FormOf<ShowDiscardForm>(); };
    // A monster whose summon burns the computer's last 500 Life Points.
    const auto burner = [](ClosedDuelWindowsTest& t) {
        t.SetHand(kPlayer, {t.Define(950, {.effect = 534_fx,
                                           .atk = 500,
                                           .p1 = 500,
                                           .name = "Burner",
                                           .subType = 3,
                                           .mainType = 2})});
        t.d.OppLP = 500;
        t.g.effects.PickResult2 = 3;
    };
    const auto handPick = [](ClosedDuelWindowsTest& t) { t.PickIn(&frmHand::cmdChoose); };
    const auto handWindow = []() -> Form& { return FormOf<frmHand>(); };
    const PickCase cases[] = {
        {"Cemetery 1044", 1044_fx, cemetery, cemeteryPick, cemeteryWindow},
        {"Cemetery 853", 853_fx, cemetery, cemeteryPick, cemeteryWindow},
        {"Cemetery 960", 960_fx,
         [&](ClosedDuelWindowsTest& t) {
             cemetery(t);
             t.g.effects.PickResult2 = 3;
         },
         cemeteryPick, cemeteryWindow},
        {"Cemetery 1018", 1018_fx,
         [&](ClosedDuelWindowsTest& t) {
             cemetery(t);
             t.d.Play.NameKeyword = "Piece";
         },
         cemeteryPick, cemeteryWindow},
        {"hand 972", 972_fx, burner, handPick, handWindow},
        {"hand 1300", 1300_fx,
         [&](ClosedDuelWindowsTest& t) {
             burner(t);
             t.g.effects.PickResult2 = 2;
         },
         handPick, handWindow},
        {"hand 16", 16_fx,
         [&](ClosedDuelWindowsTest& t) {
             burner(t);
             t.g.effects.PickResult2 = 950;  // the card the pick names
         },
         handPick, handWindow},
        {"hand 946", 946_fx,
         [&](ClosedDuelWindowsTest& t) {
             burner(t);
             t.d.Play.NameKeyword = "Burner";
             t.g.effects.PickResult2 = 4;
         },
         handPick, handWindow},
        {"deck 135", 135_fx,
         [](ClosedDuelWindowsTest& t) {
             t.FourPiecesAndOneIn(DeckPile(kPlayer));
             t.d.PickerPosition = 1;
         },
         [](ClosedDuelWindowsTest& t) { t.PickIn(&ShowDeckForm::CloseButton); },
         []() -> Form& { return FormOf<ShowDeckForm>(); }},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        d = DuelState{};
        g.effects = {};
        OpenBoard();
        d.PlayerLP = d.OppLP = 8000;
        c.arrange(*this);
        d.PendingEffect.ArmedCode = c.code;
        IdentifyCards();
        c.pick(*this);
        ASSERT_TRUE(DuelIsOver()) << "the pick did not decide the duel";
        EXPECT_FALSE(c.window().Loaded());
        EXPECT_FALSE(FormOf<BattleForm>().Loaded());
    }
}

// The next duel's Cemetery: the player's click opens its viewer, listing that duel's pile.
TEST_F(ClosedDuelWindowsTest, TheNextDuelsCemeteryViewerOpensOnItsOwnPile) {
    FourPiecesAndOneIn(CemeteryPile(kPlayer));
    d.PickerSide = kPlayer;
    d.PendingEffect.ArmedCode = 1044_fx;
    IdentifyCards();
    ui.OnModal("ShowDiscardForm",
               [&](Form& f) { ui.Click(static_cast<ShowDiscardForm&>(f).CloseButton); });
    platform::ui().RunCommand([] { ShowCemeteryPicker(); });
    ASSERT_TRUE(DuelIsOver());
    ClearBoard();
    d = DuelState{};
    OpenBoard();
    DefinePlain(301, "Pile 301");
    DefinePlain(302, "Pile 302");
    SetCemetery(kPlayer, {301, 302});
    ShowCemeteryViewer(kPlayer);
    ShowDiscardForm& viewer = FormOf<ShowDiscardForm>();
    ASSERT_TRUE(viewer.Visible());
    EXPECT_EQ(viewer.CloseButton.Caption, "Close");
    EXPECT_EQ(viewer.DiscardListBox.ListCount(), 2);
}

// A burn that decides the duel takes the card window it showed with it: a gain of Life Points
// beside a face-up 213 monster, of either side, and a 442 Permanent Magic paying out its counted
// Standby Phases.
TEST_F(ClosedDuelWindowsTest, ABurnThatDecidesTheDuelTakesItsCardWindowWithIt) {
    struct BurnCase {
        const char* name;
        std::function<void(ClosedDuelWindowsTest&)> burn;
    };
    const auto gain = [](int side) {
        return [side](ClosedDuelWindowsTest& t) {
            t.PutMonster(side, 1, t.Define(950, {.effect = 213_fx, .atk = 500, .p1 = 500}));
            LifePoints(OtherSide(side)) = 500;
            platform::ui().RunCommand([side] { GainLifePoints(side, 100); });
        };
    };
    const BurnCase cases[] = {
        {"the player's 213", gain(kPlayer)},
        {"the computer's 213", gain(kOpponent)},
        {"442",
         [](ClosedDuelWindowsTest& t) {
             t.PutMagicTrap(
                  kPlayer, 3,
                  t.Define(951, {.cls = kClassMagic, .effect = 442_fx, .p1 = 300, .subKind = 6}))
                 .Param2 = 3;
             t.d.OppLP = 900;
             t.d.TurnSide = kPlayer;
             t.d.PlaySource = 0;
             t.d.CurrentMTSlot = 3;
             platform::ui().RunCommand([] { DoPlayEffect(kPlayer, 951, 0, 3); });
         }},
    };
    for (const BurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        d = DuelState{};
        OpenBoard();
        d.PlayerLP = d.OppLP = 8000;
        c.burn(*this);
        ASSERT_TRUE(DuelIsOver());
        EXPECT_FALSE(FormOf<DisplayForm>().Loaded());
    }
}

// Every pick window a road shows modally, the duel decided by a command of the person's inside
// it (won, or lost to the computer): the window goes with the duel, whatever road showed it (the
// Removed window of 870, the hand-limit and cost discards, the computer's hand, ...).
TEST_F(ClosedDuelWindowsTest, EveryPickWindowGoesWithADuelDecidedInsideIt) {
    const std::vector<std::function<Form&()>> windows{
        []() -> Form& { return FormOf<frmRemoved>(); },
        []() -> Form& { return FormOf<DiscardForm>(); },
        []() -> Form& { return FormOf<OppHandForm>(); },
        []() -> Form& { return FormOf<frmHand>(); },
        []() -> Form& { return FormOf<ShowDeckForm>(); },
        []() -> Form& { return FormOf<ShowDiscardForm>(); },
        []() -> Form& { return FormOf<frmFusionDeck>(); },
        []() -> Form& { return FormOf<frmSelect>(); },
        []() -> Form& { return FormOf<frmChooseType>(); },
    };
    for (const auto& window : windows) {
        for (const bool won : {true, false}) {
            Form& w = window();
            SCOPED_TRACE(w.Name() + (won ? ", won" : ", lost"));
            ClearBoard();
            d = DuelState{};
            OpenBoard();
            DefinePlain(301, "Pile 301");
            for (int side : {kPlayer, kOpponent}) {
                SetHand(side, {301});
                SetCemetery(side, {301});
                SetRemoved(side, {301});
                SetDeck(side, {301});
            }
            IdentifyCards();
            ui.OnModal(w.Name(), [won](Form&) {
                platform::ui().RunCommand([won] { won ? PlayerWinsDuel() : PlayerLosesDuel(); });
            });
            platform::ui().RunCommand([&] { w.ShowModal(); });
            ASSERT_TRUE(DuelIsOver());
            EXPECT_FALSE(w.Loaded());
        }
    }
}

}  // namespace
}  // namespace vantor
