// A monster effect opens a response window after the monster it acts on was chosen (at its
// activation, or before its second stage): an answer chain there may destroy that monster and
// bring a copy of the same card into its zone. The copy was not chosen, so it stands as it came.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/zones.h"
#include "duel/responses/responses.h"
#include "effects/monster/monster_arm_fixture.h"
#include "effects/monster/monster_effects.h"
#include "state/game.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

using testing::CopyInWindows;
using testing::MonsterArmTest;
using testing::StopCopying;

// The zone of the monster an answer chain replaces in the windows.
constexpr int kChosenZone = 3;

TEST_F(MonsterArmTest, AMonsterReplacedInTheResolutionWindowIsNotTheChosenOne) {
    const struct {
        const char* name;
        int side;
        int code;
        int p1;
    } cases[] = {
        {"the player's 1014 turns the chosen attacker to defence", kPlayer, 1014_fx, 0},
        {"the computer's 1014 turns the chosen attacker to defence", kOpponent, 1014_fx, 0},
        {"the computer's 1278 removes the chosen monster for a while", kOpponent, 1278_fx, 2},
        {"the player's 1476 returns the chosen monster to the hand", kPlayer, 1476_fx, 0},
        {"the computer's 1476 returns the chosen monster to the hand", kOpponent, 1476_fx, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        const int other = OtherSide(c.side);
        Monster(c.side, 1, 900, c.code, {.p1 = c.p1}, 500, 500);
        Monster(other, kChosenZone, 701, 0, {}, 1800, 1000);
        IdentifyCards();
        CopyInWindows(*this, other, kChosenZone);
        ResolveMonsterEffect(c.side, 900,
                             {.targetSide = other, .sourceSlot = 1, .choice1 = kChosenZone});
        StopCopying();
        const MonsterSlot& copy = MonsterAt(other, kChosenZone);
        EXPECT_EQ(copy.CardNumber, 701);
        EXPECT_EQ(copy.Position, 0);
        EXPECT_EQ(Cards(CemeteryPile(other)), std::vector<int>{701});
        EXPECT_EQ(Cards(RemovedPile(other)), std::vector<int>{});
    }
}

// The computer's 1310 destroys the monster it chose and brings back the player's weakest from
// the Cemetery: the copy brought into the chosen zone stays, the destroyed one comes back.
TEST_F(MonsterArmTest, TheComputers1310DestroysOnlyTheChosenMonster) {
    ClearBoard();
    Monster(kOpponent, 1, 900, 1310_fx, {}, 500, 500);
    Monster(kPlayer, kChosenZone, 701, 0, {}, 1800, 1000);
    IdentifyCards();
    CopyInWindows(*this, kPlayer, kChosenZone, 1);
    ResolveMonsterEffect(kOpponent, 900,
                         {.targetSide = kPlayer, .sourceSlot = 1, .choice1 = kChosenZone});
    StopCopying();
    EXPECT_EQ(MonsterAt(kPlayer, kChosenZone).CardNumber, 701);
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 701);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), std::vector<int>{});
}

// The computer's 779 aims at the player's monster before its activation window.
TEST_F(MonsterArmTest, AMonsterReplacedInTheActivationWindowIsNotTheAimedOne) {
    ClearBoard();
    Monster(kOpponent, 1, 900, 779_fx, {.p1 = 1, .p2 = 0}, 500, 500);
    Monster(kPlayer, kChosenZone, 701, 0, {}, 1800, 1000);
    IdentifyCards();
    CopyInWindows(*this, kPlayer, kChosenZone);
    MonsterEffect(kOpponent, 779_fx, 1, kChosenZone, 900);
    StopCopying();
    EXPECT_EQ(MonsterAt(kPlayer, kChosenZone).CardNumber, 701);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), std::vector<int>{701});
    EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
}

// The computer's monster effects that measure or pay with their source's values: with the source
// replaced in the activation window those values are gone (an empty zone reads 0), and nothing of
// the player's goes.
TEST_F(MonsterArmTest, TheComputersEffectsWithTheirSourceReplacedDestroyNothing) {
    const struct {
        const char* name;
        int code;
        testing::Params params;
    } cases[] = {
        {"1224 destroys a monster at least as strong as its source", 1224_fx, {}},
        {"620 removes Cemetery cards to destroy a monster stronger than its source",
         620_fx,
         {.p1 = 1, .p2 = 1}},
        {"713 pays Life Points to destroy every monster, or discards for one",
         713_fx,
         {.p3 = 5, .p4 = 9000}},
        {"876 discards to return a card to the player's hand", 876_fx, {.p1 = 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        Monster(kOpponent, kChosenZone, 900, c.code, c.params, 2500, 500);
        Monster(kPlayer, 1, 701, 0, {}, 1000, 800);
        Monster(kPlayer, 2, 702, 0, {}, 1000, 800);
        IdentifyCards();
        CopyInWindows(*this, kOpponent, kChosenZone);
        MonsterEffect(kOpponent, c.code, kChosenZone, 0, 900);
        StopCopying();
        for (int z : {1, 2}) {
            EXPECT_EQ(MonsterAt(kPlayer, z).CardNumber, 700 + z);
            EXPECT_EQ(MonsterAt(kPlayer, z).FaceDown, 0);
        }
        EXPECT_EQ(LifePoints(kOpponent), 8000);
    }
}

// The monsters that pay for their effect with themselves, at its resolution after the window.
TEST_F(MonsterArmTest, ASourceReplacedInTheActivationWindowIsNotPaid) {
    const struct {
        const char* name;
        int code;
    } cases[] = {
        {"235 removes itself to call a card", 235_fx},
        {"952 is given up for a named card", 952_fx},
        {"969 goes to the Cemetery to summon from the deck", 969_fx},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        Monster(kPlayer, kChosenZone, 900, c.code, {.p1 = 1}, 500, 500);
        IdentifyCards();
        CopyInWindows(*this, kPlayer, kChosenZone);
        MonsterEffect(kPlayer, c.code, kChosenZone, 0, 900);
        StopCopying();
        EXPECT_EQ(MonsterAt(kPlayer, kChosenZone).CardNumber, 900);
        EXPECT_EQ(Cards(RemovedPile(kPlayer)), std::vector<int>{});
        EXPECT_EQ(LifePoints(kPlayer), 8000);
    }
}

// The player's ignitions that act on their own monster, pay with its values or leave a click
// pending on its zone, after the activation window: a copy brought into that zone there is not
// the source. It is neither turned, paid, armed with nor spared as the source, and the effect
// costs nothing read from an empty zone.
TEST_F(MonsterArmTest, ASourceReplacedInTheActivationWindowIsNotTheClickedMonster) {
    const struct {
        const char* name;
        int code;
        bool copyRemoved;  // the copy is one of every other card the effect removes
    } cases[] = {
        {"524 turns itself face-down", 524_fx, false},
        {"559 is destroyed for a named card", 559_fx, false},
        {"622 arms a click to remove a monster", 622_fx, false},
        {"876 arms a click to return a card", 876_fx, false},
        {"963 arms a click paid with its counters", 963_fx, false},
        {"513 pays its counters to destroy every other monster", 513_fx, false},
        {"568 pays its counters to arm a click", 568_fx, false},
        {"620 removes Cemetery cards to destroy a stronger monster", 620_fx, false},
        {"713 discards or pays to destroy", 713_fx, false},
        {"779 tosses its coins to destroy a card", 779_fx, false},
        {"733 removes every other card", 733_fx, true},
    };
    // Every question is answered Yes, as a player who goes on wherever the effect lets them.
    ui.SetBoxPolicy(
        [](const platform::MessageBoxRecord&) -> std::optional<int> { return platform::vbYes; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        Monster(kPlayer, kChosenZone, 900, c.code, {.p1 = 0}, 500, 500);
        Monster(kOpponent, 1, 701, 0, {}, 1800, 1000);
        IdentifyCards();
        CopyInWindows(*this, kPlayer, kChosenZone);
        MonsterEffect(kPlayer, c.code, kChosenZone, kChosenZone, 900);
        StopCopying();
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        const MonsterSlot& copy = MonsterAt(kPlayer, kChosenZone);
        if (c.copyRemoved) {
            EXPECT_FALSE(Occupied(copy));
            EXPECT_EQ(Cards(RemovedPile(kPlayer)), std::vector<int>{900});
            continue;
        }
        EXPECT_EQ(copy.CardNumber, 900);
        EXPECT_EQ(copy.Position, 0);
        EXPECT_EQ(copy.FaceDown, 0);
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), std::vector<int>{900});
        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 701);
    }
    ui.SetBoxPolicy(nullptr);
}

// The second stage reads its source after the window: a copy brought into the source's zone
// there was not the monster whose effect resolves, so it takes nothing of it.
TEST_F(MonsterArmTest, ASourceReplacedInTheResolutionWindowIsNotTheSource) {
    const struct {
        const char* name;
        int side;
        int code;
    } cases[] = {
        {"the player's 1355 turns its source to defence", kPlayer, 1355_fx},
        {"the computer's 1355 turns its source to defence", kOpponent, 1355_fx},
        {"the player's 1552 trades its source's DEF for ATK", kPlayer, 1552_fx},
        {"the computer's 1553 trades its source's DEF for ATK", kOpponent, 1553_fx},
        {"the computer's 1495 stores the removed card's ATK on its source", kOpponent, 1495_fx},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        Monster(c.side, kChosenZone, 900, c.code, {.p1 = 300, .p2 = 300}, 500, 500);
        IdentifyCards();
        game().effects.PickResult2 = 700;
        CopyInWindows(*this, c.side, kChosenZone);
        ResolveMonsterEffect(c.side, 900, {.targetSide = c.side, .sourceSlot = kChosenZone});
        StopCopying();
        const MonsterSlot& copy = MonsterAt(c.side, kChosenZone);
        EXPECT_EQ(copy.CardNumber, 900);
        EXPECT_EQ(copy.Position, 0);
        EXPECT_EQ(copy.BaseAttack, 500);
        EXPECT_EQ(copy.BaseDefense, 500);
        EXPECT_EQ(copy.Param3, 0);
        EXPECT_EQ(copy.EffectUsed, 0);
    }
}

// The ignitions that leave their effect waiting for a click, which then reads or marks the source
// in its zone: a copy brought into that zone in the window was not the monster used, so nothing
// waits for it.
TEST_F(MonsterArmTest, ASourceReplacedInTheActivationWindowLeavesNoClickWaiting) {
    const struct {
        const char* name;
        int code;
    } cases[] = {
        {"220 feeds its source with the Sacrifice clicked", 220_fx},
        {"221 marks its source used once the Sacrifice is clicked", 221_fx},
        {"482 removes the clicked monster and marks its source", 482_fx},
        {"1007 removes the clicked card and marks its source", 1007_fx},
        {"1224 measures the clicked monster against its source", 1224_fx},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        d.PendingEffect = {};
        Monster(kPlayer, kChosenZone, 900, c.code, {.p1 = 300, .p2 = 300}, 500, 500);
        Monster(kPlayer, 1, 701, 0, {}, 1800, 1000);
        Monster(kOpponent, 1, 702, 0, {}, 1800, 1000);
        IdentifyCards();
        // 482 asks for its first ability.
        ui.SetBoxPolicy([](const platform::MessageBoxRecord&) { return platform::vbYes; });
        CopyInWindows(*this, kPlayer, kChosenZone);
        MonsterEffect(kPlayer, c.code, kChosenZone, kChosenZone, 900);
        StopCopying();
        ui.SetBoxPolicy(nullptr);
        EXPECT_EQ(MonsterAt(kPlayer, kChosenZone).CardNumber, 900);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        EXPECT_EQ(MonsterAt(kPlayer, kChosenZone).EffectUsed, 0);
    }
}

// 400 turns its source face-down after its own window: a copy brought into the zone stays as it
// came.
TEST_F(MonsterArmTest, ASourceReplacedInItsWindowsIsNotTurnedFaceDown) {
    ClearBoard();
    Monster(kPlayer, kChosenZone, 900, 400_fx, {}, 500, 500);
    IdentifyCards();
    CopyInWindows(*this, kPlayer, kChosenZone);
    MonsterEffect(kPlayer, 400_fx, kChosenZone, kChosenZone, 900);
    StopCopying();
    const MonsterSlot& copy = MonsterAt(kPlayer, kChosenZone);
    EXPECT_EQ(copy.CardNumber, 900);
    EXPECT_EQ(copy.FaceDown, 0);
    EXPECT_EQ(copy.Position, 0);
    EXPECT_EQ(copy.EffectUsed, 0);
}

// 1243 spares only its source: a copy an answer brought into the source's zone in the activation
// window is not it, and is destroyed with every other card.
TEST_F(MonsterArmTest, ASourceReplacedInTheActivationWindowIsNotSpared) {
    ClearBoard();
    Monster(kPlayer, kChosenZone, 900, 1243_fx, {.p2 = 1000}, 500, 500);
    Monster(kOpponent, 1, 702, 0, {}, 1800, 1000);
    IdentifyCards();
    CopyInWindows(*this, kPlayer, kChosenZone, 1);
    MonsterEffect(kPlayer, 1243_fx, kChosenZone, kChosenZone, 900);
    StopCopying();
    EXPECT_EQ(MonsterAt(kPlayer, kChosenZone).CardNumber, 0);
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
}

// The monster an effect aims at or chooses before a window is held across it: when it leaves
// there and another monster of its side comes into its zone, the newcomer was neither aimed at
// nor chosen. It stands as it came (not destroyed, not turned over, its ATK no quotient nor
// damage), and the effect ends as it does on an empty zone.
TEST_F(MonsterArmTest, AMonsterThatCameIntoTheAimedZoneIsNotTheTarget) {
    constexpr int kNewcomer = 950;
    const struct {
        const char* name;
        int side;
        int code;
        int window;  // the window in which the aimed monster gives way
        testing::Params params;
        int lifePointsAfter;  // the other side's: 582 burns with the attacker's ATK
        bool markedUsed;
    } cases[] = {
        {"the player's 11 after its own window", kPlayer, 11_fx, 2, {}, 8000, true},
        {"the computer's 11 after the player's window", kOpponent, 11_fx, 1, {}, 8000, true},
        {"the player's 339 after its own window", kPlayer, 339_fx, 2, {}, 8000, true},
        {"the player's 678 after the activation window", kPlayer, 678_fx, 1, {}, 8000, true},
        {"the computer's 678 after the player's window", kOpponent, 678_fx, 1, {}, 8000, true},
        {"the computer's 963 after the player's window",
         kOpponent,
         963_fx,
         1,
         {.p1 = 500},
         8000,
         false},
        {"the player's 582 burns with the attacker", kPlayer, 582_fx, 1, {}, 8000, false},
        {"the computer's 582 burns with the attacker", kOpponent, 582_fx, 1, {}, 8000, false},
        {"the player's 1289 after its resolution's window", kPlayer, 1289_fx, 2, {}, 8000, true},
        {"the computer's 1289 after its resolution's window",
         kOpponent,
         1289_fx,
         2,
         {},
         8000,
         true},
    };
    ui.SetBoxPolicy(
        [](const platform::MessageBoxRecord&) -> std::optional<int> { return platform::vbYes; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        d.PendingEffect = {};
        const int other = OtherSide(c.side);
        Monster(c.side, 1, 900, c.code, c.params, 500, 500);
        MonsterAt(c.side, 1).MagicCounters = 5;
        Monster(other, kChosenZone, 701, 0, {}, 1800, 1000);
        Define(kNewcomer, testing::CardDef{.atk = 600, .def = 400});
        IdentifyCards();
        Tosses({true, true, true});
        CopyInWindows(*this, other, kChosenZone, c.window, kNewcomer);
        MonsterEffect(c.side, c.code, 1, kChosenZone, 900);
        const testing::CopiesMade made = StopCopying();
        ASSERT_NE(made.copyId, 0);
        const MonsterSlot& newcomer = MonsterAt(other, kChosenZone);
        EXPECT_EQ(newcomer.CardNumber, kNewcomer);
        EXPECT_EQ(newcomer.Id, made.copyId);
        EXPECT_EQ(newcomer.Position, kAttackPosition);
        EXPECT_EQ(Cards(CemeteryPile(other)), std::vector<int>{701});
        EXPECT_EQ(LifePoints(other), c.lifePointsAfter);
        EXPECT_EQ(MonsterAt(c.side, 1).EffectUsed, c.markedUsed ? 1 : 0);
        EXPECT_EQ(MonsterAt(c.side, 1).MagicCounters, 5);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    }
    ui.SetBoxPolicy(nullptr);
}

// 1289 destroys the card chosen before its resolution's window. A Magic/Trap card chosen there
// that leaves in the window is not replaced by the copy of it brought into its zone: the copy
// stands as it came.
TEST_F(MonsterArmTest, A1289MagicTrapCopyInTheChosenZoneIsNotDestroyed) {
    constexpr int kChosenCard = 960;
    ui.SetBoxPolicy(
        [](const platform::MessageBoxRecord&) -> std::optional<int> { return platform::vbYes; });
    for (const int side : {kPlayer, kOpponent}) {
        SCOPED_TRACE(side == kPlayer ? "the player's 1289" : "the computer's 1289");
        ClearBoard();
        d.PendingEffect = {};
        const int other = OtherSide(side);
        Monster(side, 1, 900, 1289_fx, {}, 500, 500);
        Define(kChosenCard, testing::CardDef{.cls = kClassTrap});
        PutMagicTrap(other, 2, kChosenCard, {.faceDown = 1});
        IdentifyCards();
        testing::CopySetCardInWindows(*this, other, 2, 2);
        MonsterEffect(side, 1289_fx, 1, 0, 900);
        const testing::CopiesMade made = StopCopying();
        ASSERT_NE(made.copyId, 0);
        EXPECT_EQ(MagicTrapAt(other, 2).CardNumber, kChosenCard);
        EXPECT_EQ(MagicTrapAt(other, 2).Id, made.copyId);
        EXPECT_EQ(Cards(CemeteryPile(other)), std::vector<int>{kChosenCard});
    }
    ui.SetBoxPolicy(nullptr);
}

// At the second window, the Field card in play is destroyed and another card of the same owner
// comes into play in its place.
struct FieldSwap {
    int seen = 0;
    int newcomer = 0;
    int newcomerId = 0;
};
FieldSwap gFieldSwap;
void SwapFieldCardAtSecondWindow(int, int, int) {
    DuelState& d = Duel();
    if (++gFieldSwap.seen != 2 || d.FieldCard.CardNo == 0) return;
    const int ownerFlag = d.FieldCard.Owner;
    DestroyMagicTrap(FieldCardOwner(), kFieldCardSlot);
    d.FieldCard.CardNo = gFieldSwap.newcomer;
    d.FieldCard.Owner = ownerFlag;
    IdentifyCards();
    gFieldSwap.newcomerId = d.FieldCard.Id;
}

// 1289 destroys the Field card chosen before its resolution's window only while it is still the
// one in play: a Field card that came into play in the window stands as it came.
TEST_F(MonsterArmTest, A1289FieldCardThatCameIntoPlayInTheWindowIsNotDestroyed) {
    constexpr int kChosenField = 961, kNewField = 962;
    ui.SetBoxPolicy(
        [](const platform::MessageBoxRecord&) -> std::optional<int> { return platform::vbYes; });
    for (const int side : {kPlayer, kOpponent}) {
        SCOPED_TRACE(side == kPlayer ? "the player's 1289" : "the computer's 1289");
        ClearBoard();
        d.PendingEffect = {};
        const int other = OtherSide(side);
        Monster(side, 1, 900, 1289_fx, {}, 500, 500);
        Define(kChosenField, testing::CardDef{.cls = kClassMagic});
        Define(kNewField, testing::CardDef{.cls = kClassMagic});
        d.FieldCard.CardNo = kChosenField;
        d.FieldCard.Owner = other == kPlayer ? 1 : 0;
        IdentifyCards();
        gFieldSwap = {.newcomer = kNewField};
        SetResponseWindowListener(&SwapFieldCardAtSecondWindow);
        MonsterEffect(side, 1289_fx, 1, 0, 900);
        SetResponseWindowListener(nullptr);
        ASSERT_NE(gFieldSwap.newcomerId, 0);
        EXPECT_EQ(d.FieldCard.CardNo, kNewField);
        EXPECT_EQ(d.FieldCard.Id, gFieldSwap.newcomerId);
        EXPECT_EQ(Cards(CemeteryPile(other)), std::vector<int>{kChosenField});
        EXPECT_EQ(MonsterAt(side, 1).EffectUsed, 1);
    }
    ui.SetBoxPolicy(nullptr);
}

// 1309's second stage destroys the Field card chosen before its window only while it is still
// the one in play: a Field card that came into play in the window stands as it came.
TEST_F(MonsterArmTest, A1309FieldCardThatCameIntoPlayInTheWindowIsNotDestroyed) {
    constexpr int kChosenField = 961, kNewField = 962;
    for (const int side : {kPlayer, kOpponent}) {
        SCOPED_TRACE(side == kPlayer ? "the player's 1309" : "the computer's 1309");
        ClearBoard();
        d.PendingEffect = {};
        Monster(side, 1, 900, 1309_fx, {}, 500, 500);
        Define(kChosenField, testing::CardDef{.cls = kClassMagic});
        Define(kNewField, testing::CardDef{.cls = kClassMagic});
        const int owner = OtherSide(side);
        d.FieldCard.CardNo = kChosenField;
        d.FieldCard.Owner = owner == kPlayer ? 1 : 0;
        IdentifyCards();
        // The resolution's own window is the only one: the swap comes at it.
        gFieldSwap = {.seen = 1, .newcomer = kNewField};
        SetResponseWindowListener(&SwapFieldCardAtSecondWindow);
        ResolveMonsterEffect(side, 900,
                             {.targetSide = owner, .sourceSlot = 1, .choice1 = kFieldCardSlot});
        SetResponseWindowListener(nullptr);
        ASSERT_NE(gFieldSwap.newcomerId, 0);
        EXPECT_EQ(d.FieldCard.CardNo, kNewField);
        EXPECT_EQ(d.FieldCard.Id, gFieldSwap.newcomerId);
        EXPECT_EQ(Cards(CemeteryPile(owner)), std::vector<int>{kChosenField});
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace vantor
