// The pick-list windows as the player works them: paging with wrap in every list window, a
// refused card keeping the window where it was, and the way out that appears only when no card
// of the pile can pass the pending code.
#include "effects/play/pick_windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "board/windows/duel_side_forms.h"
#include "cards/effect_codes.h"
#include "effects/texts/display_form.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using platform::Form;

class PickWindowsTest : public testing::BoardTest {
public:
    PickWindowsTest() {
        for (int n = 301; n <= 303; ++n) DefinePlain(n, "Pile " + std::to_string(n));
    }
    // Shows the form modally and runs `act` inside it; returns whether it was left.
    template <class F>
    bool Work(const std::function<void(F&)>& act, const std::function<void(F&)>& beforeShow = {}) {
        F& form = FormOf<F>();
        ui.OnModal(form.Name(), [&](Form& f) {
            act(static_cast<F&>(f));
            if (f.Visible()) f.Unload();
        });
        if (beforeShow) {
            form.Load();
            beforeShow(form);
        }
        form.ShowModal();
        return !form.Loaded();
    }
};

// Every list window steps back from its first card to its last and on from its last to its
// first; the name label follows.
TEST_F(PickWindowsTest, EveryListWindowPagesWithWrapBothWays) {
    struct Case {
        const char* window;
        std::function<void(PickWindowsTest&)> arrange;
        std::function<std::vector<std::string>(PickWindowsTest&)> page;  // names seen: 1, <<, >>
    };
    auto set3 = [](PickWindowsTest& t, const PileRef& pile) { t.SetPile(pile, {301, 302, 303}); };
    const Case cases[] = {
        {"DiscardForm", [&](PickWindowsTest& t) { set3(t, HandPile(kPlayer)); },
         [](PickWindowsTest& t) {
             std::vector<std::string> seen;
             t.Work<DiscardForm>([&](DiscardForm& f) {
                 seen.push_back(f.CardNamePanel.Caption);
                 t.ui.Click(f.Command3D1);
                 seen.push_back(f.CardNamePanel.Caption);
                 t.ui.Click(f.Command3D2);
                 seen.push_back(f.CardNamePanel.Caption);
             });
             return seen;
         }},
        {"ShowDiscardForm",
         [&](PickWindowsTest& t) {
             set3(t, CemeteryPile(kPlayer));
             t.d.PickerSide = kPlayer;
         },
         [](PickWindowsTest& t) {
             std::vector<std::string> seen;
             t.Work<ShowDiscardForm>([&](ShowDiscardForm& f) {
                 seen.push_back(f.NamePanel.Caption);
                 t.ui.Click(f.Command3D2);
                 seen.push_back(f.NamePanel.Caption + " " + f.CurrentViewPanel.Caption);
                 t.ui.Click(f.Command3D3);
                 seen.push_back(f.NamePanel.Caption + " " + f.CurrentViewPanel.Caption);
             });
             return seen;
         }},
        {"ShowDeckForm", [&](PickWindowsTest& t) { set3(t, DeckPile(kPlayer)); },
         [](PickWindowsTest& t) {
             std::vector<std::string> seen;
             t.Work<ShowDeckForm>([&](ShowDeckForm& f) {
                 seen.push_back(f.NamePanel.Caption);
                 t.ui.Click(f.Command3D2);
                 seen.push_back(f.NamePanel.Caption);
                 t.ui.Click(f.Command3D3);
                 seen.push_back(f.NamePanel.Caption);
             });
             return seen;
         }},
        {"frmHand", [&](PickWindowsTest& t) { set3(t, HandPile(kPlayer)); },
         [](PickWindowsTest& t) {
             std::vector<std::string> seen;
             t.Work<frmHand>([&](frmHand& f) {
                 seen.push_back(f.lblCardName.Caption);
                 t.ui.Click(f.cmdLeft);
                 seen.push_back(f.lblCardName.Caption + " " + f.lblCardCount.Caption);
                 t.ui.Click(f.cmdRight);
                 seen.push_back(f.lblCardName.Caption + " " + f.lblCardCount.Caption);
             });
             return seen;
         }},
        {"OppHandForm", [&](PickWindowsTest& t) { set3(t, HandPile(kOpponent)); },
         [](PickWindowsTest& t) {
             std::vector<std::string> seen;
             t.Work<OppHandForm>([&](OppHandForm& f) {
                 seen.push_back(f.CardNamePanel.Caption);
                 t.ui.Click(f.Command3D1);
                 seen.push_back(f.CardNamePanel.Caption);
                 t.ui.Click(f.Command3D2);
                 seen.push_back(f.CardNamePanel.Caption);
             });
             return seen;
         }},
        {"frmFusionDeck", [&](PickWindowsTest& t) { set3(t, FusionPile(kPlayer)); },
         [](PickWindowsTest& t) {
             std::vector<std::string> seen;
             t.Work<frmFusionDeck>([&](frmFusionDeck& f) {
                 seen.push_back(f.lblCardName.Caption);
                 t.ui.Click(f.cmdLeft);
                 seen.push_back(f.lblCardName.Caption + " " + f.lblCardCount.Caption);
                 t.ui.Click(f.cmdRight);
                 seen.push_back(f.lblCardName.Caption + " " + f.lblCardCount.Caption);
             });
             return seen;
         }},
        {"frmRemoved",
         [&](PickWindowsTest& t) {
             set3(t, RemovedPile(kOpponent));
             t.d.PickerSide = kOpponent;
         },
         [](PickWindowsTest& t) {
             std::vector<std::string> seen;
             t.Work<frmRemoved>([&](frmRemoved& f) {
                 seen.push_back(f.NamePanel.Caption);
                 t.ui.Click(f.cmdLeft);
                 seen.push_back(f.NamePanel.Caption + " " + f.CurrentViewPanel.Caption);
                 t.ui.Click(f.cmdRight);
                 seen.push_back(f.NamePanel.Caption + " " + f.CurrentViewPanel.Caption);
             });
             return seen;
         }},
    };
    const std::map<std::string, std::vector<std::string>> expected = {
        {"ShowDiscardForm", {"Pile 301", "Pile 303 3", "Pile 301 1"}},
        {"frmHand", {"Pile 301", "Pile 303 3 / 3", "Pile 301 1 / 3"}},
        {"frmFusionDeck", {"Pile 301", "Pile 303 3 / 3", "Pile 301 1 / 3"}},
        // The Removed pile window's position label keeps showing 1.
        {"frmRemoved", {"Pile 301", "Pile 303 1", "Pile 301 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        ClearBoard();
        c.arrange(*this);
        const auto it = expected.find(c.window);
        const std::vector<std::string> plain = {"Pile 301", "Pile 303", "Pile 301"};
        EXPECT_EQ(c.page(*this), it == expected.end() ? plain : it->second);
    }
}

TEST_F(PickWindowsTest, ARefusedCardKeepsTheWindowOnItAndPagingStillWorks) {
    Define(310, {.cls = kClassMagic, .name = "Spell"});
    Define(311, {.name = "Beast"});
    SetHand(kPlayer, {310, 311});
    d.PendingEffect.ArmedCode = 257_fx;
    d.DiscardsLeft = 1;
    std::vector<std::string> seen;
    const bool left = Work<DiscardForm>([&](DiscardForm& f) {
        ui.Click(f.Command3D3);  // the Magic card is refused
        seen.push_back(f.CardNamePanel.Caption + " " + (f.Visible() ? "open" : "closed"));
        ui.Click(f.Command3D2);
        ui.Click(f.Command3D3);
    });
    EXPECT_TRUE(left);
    EXPECT_EQ(seen, (std::vector<std::string>{"Spell open"}));
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{"That card is invalid. | Can't"}));
    EXPECT_EQ(Cards(HandPile(kPlayer)), (std::vector<int>{310}));
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{311}));
    EXPECT_EQ(d.DiscardsLeft, 0);
}

// The five windows without a close box show their way out exactly when no card can pass.
TEST_F(PickWindowsTest, TheWayOutAppearsOnlyWhenNoCardPasses) {
    struct Case {
        const char* name;
        std::function<void(PickWindowsTest&)> arrange;
        std::function<bool(PickWindowsTest&)> wayOutShown;
        bool expected;
    };
    auto discard = [](PickWindowsTest& t) {
        bool shown = false;
        t.Work<DiscardForm>([&](DiscardForm& f) { shown = f.cmdCancel.Visible; });
        return shown;
    };
    auto cemetery = [](PickWindowsTest& t) {
        bool shown = false;
        t.Work<ShowDiscardForm>([&](ShowDiscardForm& f) { shown = f.cmdWayOut.Visible; });
        return shown;
    };
    auto deck = [](PickWindowsTest& t) {
        bool shown = false;
        t.Work<ShowDeckForm>([&](ShowDeckForm& f) { shown = f.Command3D1.Enabled; });
        return shown;
    };
    auto oppHand = [](PickWindowsTest& t) {
        bool shown = false;
        t.Work<OppHandForm>([&](OppHandForm& f) { shown = f.cmdWayOut.Visible; });
        return shown;
    };
    auto fusion = [](PickWindowsTest& t) {
        bool shown = false;
        t.Work<frmFusionDeck>([&](frmFusionDeck& f) { shown = f.cmdWayOut.Visible; });
        return shown;
    };
    const Case cases[] = {
        {"discard 257, a monster in hand",
         [](PickWindowsTest& t) {
             t.SetHand(kPlayer, {301});
             t.d.PendingEffect.ArmedCode = 257_fx;
         },
         discard, false},
        {"discard 257, only Magic cards",
         [](PickWindowsTest& t) {
             t.Define(312, {.cls = kClassMagic});
             t.SetHand(kPlayer, {312});
             t.d.PendingEffect.ArmedCode = 257_fx;
         },
         discard, true},
        {"revive, a 383 monster only",
         [](PickWindowsTest& t) {
             t.Define(313, {.effect = 383_fx});
             t.SetCemetery(kPlayer, {313});
             t.d.PickerSide = kPlayer;
             t.d.PickerMode = kPickerRevive;
         },
         cemetery, true},
        {"revive, a plain monster",
         [](PickWindowsTest& t) {
             t.SetCemetery(kPlayer, {301});
             t.d.PickerSide = kPlayer;
             t.d.PickerMode = kPickerRevive;
         },
         cemetery, false},
        {"the viewer needs none",
         [](PickWindowsTest& t) {
             t.SetCemetery(kPlayer, {301});
             t.d.PickerSide = kPlayer;
         },
         cemetery, false},
        {"deck 1024 without a piece",
         [](PickWindowsTest& t) {
             t.SetDeck(kPlayer, {301});
             t.d.PendingEffect.ArmedCode = 1024_fx;
         },
         deck, true},
        {"deck 1024 with a piece",
         [](PickWindowsTest& t) {
             t.DefinePlain(9);
             t.SetDeck(kPlayer, {301, 9});
             t.d.PendingEffect.ArmedCode = 1024_fx;
         },
         deck, false},
        {"opponent's hand under 90",
         [](PickWindowsTest& t) {
             t.SetHand(kOpponent, {301});
             t.d.PendingEffect.ArmedCode = 90_fx;
         },
         oppHand, false},
        {"opponent's hand, empty", [](PickWindowsTest& t) { t.d.PendingEffect.ArmedCode = 90_fx; },
         oppHand, true},
        {"Fusion Deck 540 without the Level",
         [](PickWindowsTest& t) {
             t.SetPile(FusionPile(kPlayer), {301});
             t.g.effects.PickResult2 = 7;
             t.d.PendingEffect.ArmedCode = 540_fx;
         },
         fusion, true},
        {"Fusion Deck viewer", [](PickWindowsTest& t) { t.SetPile(FusionPile(kPlayer), {301}); },
         fusion, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        DefinePlain(301, "Pile 301");
        c.arrange(*this);
        EXPECT_EQ(c.wayOutShown(*this), c.expected);
    }
}

TEST_F(PickWindowsTest, AConfirmOnAnEmptyPileMovesNothing) {
    d.PendingEffect.ArmedCode = 135_fx;
    const bool left = Work<ShowDeckForm>([&](ShowDeckForm& f) {
        EXPECT_TRUE(f.Command3D1.Enabled);
        ui.Click(f.CloseButton);
        EXPECT_TRUE(f.Visible());
        ui.Click(f.Command3D1);
    });
    EXPECT_TRUE(left);
    EXPECT_EQ(d.PlayerHandCount, 0);
    EXPECT_EQ(d.PlayerDeckCount, 0);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

TEST_F(PickWindowsTest, TheCardViewerOpensOnlyWithNoCodePending) {
    SetCemetery(kPlayer, {301});
    d.PickerSide = kPlayer;
    for (int code : {0, 136_fx}) {
        SCOPED_TRACE(code);
        FormOf<DisplayForm>().Unload();
        d.PendingEffect.ArmedCode = code;
        d.MenuSide = kPlayer;
        Work<ShowDiscardForm>(
            [&](ShowDiscardForm& f) { ui.MouseDown(f.DiscardPicBox, platform::kRightButton); });
        EXPECT_EQ(FormOf<DisplayForm>().Loaded(), code == 0);
        EXPECT_EQ(d.MenuSide, code == 0 ? 0 : 1);
        EXPECT_EQ(d.DisplayCard, 0);
    }
}

// The opponent's Cemetery looked at from the duel statistics, left open while a card arms a
// pick of the player's own Cemetery: the viewer's button only closes it, and no card moves.
TEST_F(PickWindowsTest, AViewerLeftOpenDoesNotPickForACodeArmedLater) {
    for (int code : {136_fx, 973_fx}) {
        SCOPED_TRACE(code);
        ClearBoard();
        SetCemetery(kPlayer, {301, 302});
        SetCemetery(kOpponent, {303});
        SetDeck(kPlayer, {302});
        DuelStatsForm& stats = FormOf<DuelStatsForm>();
        stats.Show();
        ui.Click(stats.StatOppDiscardCountPanel);
        ShowDiscardForm& viewer = FormOf<ShowDiscardForm>();
        ASSERT_TRUE(viewer.Visible());
        EXPECT_EQ(viewer.Caption, "Your Opponent's Cemetery");
        d.PendingEffect.ArmedCode = code;
        ui.Click(viewer.CloseButton);
        EXPECT_FALSE(viewer.Loaded());
        EXPECT_EQ(Cards(HandPile(kPlayer)), std::vector<int>{});
        EXPECT_EQ(Cards(DeckPile(kPlayer)), std::vector<int>{302});
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{301, 302}));
        EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{303});
        stats.Unload();
    }
}

// A picker opened while a viewer of the other pile is up shows the armed code's pile.
TEST_F(PickWindowsTest, APickerReplacesAViewerOfTheOtherPile) {
    SetCemetery(kPlayer, {301});
    SetCemetery(kOpponent, {303});
    d.PickerSide = kOpponent;
    FormOf<ShowDiscardForm>().Show();
    d.PickerSide = kPlayer;
    d.PendingEffect.ArmedCode = 136_fx;
    ui.OnModal("ShowDiscardForm", [&](Form& f) {
        auto& form = static_cast<ShowDiscardForm&>(f);
        EXPECT_EQ(form.Caption, "Your Cemetery");
        ui.Click(form.CloseButton);
    });
    ShowCemeteryPicker();
    EXPECT_EQ(Cards(HandPile(kPlayer)), std::vector<int>{301});
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), std::vector<int>{});
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{303});
}

// A revive from the opponent's Cemetery takes the monster out of that pile, not the player's.
TEST_F(PickWindowsTest, ARevivalFromTheOpponentsCemeteryEmptiesThatPile) {
    SetCemetery(kPlayer, {301});
    SetCemetery(kOpponent, {302, 303});
    d.PickerSide = kOpponent;
    d.PickerMode = kPickerRevive;
    d.PendingEffect.ArmedCode = 266_fx;
    Work<ShowDiscardForm>([&](ShowDiscardForm& f) {
        ui.Click(f.Command3D3);
        ui.Click(f.CloseButton);
    });
    EXPECT_GT(SlotOf(kPlayer, 303), 0);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), std::vector<int>{301});
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{302});
}

// A card put under a full deck goes to its owner's Cemetery, as the deck primitives do.
TEST_F(PickWindowsTest, AFullDeckSendsTheReturnedCardToTheCemetery) {
    SetDeck(kPlayer, std::vector<int>(40, 302));
    SetHand(kPlayer, {301});
    d.PendingEffect.ArmedCode = 984_fx;
    Work<frmHand>([&](frmHand& f) { ui.Click(f.cmdChoose); });
    EXPECT_EQ(d.PlayerDeckCount, 40);
    EXPECT_EQ(d.PlayerHandCount, 0);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{301}));
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

}  // namespace
}  // namespace vantor
