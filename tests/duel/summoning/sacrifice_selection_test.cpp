// The selections that pay with own monsters besides the ordinary Sacrifice summon: listed
// Sacrifices, Sacrifices for damage, and the wipe of the opponent's monsters.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/summoning/summoning.h"
#include "duel/summoning/summoning_fixture.h"

namespace vantor {
namespace {

using platform::vbYes;

class SacrificeSelectionTest : public testing::SummoningTest {};

TEST_F(SacrificeSelectionTest, ListedSacrificesTakeOnlyListedCardsAndSummonFaceUp) {
    const int a = Define(921, {});
    const int b = Define(922, {});
    const int stranger = Define(923, {});
    const int summoned = Define(900, {.effect = 331_fx, .level = 8});
    Fresh({summoned});
    PutMonster(kPlayer, 1, a);
    PutMonster(kPlayer, 2, a);
    PutMonster(kPlayer, 3, stranger);
    PutMonster(kPlayer, 4, b);
    d.Summoning.SummonPosition = 1;  // Place Card: still face-up in attack position
    d.Summoning.SelectionRemaining = 2;
    d.Summoning.RequiredMaterials = {};
    for (int i = 1; i <= 4; ++i) d.Summoning.RequiredMaterials[i] = i <= 2 ? a : b;
    d.PendingEffect.ArmedCode = 331_fx;
    HoldWaitingSummon();
    Note();
    OwnMonsterClick(3);
    OwnMonsterClick(1);
    OwnMonsterClick(1);
    ui.QueueAnswer(vbYes);
    OwnMonsterClick(2);
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{
                               "That target is invalid. | Can't",
                               "That monster has already been chosen. | Can't",
                               "Would you like to sacrifice the selected monsters? | Confirmation",
                           }));
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{a, a}));
    const int zone = SlotOf(kPlayer, summoned);
    ASSERT_GT(zone, 0);
    EXPECT_EQ(MonsterAt(kPlayer, zone).FaceDown, 0);
    EXPECT_EQ(MonsterAt(kPlayer, zone).Position, 0);
    EXPECT_EQ(MonsterAt(kPlayer, zone).SummonKind, 6);
    EXPECT_EQ(d.PlayerNormalSummoned, 1);
    EXPECT_EQ(d.PlayerHandCount, 0);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    ExpectInvariantsHold();
}

TEST_F(SacrificeSelectionTest, SacrificesForDamageAndForTheWipe) {
    const struct {
        const char* name;
        int code;
        int expectedDamage;  // -1: the wipe
    } cases[] = {
        {"103 deals the armed amount", 103_fx, 600},
        {"987 deals the Sacrifices' base ATK and uses the effect", 987_fx, 2700},
        {"83 destroys every opposing monster", 83_fx, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        PutNewMonster(kPlayer, 1, 930, c.code);  // the source
        PutNewMonster(kPlayer, 2, 931, 0).BaseAttack = 1200;
        PutNewMonster(kPlayer, 4, 932, 0).BaseAttack = 1500;
        PutNewMonster(kOpponent, 1, 933, 0);
        PutNewMonster(kOpponent, 3, 934, 0);
        d.PendingEffect.ArmedCode = c.code;
        d.PendingEffect.SourceSlot = 1;
        d.Summoning.SelectionRemaining = 2;
        d.Summoning.SelectionList = {};
        g.effects.PickResult1 = 600;
        Note();
        OwnMonsterClick(2);
        ui.QueueAnswer(vbYes);
        OwnMonsterClick(4);
        const auto boxes = TakeBoxes();
        ASSERT_GE(boxes.size(), 3u);
        EXPECT_EQ(boxes[0], "You still have 1 monsters left to sacrifice. | Left");
        EXPECT_EQ(boxes[1], "Would you like to sacrifice the selected monsters? | Confirmation");
        EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
        EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 0);
        if (c.expectedDamage >= 0) {
            ASSERT_GE(boxes.size(), 3u);
            EXPECT_EQ(boxes[2], "You do " + std::to_string(c.expectedDamage) +
                                    " damage to your opponent! | Damage");
            EXPECT_EQ(d.OppLP, 8000 - c.expectedDamage);
            EXPECT_EQ(CountMonsters(kOpponent), 2);
        } else {
            ASSERT_GE(boxes.size(), 3u);
            EXPECT_EQ(boxes[2], "All of your opponent's monsters are destroyed! | Effect");
            EXPECT_EQ(CountMonsters(kOpponent), 0);
        }
        if (c.code == 987_fx) {
            EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
        }
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        ExpectInvariantsHold();
    }
}

// The wipe destroys the opponent's monster in its own monster's zone number past any
// protection: another zone (here 3) names another monster, and the protected one facing the 83
// monster would stay. (No earlier effect leaves a zone noted: its play ends with it.)
TEST_F(SacrificeSelectionTest, TheWipeGoesPastTheProtectionOfTheMonsterFacingItsSource) {
    Fresh();
    PutNewMonster(kPlayer, 1, 930, 83_fx).Param1 = 2;
    PutNewMonster(kPlayer, 2, 931, 0);
    PutNewMonster(kPlayer, 4, 932, 0);
    PutNewMonster(kOpponent, 1, 933, 1033_fx);  // never destroyed by an ordinary destruction
    PutNewMonster(kOpponent, 3, 934, 0);
    Note();
    ui.QueueAnswer(vbYes);
    OwnMonsterClick(1);
    ASSERT_EQ(d.PendingEffect.ArmedCode, 83_fx);
    OwnMonsterClick(2);
    ui.QueueAnswer(vbYes);
    OwnMonsterClick(4);
    EXPECT_EQ(CountMonsters(kOpponent), 0);
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 930);
    ExpectInvariantsHold();
}

// A card leaving the hand while a summon waits for its Sacrifices sends the shown position back
// to the first card: the monster summoned is still the one whose summon waits, not the card now
// shown.
TEST_F(SacrificeSelectionTest, TheWaitingMonsterIsSummonedAfterTheHandMoved) {
    constexpr int kFront = 955, kMid = 956, kCard = 900, kA = 921, kB = 922;
    const struct {
        const char* name;
        testing::CardDef card;
        std::vector<int> field;   // own monsters from zone 1
        std::vector<int> clicks;  // own zones clicked
        bool asks;                // the last click asks to go ahead
    } cases[] = {
        {"61 one Sacrifice", {.level = 5}, {kA}, {1}, true},
        {"331 the listed Sacrifices",
         {.effect = 331_fx, .p1 = kA, .p2 = kB, .level = 8},
         {kA, kB},
         {1, 2},
         true},
        {"32 the named Sacrifice", {.effect = 32_fx, .p1 = kA, .level = 6}, {kA}, {1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Define(kCard, c.card);
        Define(kFront, {});
        Define(kMid, {});
        Define(kA, {});
        Define(kB, {});
        Fresh({kFront, kMid, kCard});
        d.CurrentIndex = 3;
        for (size_t z = 0; z < c.field.size(); ++z)
            PutMonster(kPlayer, static_cast<int>(z) + 1, c.field[z]);
        Note();
        PlayCardClick();
        ASSERT_NE(d.PendingEffect.ArmedCode, 0);
        ASSERT_TRUE(MoveCard(kFront, {kPlayer, PileKind::Hand, 1}, {kPlayer, Landing::Cemetery}));
        ASSERT_EQ(d.CurrentIndex, 1);
        for (size_t k = 0; k < c.clicks.size(); ++k) {
            if (c.asks && k + 1 == c.clicks.size()) ui.QueueAnswer(vbYes);
            OwnMonsterClick(c.clicks[k]);
        }
        EXPECT_GT(SlotOf(kPlayer, kCard), 0);
        EXPECT_EQ(SlotOf(kPlayer, kMid), 0);
        EXPECT_EQ(Cards(HandPile(kPlayer)), std::vector<int>{kMid});
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        ExpectInvariantsHold();
    }
}

// The Sacrifices are the monsters chosen: the first one's going takes the 1155 monster attached
// to it, whose own going calls two Tokens into the zones both left. The wipe then destroys no
// Token, which nobody chose.
TEST_F(SacrificeSelectionTest, TheWipeDestroysOnlyTheChosenSacrifices) {
    constexpr int kToken = 940;
    Fresh();
    Define(kToken, {.atk = 1000, .def = 1000});
    PutNewMonster(kPlayer, 1, 930, 83_fx).Param1 = 2;
    PutNewMonster(kPlayer, 2, 931, 0);
    PutNewMonster(kPlayer, 3, 935, 1155_fx, {.p1 = 2, .p2 = kToken}).LinkedSlot = 2;
    PutNewMonster(kOpponent, 1, 933, 0);
    IdentifyCards();
    d.PendingEffect.ArmedCode = 83_fx;
    d.PendingEffect.SourceSlot = 1;
    d.Summoning.SelectionRemaining = 2;
    d.Summoning.SelectionList = {};
    ui.SetBoxPolicy([](const platform::MessageBoxRecord&) -> std::optional<int> { return vbYes; });
    OwnMonsterClick(2);
    OwnMonsterClick(3);
    ui.SetBoxPolicy(nullptr);
    EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, kToken);
    EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, kToken);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{931, 935}));
    EXPECT_EQ(CountMonsters(kOpponent), 0);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

// A chosen Sacrifice that leaves between the clicks, another monster brought into its zone: the
// newcomer was not chosen and stays; the summon or effect goes on with the Sacrifices that still
// stand, as with one whose zone an earlier Sacrifice's going emptied.
TEST_F(SacrificeSelectionTest, AMonsterBroughtIntoAChosenSacrificesZoneIsNotSacrificed) {
    constexpr int kCard = 900, kA = 921, kB = 922, kNewcomer = 925;
    const struct {
        const char* name;
        int code;  // the armed effect; 0 the Sacrifice summon of the hand card
    } cases[] = {
        // The summon's price is the Sacrifices chosen: one gone, it does not complete.
        {"the Sacrifice summon", 0},
        {"103's Sacrifices for damage", 103_fx},
        {"83's Sacrifices for the wipe", 83_fx},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Define(kCard, {.level = 7});
        Define(kA, {});
        Define(kB, {});
        Define(kNewcomer, {});
        Fresh({kCard});
        d.CurrentIndex = 1;
        if (c.code != 0) PutNewMonster(kPlayer, 3, 930, c.code);
        PutMonster(kPlayer, 1, kA);
        PutMonster(kPlayer, 2, kB);
        Note();
        if (c.code == 0) {
            PlayCardClick();
        } else {
            d.PendingEffect.ArmedCode = c.code;
            d.PendingEffect.SourceSlot = 3;
            d.Summoning.SelectionRemaining = 2;
            d.Summoning.SelectionList = {};
            g.effects.PickResult1 = 600;
        }
        ASSERT_NE(d.PendingEffect.ArmedCode, 0);
        OwnMonsterClick(1);
        // An answer sends the chosen monster away, and another monster comes into its zone.
        SendMonsterToCemetery(kPlayer, 1);
        PutMonster(kPlayer, 1, kNewcomer);
        Note();
        ui.QueueAnswer(vbYes);
        OwnMonsterClick(2);
        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kNewcomer);
        if (c.code == 0) {
            EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{kA}));
            EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, kB) << "a Sacrifice paid for no summon";
            EXPECT_EQ(Cards(HandPile(kPlayer)), (std::vector<int>{kCard}));
            EXPECT_EQ(d.PlayerNormalSummoned, 0);
        } else {
            EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{kA, kB}));
        }
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        ExpectInvariantsHold();
    }
}

}  // namespace
}  // namespace vantor
