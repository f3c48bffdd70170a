// A monster effect whose source an answer replaced in the activation window: the effects that act
// without their monster go on with the values it last stood with, never with the empty zone's
// (0) nor with those of the monster brought into its zone; those that act through their monster
// end quietly, and what a later click marks or reads of the source is never the newcomer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/card_ids.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "effects/monster/monster_arm_fixture.h"
#include "effects/monster/monster_effects.h"
#include "effects/play/pick_windows.h"
#include "state/game.h"
#include "state/summon_kinds.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

using testing::CopyInWindows;
using testing::MonsterArmTest;
using testing::StopCopying;

constexpr int kSourceZone = 3;
// The monster an answer brings into the source's zone: another card, its first value 9.
constexpr int kNewcomer = 950;

class SourceLeftTest : public MonsterArmTest {
protected:
    // The source's zone holds the newcomer from the first window on.
    void ReplaceSourceInFirstWindow(int side) {
        Define(kNewcomer, testing::CardDef{.atk = 500, .def = 500, .p1 = 9, .subType = 7});
        CopyInWindows(*this, side, kSourceZone, 1, kNewcomer);
    }
};

// The computer's 1278 removes the player's strongest monster for its source's first value of the
// player's Standby Phases: the mark counts the value the source stood with.
TEST_F(SourceLeftTest, TheComputers1278MarksItsSourcesValue) {
    ClearBoard();
    Monster(kOpponent, kSourceZone, 900, 1278_fx, {.p1 = 2}, 500, 500);
    Monster(kPlayer, 1, 701, 0, {}, 1800, 1000);
    IdentifyCards();
    ReplaceSourceInFirstWindow(kOpponent);
    MonsterEffect(kOpponent, 1278_fx, kSourceZone, 0, 900);
    StopCopying();
    EXPECT_EQ(d.OppSlotMarks(1, 1), 701);
    EXPECT_EQ(d.OppSlotMarks(1, 2), 2);
    EXPECT_EQ(Cards(RemovedPile(kPlayer)), std::vector<int>{701});
    EXPECT_EQ(MonsterAt(kOpponent, kSourceZone).CardNumber, kNewcomer);
    EXPECT_EQ(MonsterAt(kOpponent, kSourceZone).EffectUsed, 0);
}

// The player's 1278 waits for the click on an opposing monster: the click counts the source's
// value, not that of the monster standing in its zone, and marks nothing used.
TEST_F(SourceLeftTest, ThePlayers1278ClickCountsItsSourcesValue) {
    ClearBoard();
    Monster(kPlayer, kSourceZone, 900, 1278_fx, {.p1 = 2}, 500, 500);
    Monster(kOpponent, 1, 701, 0, {}, 1800, 1000);
    IdentifyCards();
    ReplaceSourceInFirstWindow(kPlayer);
    MonsterEffect(kPlayer, 1278_fx, kSourceZone, kSourceZone, 900);
    StopCopying();
    ASSERT_EQ(d.PendingEffect.ArmedCode, 1278_fx);
    OppMonsterClick(1);
    EXPECT_EQ(d.PlayerSlotMarks(1, 1), 701);
    EXPECT_EQ(d.PlayerSlotMarks(1, 2), 2);
    EXPECT_EQ(Cards(RemovedPile(kOpponent)), std::vector<int>{701});
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    EXPECT_EQ(MonsterAt(kPlayer, kSourceZone).CardNumber, kNewcomer);
    EXPECT_EQ(MonsterAt(kPlayer, kSourceZone).EffectUsed, 0);
}

// The computer's 570 discards its source's first value of cards, then destroys every face-up
// monster of the player's Sub-Type: the discards are paid in full.
TEST_F(SourceLeftTest, TheComputers570PaysItsSourcesDiscards) {
    ClearBoard();
    Define(900, testing::CardDef{
                    .effect = 570_fx, .atk = 500, .def = 500, .p1 = 2, .subType = 3, .subKind = 1});
    PutMonster(kOpponent, kSourceZone, 900);
    Define(701, testing::CardDef{.atk = 1800, .def = 1000, .subType = 5});
    PutMonster(kPlayer, 1, 701);
    SetHand(kOpponent, {Plain(801), Plain(802)});
    IdentifyCards();
    ReplaceSourceInFirstWindow(kOpponent);
    MonsterEffect(kOpponent, 570_fx, kSourceZone, 0, 900);
    StopCopying();
    EXPECT_EQ(d.OppHandCount, 0);
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
}

// 528 turns a monster over as its source attacks, only with its Field card (its first value) on
// the field: with none there the effect does nothing on either side, and the player is not asked.
TEST_F(SourceLeftTest, The528WithoutItsFieldCardDoesNothing) {
    ui.SetBoxPolicy(
        [](const platform::MessageBoxRecord&) -> std::optional<int> { return platform::vbYes; });
    for (int side : {kPlayer, kOpponent}) {
        SCOPED_TRACE(side == kPlayer ? "the player's 528" : "the computer's 528");
        ClearBoard();
        const int other = OtherSide(side);
        Monster(side, kSourceZone, 900, 528_fx, {.p1 = 958}, 500, 500);
        Monster(other, 1, 701, 0, {}, 1800, 1000);
        IdentifyCards();
        ReplaceSourceInFirstWindow(side);
        MonsterEffect(side, 528_fx, kSourceZone, 0, 900);
        StopCopying();
        EXPECT_EQ(MonsterAt(other, 1).Position, kAttackPosition);
        EXPECT_EQ(CountBoxes("Would you like to activate this Monster's effect?"), 0);
    }
    ui.SetBoxPolicy(nullptr);
}

// The effects that act through their own monster end quietly once it has left: a Union equips
// itself (412 and 413 after their own second window, 435, 885), 1300's summoned monster is bound
// to its source. None leaves a click armed that would move or bind the monster brought in.
TEST_F(SourceLeftTest, TheEffectsThroughTheirMonsterArmNothingOnceItLeft) {
    struct Case {
        std::string name;
        int code;
        testing::Params values;
        int window;  // the window in which the source is replaced
    };
    const std::vector<Case> cases = {
        {"412 in its own window", 412_fx, {.p1 = 701}, 2},
        {"413 in its own window", 413_fx, {.p1 = 702, .p2 = 701}, 2},
        {"435", 435_fx, {.p1 = 701}, 1},
        {"885", 885_fx, {.p1 = 5}, 1},
        {"1300", 1300_fx, {.p1 = 4}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ClearBoard();
        Monster(kPlayer, kSourceZone, 900, k.code, k.values, 500, 500);
        Define(701, testing::CardDef{.atk = 1800, .def = 1000, .subType = 5, .mainType = 4});
        PutMonster(kPlayer, 1, 701);
        PutMonster(kPlayer, 2, 701);
        Define(801, testing::CardDef{.atk = 1000, .def = 1000, .mainType = 4});
        SetHand(kPlayer, {801});
        IdentifyCards();
        Define(kNewcomer, testing::CardDef{.atk = 500, .def = 500, .p1 = 9, .mainType = 4});
        CopyInWindows(*this, kPlayer, kSourceZone, k.window, kNewcomer);
        MonsterEffect(kPlayer, k.code, kSourceZone, kSourceZone, 900);
        StopCopying();
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        EXPECT_EQ(MonsterAt(kPlayer, kSourceZone).CardNumber, kNewcomer);
        d.PendingEffect.ArmedCode = 0;
    }
}

// 1268 sends its own monster to the Cemetery as the price of three: once it has left, the
// monster brought into its zone is not sent, and nothing comes.
TEST_F(SourceLeftTest, The1268PaysNothingOnceItsSourceLeft) {
    ClearBoard();
    Define(900, testing::CardDef{.effect = 1268_fx,
                                 .atk = 500,
                                 .def = 500,
                                 .p2 = 811,
                                 .p3 = 812,
                                 .p4 = 813,
                                 .subKind = 1});
    PutMonster(kPlayer, kSourceZone, 900);
    SetPile(CemeteryPile(kPlayer), {Plain(811), Plain(812), Plain(813)});
    IdentifyCards();
    ReplaceSourceInFirstWindow(kPlayer);
    MonsterEffect(kPlayer, 1268_fx, kSourceZone, kSourceZone, 900);
    StopCopying();
    EXPECT_EQ(MonsterAt(kPlayer, kSourceZone).CardNumber, kNewcomer);
    // The answer destroyed the source: only it joined the three.
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{811, 812, 813, 900}));
    EXPECT_EQ(CountMonsters(kPlayer), 1);
}

// 1014 forces the clicked opposing monster into defence, an effect that needs not its monster:
// the click goes on under the source's card as it last stood, and the monster brought into its
// zone is not marked used.
TEST_F(SourceLeftTest, ThePlayers1014ClickGoesOnUnderItsSourcesCard) {
    ClearBoard();
    Monster(kPlayer, kSourceZone, 900, 1014_fx, {}, 500, 500);
    Monster(kOpponent, 1, 701, 0, {}, 1800, 1000);
    IdentifyCards();
    ReplaceSourceInFirstWindow(kPlayer);
    MonsterEffect(kPlayer, 1014_fx, kSourceZone, kSourceZone, 900);
    StopCopying();
    ASSERT_EQ(d.PendingEffect.ArmedCode, 1014_fx);
    OppMonsterClick(1);
    EXPECT_EQ(MonsterAt(kOpponent, 1).Position, kDefencePosition);
    EXPECT_EQ(MonsterAt(kPlayer, kSourceZone).CardNumber, kNewcomer);
    EXPECT_EQ(MonsterAt(kPlayer, kSourceZone).EffectUsed, 0);
}

// The computer's 1287 summons a Token with its source's fighting values: the values its source
// stood with, not those of the monster brought into its zone.
TEST_F(SourceLeftTest, TheComputers1287TokenTakesItsSourcesValues) {
    ClearBoard();
    Define(900,
           testing::CardDef{.effect = 1287_fx, .atk = 2500, .def = 2100, .p2 = 820, .subKind = 1});
    PutMonster(kOpponent, kSourceZone, 900);
    Define(820, testing::CardDef{.atk = 0, .def = 0, .level = 1});
    IdentifyCards();
    ReplaceSourceInFirstWindow(kOpponent);
    MonsterEffect(kOpponent, 1287_fx, kSourceZone, 0, 900);
    StopCopying();
    int token = 0;
    for (int z = 1; z <= 5; ++z)
        if (MonsterAt(kOpponent, z).CardNumber == 820) token = z;
    ASSERT_NE(token, 0);
    EXPECT_EQ(MonsterAt(kOpponent, token).BaseAttack, 2500);
    EXPECT_EQ(MonsterAt(kOpponent, token).BaseDefense, 2100);
}

// 753 clears the field but for its own monster: once that has left, the monster brought into its
// zone is not it, and goes with the rest.
TEST_F(SourceLeftTest, The753SparesNoNewcomer) {
    ClearBoard();
    d.FieldCard.CardNo = Plain(790);
    d.FieldCard.Owner = 1;
    Monster(kPlayer, kSourceZone, 900, 753_fx, {.p1 = 790}, 500, 500);
    Monster(kOpponent, 1, 701, 0, {}, 1800, 1000);
    IdentifyCards();
    ReplaceSourceInFirstWindow(kPlayer);
    MonsterEffect(kPlayer, 753_fx, kSourceZone, kSourceZone, 900);
    StopCopying();
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
    EXPECT_EQ(MonsterAt(kPlayer, kSourceZone).CardNumber, 0);
}

// 470 removes monsters of a Main-Type from the Cemetery for a Token, which needs not its monster:
// once that has left, it goes on with the values it stood with.
TEST_F(SourceLeftTest, The470GoesOnWithItsSourcesValues) {
    ClearBoard();
    Monster(kPlayer, kSourceZone, 900, 470_fx, {.p1 = 2, .p2 = 2, .p3 = 1495}, 500, 500);
    Define(1495, testing::CardDef{.name = "Token"});
    Define(781, testing::CardDef{.mainType = 2});
    Define(782, testing::CardDef{.mainType = 2});
    SetCemetery(kPlayer, {781, 782});
    IdentifyCards();
    ui.OnModal("ShowDiscardForm", [](platform::Form& f) {
        auto& w = static_cast<ShowDiscardForm&>(f);
        for (int i = 0; i < 10 && w.Visible(); ++i) {
            w.CloseButton_Click();
            if (w.Visible()) w.Command3D3_Click();
        }
    });
    ReplaceSourceInFirstWindow(kPlayer);
    MonsterEffect(kPlayer, 470_fx, kSourceZone, kSourceZone, 900);
    StopCopying();
    EXPECT_EQ(Cards(RemovedPile(kPlayer)), (std::vector<int>{781, 782}));
    EXPECT_EQ(CountMonsters(kPlayer), 2);
    EXPECT_EQ(MonsterAt(kPlayer, kSourceZone).CardNumber, kNewcomer);
}

// 223 doubles or halves its own monster's ATK on a coin. The monster held since the activation
// giving way to another at the toss's boxes, the effect is spent: the monster that came into its
// zone is neither doubled nor marked used.
TEST_F(SourceLeftTest, The223TossSparesAMonsterThatCameIntoItsZone) {
    for (const std::string box : {"A coin is flipped!", "The coin toss is heads!"}) {
        SCOPED_TRACE(box);
        ClearBoard();
        Monster(kPlayer, kSourceZone, 900, 223_fx, {}, 1000, 500);
        IdentifyCards();
        const int source = MonsterAt(kPlayer, kSourceZone).Id;
        Tosses({true});
        testing::CopyAtBox(*this, kPlayer, kSourceZone, box);
        MonsterEffect(kPlayer, 223_fx, kSourceZone, kSourceZone, 900);
        ui.SetBoxWatch(nullptr);
        const MonsterSlot& m = MonsterAt(kPlayer, kSourceZone);
        ASSERT_NE(m.Id, source);
        EXPECT_EQ(m.TurnAttackBonus, 0);
        EXPECT_EQ(m.EffectUsed, 0);
    }
}

}  // namespace
}  // namespace vantor
