// The card played or activated in its Magic/Trap zone, destroyed by an answer in its own window
// while a copy of it came into the zone: the card has already gone, so its exit has nothing
// left to remove, and the copy stays Set and unbound where it came in.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "board/board_access.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arm_fixture.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

using testing::PlayArmTest;
using V = std::vector<int>;

constexpr int kYes = platform::vbYes;
constexpr int kPlayed = 300;
constexpr int kRaised = 320;
constexpr int kZone = 3;

class PlayedZoneCardWindowTest : public PlayArmTest {
public:
    void Answers(const V& answers) {
        for (int a : answers) ui.QueueAnswer(a);
    }
    void PickFirstInCemetery() {
        ui.OnModal("ShowDiscardForm", [this](platform::Form& f) {
            ui.Click(static_cast<ShowDiscardForm&>(f).CloseButton);
        });
    }
};

struct Row {
    const char* name;
    std::function<int(PlayedZoneCardWindowTest&)> arrange;  // the card, Set in kZone
    std::function<void(PlayedZoneCardWindowTest&)> act;
    std::function<void(PlayedZoneCardWindowTest&)> check;  // beyond the copy left alone
};

TEST_F(PlayedZoneCardWindowTest, TheCopyThatCameIntoTheZoneIsNeitherRemovedNorTurnedUp) {
    const std::vector<Row> rows = {
        {"6 played from its zone: the revival's exit",
         [](PlayedZoneCardWindowTest& t) {
             const int card = t.Magic(kPlayed, 6_fx, {}, "Revive");
             t.SetInZone(kZone, card);
             t.SetCemetery(kPlayer, {t.Monster(kRaised, "Raised")});
             t.PickFirstInCemetery();
             t.Answers({kYes, kYes});  // this monster, in attack position
             return card;
         },
         [](PlayedZoneCardWindowTest& t) { t.Play(); },
         [](PlayedZoneCardWindowTest& t) { EXPECT_GT(t.SlotOf(kPlayer, kRaised), 0); }},
        {"1254 played from its zone: the face-up turn",
         [](PlayedZoneCardWindowTest& t) {
             const int card = t.Define(kPlayed, {.cls = kClassTrap, .effect = 1254_fx});
             t.SetInZone(kZone, card);
             return card;
         },
         [](PlayedZoneCardWindowTest& t) { t.Play(); }, nullptr},
        {"272 turned up by a click: the face-up turn",
         [](PlayedZoneCardWindowTest& t) {
             const int card = t.Define(kPlayed, {.cls = kClassTrap, .effect = 272_fx});
             t.PutMagicTrap(kPlayer, kZone, card, {.faceDown = 1});
             t.Answers({kYes});  // activate the placed card
             return card;
         },
         [](PlayedZoneCardWindowTest&) { OwnMagicTrapClick(kZone); }, nullptr},
        {"546 from its zone, its target clicked after its window: the exit and the gain",
         [](PlayedZoneCardWindowTest& t) {
             const int card = t.Magic(kPlayed, 546_fx, {.p1 = 700}, "Bargain");
             t.SetInZone(kZone, card);
             t.PutMonster(kOpponent, 1, t.Monster(kRaised, "Foe"));
             t.PutMonster(kOpponent, 2, t.Monster(kRaised + 1, "Other Foe"));
             t.then = [&t] {
                 ASSERT_EQ(t.armedAfter, 546_fx);
                 const int lp = t.d.OppLP;
                 OppMonsterClick(1);
                 // The card gone from its zone still gives its gain and leaves nothing armed.
                 EXPECT_EQ(t.d.OppLP, lp + 700);
                 EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
             };
             return card;
         },
         [](PlayedZoneCardWindowTest& t) { t.Play(); },
         [](PlayedZoneCardWindowTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, kRaised + 1);
         }},
        {"271 turned up by a click: its exit",
         [](PlayedZoneCardWindowTest& t) {
             const int card = t.Define(kPlayed, {.cls = kClassTrap, .effect = 271_fx});
             t.PutMagicTrap(kPlayer, kZone, card, {.faceDown = 1});
             t.Answers({kYes});
             return card;
         },
         [](PlayedZoneCardWindowTest&) { OwnMagicTrapClick(kZone); }, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        NewCaseBoard();
        const int card = r.arrange(*this);
        testing::CopySetCardInWindows(*this, kPlayer, kZone, 1);
        r.act(*this);
        const testing::CopiesMade made = testing::StopCopying();
        ui.OnModal("ShowDiscardForm", nullptr);
        d.PendingEffect.ArmedCode = 0;
        ASSERT_NE(made.copyId, 0) << "no copy came in";
        const MagicTrapSlot& z = MagicTrapAt(kPlayer, kZone);
        EXPECT_EQ(z.CardNumber, card);
        EXPECT_EQ(z.Id, made.copyId);
        EXPECT_EQ(z.FaceDown, 1);
        EXPECT_EQ(z.Target, 0);
        // The card destroyed in its window went once; the copy is not there with it.
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), V{card});
        if (r.check) r.check(*this);
    }
}

// The computer's answer to the arrival of the monster that the player's 300 or 606 takes
// destroys that card in its zone: gone before it binds, it takes nothing, and the monster stays
// the computer's where it stood.
void DestroyPlayedInMonstersWindow(int, int kind, int) {
    if (kind == kRespondToMonster && MagicTrapAt(kPlayer, kZone).CardNumber > 0)
        DestroyMagicTrap(kPlayer, kZone);
}

TEST_F(PlayedZoneCardWindowTest, ATakerDestroyedInItsMonstersWindowTakesNothing) {
    for (const int code : {300, 606}) {
        SCOPED_TRACE(code);
        NewCaseBoard();
        const int card = Magic(kPlayed, code, {.text = "Foe"}, "Taker");
        SetInZone(kZone, card);
        PutMonster(kOpponent, 1, Monster(kRaised, "Foe"));
        PutMonster(kPlayer, 1, Monster(kRaised + 1, "Foe Friend"));
        const int id = MonsterAt(kOpponent, 1).Id;
        then = [this] { OppMonsterClick(1); };
        Note();
        SetResponseWindowListener(&DestroyPlayedInMonstersWindow);
        Play();
        SetResponseWindowListener(nullptr);
        ASSERT_EQ(Cards(CemeteryPile(kPlayer)), V{card}) << "the card never left";
        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kRaised);
        EXPECT_EQ(MonsterAt(kOpponent, 1).Id, id);
        EXPECT_EQ(SlotOf(kPlayer, kRaised), 0);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        ExpectNoCardLost();
    }
}

}  // namespace
}  // namespace vantor
