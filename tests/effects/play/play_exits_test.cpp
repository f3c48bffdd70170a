// Every way the player's play ends or is given up goes through its one exit, which leaves
// nothing of it behind: a later arm never finds the hand card still "the card being played".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arm_fixture.h"

namespace vantor {
namespace {

using testing::PlayArmTest;
using V = std::vector<int>;

constexpr int kYes = platform::vbYes, kNo = platform::vbNo;
constexpr int kPlayed = 300;
constexpr int kTarget = 310;
constexpr int kBreaker = 320;
constexpr int kLooked = 330;
constexpr int kGuard = 331;
constexpr int kFoe = 332;

class PlayExitsTest : public PlayArmTest {
public:
    void Answers(const V& answers) {
        for (int a : answers) ui.QueueAnswer(a);
    }
};

// A 14 played from the hand ends by one road or another; then the player's 424 monster effect
// aims at the computer's face-up 536, whose rule discards "the card being played" for a Magic
// card. With the 14 refused (its code still armed) or given up at any exit, that is not the 14:
// the hand keeps what it held after the road, exactly as with no play before.
TEST_F(PlayExitsTest, NoRoadLeavesTheHandCardTheCardBeingPlayedForAMonsterEffect) {
    struct Row {
        const char* name;
        std::function<void(PlayExitsTest&)> before;  // before Play Card
        std::function<void(PlayExitsTest&)> road;    // after it
    };
    const std::vector<Row> rows = {
        {"no play before", nullptr, nullptr},
        {"refused, its code still armed", nullptr, [](PlayExitsTest&) {}},
        {"Play Card pressed again", nullptr, [](PlayExitsTest&) { PlayCardClick(); }},
        {"Cancel Effect", nullptr, [](PlayExitsTest&) { Board().cmdCancel_Click(); }},
        {"the hand paged", nullptr, [](PlayExitsTest&) { Board().RightCardButton_Click(); }},
        {"the Cemetery picture", nullptr,
         [](PlayExitsTest& t) {
             t.SetCemetery(kPlayer, t.DefinePlainCards(kLooked, 1));
             Board().picYourCemetery_MouseDown(platform::kLeftButton);
         }},
        {"the Removed picture", nullptr,
         [](PlayExitsTest& t) {
             t.SetRemoved(kPlayer, t.DefinePlainCards(kLooked, 1));
             Board().picYourRemoved_MouseDown(platform::kLeftButton);
         }},
        {"the Fusion Deck picture", nullptr,
         [](PlayExitsTest& t) {
             t.SetPile(FusionPile(kPlayer), t.DefinePlainCards(kLooked, 1));
             t.ui.OnModal("frmFusionDeck", [](platform::Form& f) { f.Unload(); });
             Board().picYourFusion_MouseDown(platform::kLeftButton);
             t.ui.OnModal("frmFusionDeck", nullptr);
         }},
        {"the phase steps", nullptr,
         [](PlayExitsTest&) {
             AdvancePhase();  // to the Battle Phase
             AdvancePhase();  // to Main Phase 2
         }},
        {"negated",
         [](PlayExitsTest& t) {
             t.NegateMagic();
             t.PutMonster(kOpponent, 3, t.Define(kFoe, {.name = "Foe"}));
         },
         [](PlayExitsTest& t) {
             OppMonsterClick(3);
             MonsterAt(kOpponent, 3) = MonsterSlot{};
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewCaseBoard();
        const int played = Magic(kPlayed, 14_fx);
        Hand({played});
        if (row.before) row.before(*this);
        if (row.road) {
            PlayCardClick();
            row.road(*this);
        }
        const V hand = Cards(HandPile(kPlayer));
        // The computer's face-up 405 keeps every targeting effect off the Breaker's Sub-Type:
        // an armed code that stays does not take the click on it.
        PutMonster(kPlayer, 1,
                   Define(kBreaker, {.effect = 424_fx, .name = "Breaker", .subType = 9}));
        PutMonster(kOpponent, 1, Define(kTarget, {.effect = 536_fx, .name = "Mirror Guard"}));
        PutMonster(kOpponent, 2, Define(kGuard, {.effect = 405_fx, .p1 = 9, .name = "Warden"}));
        Answers({kYes});
        OwnMonsterClick(1);
        ASSERT_EQ(d.PendingEffect.ArmedCode, 424_fx);
        OppMonsterClick(1);
        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
        EXPECT_EQ(Cards(HandPile(kPlayer)), hand) << "the hand card was taken";
        EXPECT_EQ(d.PlaySource, 0);
    }
}

// The abandoned 14 is no card being played either for a later 1007 aimed at the computer's Set
// card: no Magic-card window opens against it (the computer's Set 134 would negate it and the
// hand card go for a play never made), and the 1007 removes the Set card.
TEST_F(PlayExitsTest, APlayGivenUpAtAPileViewerOpensNoWindowForALaterMonsterEffect) {
    NewCaseBoard();
    const int played = Magic(kPlayed, 14_fx);
    Hand({played});
    PlayCardClick();
    SetCemetery(kPlayer, DefinePlainCards(kLooked, 1));
    Board().picYourCemetery_MouseDown(platform::kLeftButton);
    const int set = Define(341, {.cls = kClassTrap, .name = "Hidden"});
    PutMagicTrap(kOpponent, 1, set, {.faceDown = 1});
    PutMagicTrap(kOpponent, 2,
                 Define(342, {.cls = kClassTrap, .effect = 134_fx, .p1 = 500, .name = "Counter"}),
                 {.faceDown = 1});
    PutMonster(kPlayer, 1, Define(kBreaker, {.effect = 1007_fx, .name = "Remover"}));
    Answers({kYes});
    OwnMonsterClick(1);
    ASSERT_EQ(d.PendingEffect.ArmedCode, 1007_fx);
    OppMagicTrapClick(1);
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{played})) << "the hand card was lost";
    EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0) << "the 1007 removed nothing";
    EXPECT_EQ(Cards(RemovedPile(kOpponent)), (V{set}));
    EXPECT_EQ(MagicTrapAt(kOpponent, 2).FaceDown, 1) << "the 134 answered";
}

// A Level 6 927 (Special Summoned for Life Points while the computer has a face-up monster):
// the first Play Card declines that and waits for a Sacrifice (61 armed); the second accepts
// and summons it. The wait went with the second press: a click on the player's monster and Yes
// destroy nothing, and the Normal Summon is still there.
TEST_F(PlayExitsTest, PlayCardPressedAgainEndsTheSummonThatWaitedForItsSacrifices) {
    NewCaseBoard();
    constexpr int kRiser = 350, kOwn = 351;
    Define(kRiser, {.effect = 927_fx, .atk = 2400, .p1 = 500, .name = "Riser", .level = 6});
    PutMonster(kPlayer, 1, Define(kOwn, {.name = "Own"}));
    PutMonster(kOpponent, 1, Define(kTarget, {.name = "Foe"}));
    Hand({kRiser});
    Answers({kNo});
    PlayCardClick();
    ASSERT_EQ(d.PendingEffect.ArmedCode, 61_fx);
    Answers({kYes, kYes});
    PlayCardClick();
    const int zone = SlotOf(kPlayer, kRiser);
    ASSERT_GT(zone, 0) << "the second press did not summon it";
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    Answers({kYes, kYes});
    OwnMonsterClick(1);
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kOwn) << "sacrificed for a summon already made";
    EXPECT_EQ(d.PlayerNormalSummoned, 0);
}

}  // namespace
}  // namespace vantor
