// A card in play is used once, and what a play keeps for its completion is its own: no other
// command takes the card whose effect waits, a refused command changes nothing, and the cells a
// play, a nested window or an answer wrote do not reach a later play or summon.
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
#include "effects/play/pick_windows.h"
#include "effects/play/play_arm_fixture.h"

namespace vantor {
namespace {

using testing::PlayArmTest;
using V = std::vector<int>;

constexpr int kYes = platform::vbYes, kNo = platform::vbNo;
const char* const kCantSet = "You can't Set that card. | Can't";

constexpr int kPlayed = 300;
constexpr int kOther = 301;
constexpr int kTarget = 310;
constexpr int kChimera = 350;
constexpr int kOx = 351, kElk = 352;

class OnePlayTest : public PlayArmTest {
public:
    void Answers(const V& answers) {
        for (int a : answers) ui.QueueAnswer(a);
    }
    void PickFirstInFusionDeck() {
        ui.OnModal("frmFusionDeck",
                   [](platform::Form& f) { static_cast<frmFusionDeck&>(f).cmdClose_Click(); });
    }
    // A Fusion monster of Sub-Type `subType` in the Fusion Deck, its two materials on the field.
    void FusionOnTheField(int subType = 0) {
        Define(kChimera, {.atk = 2000, .name = "Chimera", .subType = subType, .subKind = 2});
        g.cards[kChimera].MaterialCount = 2;
        g.cards[kChimera].Material[1] = kOx;
        g.cards[kChimera].Material[2] = kElk;
        SetPile(FusionPile(kPlayer), {kChimera});
        PutMonster(kPlayer, 1, Monster(kOx, "Ox"));
        PutMonster(kPlayer, 2, Monster(kElk, "Elk"));
    }
    void OpponentMonster(int effect = 0) {
        PutMonster(kOpponent, 1, Define(kTarget, {.effect = effect, .atk = 900, .name = "Foe"}));
    }
    // The computer's Set 302 answers the player's Magic card, and the player's Set 138 negates
    // that answer; the player answers Yes to the 138.
    void AnswerNegatedByTheAnswer() {
        PutMagicTrap(kOpponent, 1,
                     Define(960, {.cls = kClassTrap, .effect = 302_fx, .name = "Jammer"}),
                     {.faceDown = 1});
        DefinePlain(961);
        SetHand(kOpponent, {961});
        PutMagicTrap(kPlayer, 5,
                     Define(962, {.cls = kClassTrap, .effect = 138_fx, .p1 = 500, .name = "Ward"}),
                     {.faceDown = 1});
    }
};

// Every card whose effect waits for a click or a pick after it was played from the hand: while it
// waits, Place Card on it is refused and changes nothing; Cancel Effect is the way to Set it.
TEST_F(OnePlayTest, PlaceCardRefusesTheCardWhoseEffectWaits) {
    struct Row {
        const char* name;
        std::function<int(OnePlayTest&)> arrange;  // the played card, shown in the hand
        V answers;
    };
    const std::vector<Row> rows = {
        {"14",
         [](OnePlayTest& t) {
             t.OpponentMonster();
             return t.Magic(kPlayed, 14_fx);
         },
         {}},
        {"15",
         [](OnePlayTest& t) {
             t.OpponentMonster();
             return t.Magic(kPlayed, 15_fx);
         },
         {}},
        {"20",
         [](OnePlayTest& t) {
             t.PutMagicTrap(kOpponent, 1, t.Define(320, {.cls = kClassTrap}));
             return t.Magic(kPlayed, 20_fx);
         },
         {}},
        {"79", [](OnePlayTest& t) { return t.Magic(kPlayed, 79_fx); }, {}},
        {"93",
         [](OnePlayTest& t) {
             t.OpponentMonster();
             return t.Magic(kPlayed, 93_fx);
         },
         {}},
        {"161", [](OnePlayTest& t) { return t.Magic(kPlayed, 161_fx, {.p1 = 2}); }, {}},
        {"323",
         [](OnePlayTest& t) {
             t.PutMonster(kOpponent, 1, t.Define(kTarget, {.name = "Fused", .subKind = 2}));
             return t.Magic(kPlayed, 323_fx);
         },
         {}},
        {"606",
         [](OnePlayTest& t) {
             t.OpponentMonster();
             return t.Magic(kPlayed, 606_fx);
         },
         {}},
        {"5",
         [](OnePlayTest& t) {
             t.FusionOnTheField();
             t.PickFirstInFusionDeck();
             return t.Magic(kPlayed, 5_fx);
         },
         {kNo}},
        {"29",
         [](OnePlayTest& t) {
             t.PutMonster(kPlayer, 1, t.Monster(kOx, "Ox"));
             t.Monster(kOther, "Risen", 2500, 0, 6, 3);
             return t.Magic(kPlayed, 29_fx, {.p1 = 4, .p2 = kOther}, "Rite", 7);
         },
         {kNo}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewCaseBoard();
        Monster(kOther, "Other");
        const int card = row.arrange(*this);
        // A second copy in front of the played one, which a Set must not take either.
        Hand({card, kOther, card}, 3);
        Answers(row.answers);
        PlayCardClick();
        ui.OnModal("frmFusionDeck", nullptr);
        const int armed = d.PendingEffect.ArmedCode;
        ASSERT_NE(armed, 0) << "the effect does not wait";
        const V hand = Cards(HandPile(kPlayer));
        const int zones = CountMagicTraps(kPlayer);
        ui.ClearRecords();
        Note();
        PlaceCardClick();
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{kCantSet});
        EXPECT_EQ(Cards(HandPile(kPlayer)), hand);
        EXPECT_EQ(CountMagicTraps(kPlayer), zones);
        EXPECT_EQ(d.PendingEffect.ArmedCode, armed);
        ExpectNoCardLost();
        // Given up, the card is an ordinary hand card again, and Place Card Sets it.
        Board().cmdCancel_Click();
        PlaceCardClick();
        EXPECT_EQ(CountMagicTraps(kPlayer), zones + 1);
        EXPECT_EQ(Cards(HandPile(kPlayer)), (V{card, kOther}));
    }
}

// While monster A waits for its Sacrifice, a summon of monster B that is refused leaves A's
// summon as it was armed: the Sacrifice then summons A, in the position A was asked for.
TEST_F(OnePlayTest, ARefusedSummonLeavesTheSummonThatWaitsForItsSacrifices) {
    constexpr int kWaiting = 330, kRefused = 331, kFodder = 332;
    struct Row {
        const char* name;
        std::function<void(OnePlayTest&)> arrange;  // defines the refused monster
        bool place;                                 // Place Card, else Play Card
        const char* refusal;
    };
    const std::vector<Row> rows = {
        {"18 by Play Card",
         [](OnePlayTest& t) { t.Define(kRefused, {.effect = 18_fx, .name = "Never"}); }, false,
         "You can't Normal Summon or Set that Monster. | Can't"},
        {"18 by Place Card",
         [](OnePlayTest& t) { t.Define(kRefused, {.effect = 18_fx, .name = "Never"}); }, true,
         "You can't Normal Summon or Set that Monster. | Can't"},
        {"the Ritual rule 53",
         [](OnePlayTest& t) {
             t.Define(kRefused, {.effect = 53_fx, .name = "Rite Born", .subKind = 3});
         },
         false, "You can't Normal Summon or Set Ritual Monsters. | Can't"},
        {"the 1147 lock",
         [](OnePlayTest& t) {
             t.Define(kRefused, {.name = "Locked", .mainType = 4});
             t.PutMonster(kOpponent, 1, t.Define(340, {.effect = 1147_fx, .p2 = 4}));
         },
         false, "You can't play that Monster. | Can't"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewCaseBoard();
        Define(kWaiting, {.atk = 2000, .name = "Waiting", .mainType = 1, .level = 5});
        row.arrange(*this);
        PutMonster(kPlayer, 1, Monster(kFodder, "Fodder"));
        Hand({kWaiting, kRefused});
        PlayCardClick();
        ASSERT_EQ(d.PendingEffect.ArmedCode, 61_fx);
        // The hand comes to show B while A's Sacrifice is still to be chosen.
        d.CurrentIndex = 2;
        ui.ClearRecords();
        row.place ? PlaceCardClick() : PlayCardClick();
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{row.refusal});
        EXPECT_EQ(d.PendingEffect.ArmedCode, 61_fx);
        Answers({kYes});
        OwnMonsterClick(1);
        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kWaiting);
        EXPECT_EQ(MonsterAt(kPlayer, 1).FaceDown, 0);
        EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 0);
        EXPECT_EQ(Cards(HandPile(kPlayer)), (V{kRefused}));
    }
}

// While a monster's Sacrifices are being chosen, Place Card on that monster is refused: the
// summon goes on in the position it was asked for, not started over as a Set.
TEST_F(OnePlayTest, PlaceCardRefusesTheMonsterWhoseSacrificesAreChosen) {
    constexpr int kWaiting = 330, kFodder = 332;
    NewCaseBoard();
    Define(kWaiting, {.atk = 2000, .name = "Waiting", .level = 5});
    PutMonster(kPlayer, 1, Monster(kFodder, "Fodder"));
    Monster(kOther, "Other");
    Hand({kWaiting, kOther});
    PlayCardClick();
    ASSERT_EQ(d.PendingEffect.ArmedCode, 61_fx);
    ui.ClearRecords();
    PlaceCardClick();
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{kCantSet});
    EXPECT_EQ(d.PendingEffect.ArmedCode, 61_fx);
    Answers({kYes});
    OwnMonsterClick(1);
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kWaiting);
    EXPECT_EQ(MonsterAt(kPlayer, 1).FaceDown, 0);
    EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 0);
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{kOther}));
}

// A 14 refused from the hand and then given up is no card being played: a face-up 536 the
// player's monster effect looks at, and then targets, takes nothing from the hand. Asked only
// whether a target exists, the rule destroys nothing at all.
TEST_F(OnePlayTest, ARefusedPlayGivenUpIsNotTakenByTheTargetingRules) {
    NewCaseBoard();
    const int played = Magic(kPlayed, 14_fx);
    Hand({played});
    PlayCardClick();
    EXPECT_EQ(TakeBoxes(),
              std::vector<std::string>{"Your opponent has no Monsters on the Field. | Can't"});
    Board().cmdCancel_Click();
    PutMonster(kOpponent, 1, Define(kTarget, {.effect = 536_fx, .name = "Mirror Guard"}));
    PutMonster(kPlayer, 1, Define(320, {.effect = 424_fx, .name = "Breaker"}));
    Answers({kYes});
    OwnMonsterClick(1);
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kTarget) << "a mere look destroyed it";
    EXPECT_EQ(d.PendingEffect.ArmedCode, 424_fx);
    OppMonsterClick(1);
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{played})) << "the refused card was taken";
}

// The player's 14 aims at the computer's face-up 1148, which discards to answer; the player's
// face-up 1033 negates that answer. The answer is over, and the 14 resolves.
TEST_F(OnePlayTest, ANegatedDiscardAnswerLeavesThePlayItAnswered) {
    NewCaseBoard();
    const int played = Magic(kPlayed, 14_fx);
    Hand({played});
    OpponentMonster(1148_fx);
    SetHand(kOpponent, {Define(321, {.cls = kClassMagic, .name = "Spare"})});
    PutMonster(kPlayer, 2, Define(322, {.effect = 1033_fx, .name = "Stopper"}));
    PlayCardClick();
    ASSERT_EQ(d.PendingEffect.ArmedCode, 14_fx);
    Answers({kYes});  // the 1033
    OppMonsterClick(1);
    EXPECT_EQ(Cards(HandPile(kOpponent)), V{}) << "the 1148 did not answer";
    EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 1) << "the 14 was lost";
    EXPECT_EQ(Cards(HandPile(kPlayer)), V{});
    EXPECT_EQ(Top(CemeteryPile(kPlayer)), played);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

// The computer's 302 answers the player's Magic card at its target, and the player's 138
// negates the 302. That Trap window is over: the computer's face-up 356, which answers only
// Trap cards, hears the Magic card again and lets it be.
TEST_F(OnePlayTest, ANestedWindowPutsBackTheEventItFound) {
    NewCaseBoard();
    const int played = Magic(kPlayed, 14_fx);
    Hand({played});
    OpponentMonster(356_fx);
    AnswerNegatedByTheAnswer();
    PlayCardClick();
    ASSERT_EQ(d.PendingEffect.ArmedCode, 14_fx);
    Answers({kYes});  // the 138
    OppMonsterClick(1);
    EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0) << "the 302 did not answer";
    EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 1) << "the 356 negated a Magic card";
    EXPECT_EQ(Top(CemeteryPile(kPlayer)), played);
}

// A 1017 refused for want of a Fusion monster of its Sub-Type has chosen nothing: a 1299
// monster Normal Summoned next destroys nothing of the computer's.
TEST_F(OnePlayTest, ARefusedPlayLeavesNoCountForANormalSummon) {
    NewCaseBoard();
    const int fusion = Magic(kPlayed, 1017_fx, {.p1 = 15}, "Sub Fusion");
    FusionOnTheField(3);
    constexpr int kNewcomer = 323;
    Define(kNewcomer, {.effect = 1299_fx, .name = "Newcomer", .level = 1});
    OpponentMonster();
    Hand({fusion, kNewcomer});
    PlayCardClick();
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"You can't play that card. | Can't"});
    Board().cmdCancel_Click();
    d.CurrentIndex = 2;
    Answers({kYes, kYes, kYes});
    PlayCardClick();
    EXPECT_EQ(SlotOf(kPlayer, kNewcomer), 3);
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kTarget);
}

// Inside the 1017's window the 302 answering it is negated, and the player's 1077 summons
// itself: it stands as it is, with none of the waiting fusion's marks.
TEST_F(OnePlayTest, AFollowUpSummonInsideAWindowTakesNoneOfTheWaitingPlaysRules) {
    NewCaseBoard();
    const int fusion = Magic(kPlayed, 1017_fx, {.p1 = 15}, "Sub Fusion");
    FusionOnTheField(15);
    constexpr int kJumper = 324;
    Define(kJumper, {.effect = 1077_fx, .atk = 1200, .name = "Jumper"});
    AnswerNegatedByTheAnswer();
    Hand({kJumper, fusion});
    d.CurrentIndex = 2;
    PickFirstInFusionDeck();
    Answers({kYes, kYes, kYes, kNo});  // the 138, the 1077 and its position, no hand materials
    PlayCardClick();
    ui.OnModal("frmFusionDeck", nullptr);
    const int zone = SlotOf(kPlayer, kJumper);
    ASSERT_GT(zone, 0) << "the 1077 did not come";
    EXPECT_EQ(MonsterAt(kPlayer, zone).BaseAttack, 1200);
    EXPECT_EQ(d.PlayerAtkTotal[1], 0);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 1017_fx) << "the fusion no longer waits";
}

}  // namespace
}  // namespace vantor
