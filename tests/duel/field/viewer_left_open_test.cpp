// Pick roads shown while their window stands open from the board as a viewer, looking at a pile
// or collecting for its own card's effect: each pick loads its window afresh for itself, the
// card it takes comes as it comes with no viewer open, and a viewer collecting for its effect
// has its window back afterwards, still collecting.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/piles.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/field/own_target_fixture.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arms.h"
#include "platform/ui.h"
#include "state/game.h"

namespace vantor {
namespace {

using testing::CardDef;
using testing::kPlayed;
using testing::OwnTargetTest;

// The windows a person may leave open from the board's pile pictures.
enum class Viewer {
    None,
    FusionDeck,
    OwnCemetery,
    OwnCemeteryCollecting,
    OppCemetery,
    OwnRemoved,
    OppRemoved
};

const char* NameOf(Viewer v) {
    switch (v) {
        case Viewer::None:
            return "no viewer";
        case Viewer::FusionDeck:
            return "the Fusion Deck viewer";
        case Viewer::OwnCemetery:
            return "the own Cemetery viewer";
        case Viewer::OwnCemeteryCollecting:
            return "the own Cemetery viewer collecting for 1146";
        case Viewer::OppCemetery:
            return "the opponent's Cemetery viewer";
        case Viewer::OwnRemoved:
            return "the own Removed viewer";
        case Viewer::OppRemoved:
            return "the opponent's Removed viewer";
    }
    return "";
}

constexpr int kRite = 470;  // a 1146 card: removes two Cemetery cards of Sub-Type 6

bool Holds(const std::vector<int>& cards, int card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

struct ViewerRoadCase {
    const char* name;
    std::vector<Viewer> viewers;                // each run opens one of them first
    std::function<void(OwnTargetTest&)> board;  // the piles and zones before the viewer opens
    std::function<void(OwnTargetTest&)> road;   // arms the pick and runs its road
    std::function<void(OwnTargetTest&)> check;  // what the pick took, as with no viewer
};

class ViewerLeftOpenTest : public OwnTargetTest {
public:
    // Opens the viewer as the board's pile pictures do (the Cemetery and Removed pictures, the
    // Fusion Deck picture), and for the collecting one starts the 1146 card's own effect in it.
    void Open(Viewer v) {
        switch (v) {
            case Viewer::None:
                return;
            case Viewer::FusionDeck:
                FormOf<frmFusionDeck>().Show();
                break;
            case Viewer::OwnCemetery:
                ShowCemeteryViewer(kPlayer);
                break;
            case Viewer::OwnCemeteryCollecting: {
                ShowCemeteryViewer(kPlayer);
                ShowDiscardForm& viewer = FormOf<ShowDiscardForm>();
                const PileRef pile = CemeteryPile(kPlayer);
                for (int i = 1; i <= pile.Count(); ++i)
                    if (pile[i] == kRite) ui.ChooseItem(viewer.DiscardListBox, i - 1);
                Yes();
                ui.Click(viewer.CloseButton);
                ASSERT_EQ(viewer.CemeteryEffectActive, -1) << "the viewer collects for 1146";
                break;
            }
            case Viewer::OppCemetery:
                ShowCemeteryViewer(kOpponent);
                break;
            case Viewer::OwnRemoved:
                ShowRemovedViewer(kPlayer);
                break;
            case Viewer::OppRemoved:
                ShowRemovedViewer(kOpponent);
                break;
        }
        TakeBoxes();
    }

    void Run(const ViewerRoadCase& c) {
        for (Viewer v : c.viewers) {
            SCOPED_TRACE(std::string(c.name) + " over " + NameOf(v));
            Fresh(Phase::Main1);
            c.board(*this);
            Open(v);
            Note();
            c.road(*this);
            c.check(*this);
            // The viewer collecting for its own effect has its window back, still collecting.
            ShowDiscardForm& cemetery = FormOf<ShowDiscardForm>();
            if (v == Viewer::OwnCemeteryCollecting) {
                EXPECT_TRUE(cemetery.Visible() && !cemetery.IsModal())
                    << "the effect lost its window";
                EXPECT_EQ(cemetery.CemeteryEffectActive, -1);
                EXPECT_EQ(cemetery.CemeteryEffectCard, kRite);
                cemetery.Unload();
            }
            for (platform::Form* f :
                 std::vector<platform::Form*>{&FormOf<frmFusionDeck>(), &FormOf<ShowDiscardForm>(),
                                              &FormOf<frmRemoved>(), &FormOf<frmHand>()}) {
                EXPECT_FALSE(f->Loaded()) << f->Name() << " stays after the pick";
                f->Unload();
            }
            for (const char* name : {"frmFusionDeck", "ShowDiscardForm", "frmRemoved"})
                ui.OnModal(name, nullptr);
            TakeBoxes();
        }
    }

    // The window's confirm button, clicked on the card on show once the pick's window is up;
    // the window must be loaded for the pick, on its first card.
    void ChooseFirstIn(const char* name) {
        ui.OnModal(name, [this](platform::Form& f) {
            if (auto* w = dynamic_cast<frmFusionDeck*>(&f)) {
                EXPECT_FALSE(w->Viewing);
                EXPECT_EQ(w->FusionPosition, 1);
                ui.Click(w->cmdClose);
            } else if (auto* w = dynamic_cast<ShowDiscardForm*>(&f)) {
                EXPECT_FALSE(w->Viewing);
                EXPECT_EQ(w->CemeteryEffectActive, 0);
                EXPECT_EQ(w->Caption, "Your Cemetery");
                EXPECT_EQ(w->CurrentViewPanel.Caption, "1");
                ui.Click(w->CloseButton);
            } else if (auto* w = dynamic_cast<frmRemoved*>(&f)) {
                EXPECT_FALSE(w->Viewing);
                EXPECT_EQ(w->Side, kPlayer);
                ui.Click(w->CloseButton);
            }
        });
    }
};

TEST_F(ViewerLeftOpenTest, EachPickLoadsItsWindowAfreshOverAViewerLeftOpen) {
    const std::vector<ViewerRoadCase> cases = {
        {"540 on the clicked monster",
         {Viewer::None, Viewer::FusionDeck},
         [](OwnTargetTest& t) {
             t.PutNewMonster(kPlayer, 2, 901, 0).Level = 4;
             t.Define(921, CardDef{.level = 4, .subKind = 2});
             t.SetPile(FusionPile(kPlayer), {921});
         },
         [](OwnTargetTest& t) {
             t.ArmFromHand(540_fx);
             t.Note();  // with the played card and the one kept in the hand
             static_cast<ViewerLeftOpenTest&>(t).ChooseFirstIn("frmFusionDeck");
             t.Yes();  // in attack position
             OwnMonsterClick(2);
         },
         [](OwnTargetTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 921);
             EXPECT_EQ(FusionPile(kPlayer).Count(), 0);
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
             t.ExpectNoCardLost();
         }},
        {"209 on the named monster, from the Fusion Deck",
         {Viewer::None, Viewer::FusionDeck},
         [](OwnTargetTest& t) {
             t.PutNewMonster(kPlayer, 1, 901, 0);
             t.PutNewMagicTrap(kPlayer, 2, 903, 209_fx, {.p1 = 901});
             t.Define(921, CardDef{.level = 4, .subKind = 2});
             t.SetPile(FusionPile(kPlayer), {921});
         },
         [](OwnTargetTest& t) {
             t.d.CurrentMTSlot = 2;
             t.d.PendingEffect.ArmedCode = 209_fx;
             static_cast<ViewerLeftOpenTest&>(t).ChooseFirstIn("frmFusionDeck");
             t.Yes(2);  // from the Fusion Deck; in attack position
             OwnMonsterClick(1);
         },
         [](OwnTargetTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 921);
             EXPECT_EQ(FusionPile(kPlayer).Count(), 0);
             EXPECT_TRUE(Holds(t.Cards(CemeteryPile(kPlayer)), 901));
             EXPECT_TRUE(Holds(t.Cards(CemeteryPile(kPlayer)), 903));
             t.ExpectNoCardLost();
         }},
        {"a Cemetery pick of the player's own pile",
         {Viewer::None, Viewer::OwnCemetery, Viewer::OwnCemeteryCollecting, Viewer::OppCemetery},
         [](OwnTargetTest& t) {
             t.Define(kRite, {.cls = kClassMagic, .effect = 1146_fx, .p3 = 2, .p4 = 6});
             t.Define(471, {.subType = 6});
             t.Define(472, {.subType = 6});
             t.SetCemetery(kPlayer, {kRite, 471, 472});
             t.SetCemetery(kOpponent, {471});
         },
         [](OwnTargetTest& t) {
             t.d.PickerSide = kPlayer;
             static_cast<ViewerLeftOpenTest&>(t).ChooseFirstIn("ShowDiscardForm");
             play_effects::ShowPicker<ShowDiscardForm>(136_fx);
         },
         [](OwnTargetTest& t) {
             EXPECT_TRUE(Holds(t.Cards(HandPile(kPlayer)), kRite)) << "the card on show first";
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{471, 472}));
             t.ExpectNoCardLost();
         }},
        {"a Removed pick of the player's own pile",
         {Viewer::None, Viewer::OwnRemoved, Viewer::OppRemoved},
         [](OwnTargetTest& t) {
             t.Define(931, {.subType = 3});
             t.Define(932, {.subType = 5});
             t.SetRemoved(kPlayer, {931});
             t.SetRemoved(kOpponent, {932});
         },
         [](OwnTargetTest& t) {
             t.g.effects.PickResult2 = 3;
             t.d.PickerSide = kPlayer;
             static_cast<ViewerLeftOpenTest&>(t).ChooseFirstIn("frmRemoved");
             play_effects::ShowPicker<frmRemoved>(1297_fx);
         },
         [](OwnTargetTest& t) {
             EXPECT_TRUE(Holds(t.Cards(HandPile(kPlayer)), 931));
             EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), std::vector<int>{932});
             t.ExpectNoCardLost();
         }},
    };
    for (const ViewerRoadCase& c : cases) Run(c);
}

}  // namespace
}  // namespace vantor
