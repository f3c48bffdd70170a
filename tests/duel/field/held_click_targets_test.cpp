// The player's click names a card of the computer's; the windows and answers that follow (the
// discards, the computer's window, its 1148 monster's discard answer and the player's window on
// it) may take that card away and bring another into its zone. The arm acts on the card clicked
// only: the one that came into the zone stands as it came.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/field/click_frame.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"
#include "duel/responses/responses.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"
#include "platform/form.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

using testing::CopyInWindows;
using testing::CopySetCardInWindows;
using testing::StopCopying;

constexpr int kPlayed = 950;    // the player's card, played from its Magic/Trap zone 4
constexpr int kTarget = 900;    // the computer's monster clicked, in zone 3
constexpr int kNewcomer = 970;  // the monster that comes into zone 3 in a window
constexpr int kZone = 3;

// At the player's first window, the computer's monster in zone 3 is sent to the Cemetery and a
// newcomer comes into the zone.
struct PlayersWindow {
    testing::BoardTest* test = nullptr;
    int newcomerId = 0;
};
PlayersWindow gPlayersWindow;
void NewcomerInPlayersWindow(int responder, int, int) {
    PlayersWindow& w = gPlayersWindow;
    if (w.test == nullptr || responder != kPlayer || w.newcomerId != 0) return;
    SendMonsterToCemetery(kOpponent, kZone);
    w.newcomerId = w.test->PutMonster(kOpponent, kZone, kNewcomer).Id;
    IdentifyCards();
}

class HeldClickTargetTest : public testing::FieldTest {
public:
    void ArmFromZone(int code, int cardClass = kClassMagic) {
        Define(kPlayed, "Played", cardClass, 0);
        PutMagicTrap(kPlayer, 4, kPlayed);
        d.PlaySource = 0;
        HoldPlayedZoneCard(4);
        d.PendingEffect.ArmedCode = code;
    }
    void TearDown() override {
        SetResponseWindowListener(nullptr);
        gPlayersWindow = {};
        StopCopying();
    }
};

// The computer's 1148 monster answers the player's card by discarding; the player's face-up
// 1033 negates that answer in the player's window, where the 1148 monster gives way to another.
// The arm goes on as the answer did not negate it, but its target has gone.
TEST_F(HeldClickTargetTest, AMonsterThatCameIntoTheClickedZoneInTheAnswersIsNotTaken) {
    const struct {
        const char* name;
        int code;
        int pick2;  // 941's Life Points, or the discards the played card costs
    } cases[] = {
        {"941 takes no control", 941_fx, 800},
        {"934 takes no control", 934_fx, 1},
        {"93 takes no control", 93_fx, 0},
        {"562 removes nothing", 562_fx, 1},
        {"902 returns nothing to the deck", 902_fx, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(Phase::Main1);
        PutNewMonster(kOpponent, kZone, kTarget, 1148_fx);
        Define(kNewcomer, testing::CardDef{.atk = 1700, .def = 1200, .name = "Newcomer"});
        Define(931, "Their Magic", kClassMagic, 4);
        SetHand(kOpponent, {931});
        PutNewMonster(kPlayer, 1, 905, 1033_fx, {.p1 = 0});
        DefinePlain(942);
        SetHand(kPlayer, {942});
        ArmFromZone(c.code);
        g.effects.PickResult2 = c.pick2;
        d.EffectAmount = kClassMonster;  // 934's discards: the hand's Monster card
        IdentifyCards();
        ui.OnModal("DiscardForm", [this](platform::Form& f) {
            ui.Click(static_cast<DiscardForm&>(f).Command3D3);
        });
        gPlayersWindow = {this};
        SetResponseWindowListener(&NewcomerInPlayersWindow);
        ui.QueueAnswer(platform::vbYes);  // the 1033 negates the 1148's answer
        OppMonsterClick(kZone);
        SetResponseWindowListener(nullptr);
        ui.OnModal("DiscardForm", nullptr);
        ASSERT_NE(gPlayersWindow.newcomerId, 0);
        EXPECT_EQ(TakeBoxes(),
                  (std::vector<std::string>{
                      "Your opponent activates this card's effect! | Effect Activation",
                      "Your opponent discards this card. | Effect",
                      "Would you like to activate this Monster's effect? | Confirmation"}));
        const MonsterSlot& newcomer = MonsterAt(kOpponent, kZone);
        EXPECT_EQ(newcomer.CardNumber, kNewcomer);
        EXPECT_EQ(newcomer.Id, gPlayersWindow.newcomerId);
        EXPECT_EQ(CountMonsters(kPlayer), 1);
        EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (std::vector<int>{931, kTarget}));
        EXPECT_EQ(RemovedPile(kOpponent).Count(), 0);
        EXPECT_EQ(DeckPile(kOpponent).Count(), 0);
        EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 0);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        gPlayersWindow = {};
    }
}

// The player's 20 aims at a card of the computer's; the window the arm opens before destroying
// it may bring a copy of it into its zone, which is not destroyed. The played card is spent.
TEST_F(HeldClickTargetTest, Code20DestroysOnlyTheCardItAimedAt) {
    const struct {
        const char* name;
        bool monster;  // a Trap card standing as a monster, or a face-up Trap in its zone
    } cases[] = {
        {"a Trap monster", true},
        {"a face-up Trap card", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(Phase::Main1);
        Define(kTarget, testing::CardDef{.cls = kClassTrap, .name = "Their Trap"});
        if (c.monster)
            PutMonster(kOpponent, kZone, kTarget);
        else
            PutMagicTrap(kOpponent, kZone, kTarget);
        ArmFromZone(20_fx);
        IdentifyCards();
        // The frame's window is the first; the arm's own is the second.
        if (c.monster)
            CopyInWindows(*this, kOpponent, kZone, 2);
        else
            CopySetCardInWindows(*this, kOpponent, kZone, 2);
        if (c.monster)
            OppMonsterClick(kZone);
        else
            OppMagicTrapClick(kZone);
        const testing::CopiesMade made = StopCopying();
        ASSERT_NE(made.copyId, 0);
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
        if (c.monster) {
            EXPECT_EQ(MonsterAt(kOpponent, kZone).CardNumber, kTarget);
            EXPECT_EQ(MonsterAt(kOpponent, kZone).Id, made.copyId);
        } else {
            EXPECT_EQ(MagicTrapAt(kOpponent, kZone).CardNumber, kTarget);
            EXPECT_EQ(MagicTrapAt(kOpponent, kZone).Id, made.copyId);
        }
        EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (std::vector<int>{kTarget}));
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{kPlayed}));
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    }
}

// A card of the computer's clicked while a code waits: the window before the arm may bring a
// copy into its zone. The arm does not act on the copy; the play waits for another click.
TEST_F(HeldClickTargetTest, TheMagicTrapArmWaitsWhenTheClickedCardLeftInTheWindow) {
    Fresh(Phase::Main1);
    Define(kTarget, testing::CardDef{.cls = kClassMagic, .name = "Their Magic"});
    PutMagicTrap(kOpponent, kZone, kTarget);
    ArmFromZone(19_fx);
    IdentifyCards();
    CopySetCardInWindows(*this, kOpponent, kZone, 1);
    OppMagicTrapClick(kZone);
    const testing::CopiesMade made = StopCopying();
    ASSERT_NE(made.copyId, 0);
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    EXPECT_EQ(MagicTrapAt(kOpponent, kZone).CardNumber, kTarget);
    EXPECT_EQ(MagicTrapAt(kOpponent, kZone).Id, made.copyId);
    EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, kPlayed);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 19_fx);
}

}  // namespace
}  // namespace vantor
