// The monster an effect acts from, or chose before a window, is held by its identity: when an
// answer in that window takes it away and another monster comes into its zone, the newcomer is
// neither given up, spared, equipped nor given counters in its place. The effect ends as it does
// without its monster.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning_tables.h"
#include "effects/monster/monster_arm_fixture.h"
#include "effects/monster/monster_effects.h"
#include "effects/play/pick_windows.h"
#include "state/game.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

using testing::CopyInWindows;
using testing::MonsterArmTest;
using testing::StopCopying;
using V = std::vector<int>;

constexpr int kZone = 3;
constexpr int kSource = 900;
constexpr int kNewcomer = 950;  // the monster an answer brings into the zone
constexpr int kNamed = 960;     // a card the effect names, or the Cemetery card it takes
constexpr int kField = 970;     // the Field card the effect needs
constexpr int kBystander = 701;

std::string Named(int code, int side) {
    return (side == kPlayer ? "the player's " : "the computer's ") + std::to_string(code);
}

class ReplacedInWindowTest : public MonsterArmTest {
public:
    // Every question is answered Yes, as a player who goes on wherever the effect lets them.
    ReplacedInWindowTest() {
        ui.SetBoxPolicy([](const platform::MessageBoxRecord&) -> std::optional<int> {
            return platform::vbYes;
        });
    }
    ~ReplacedInWindowTest() override { ui.SetBoxPolicy(nullptr); }
    // The side's own Field card in play.
    void OwnField(int side) {
        Define(kField, testing::CardDef{.cls = kClassMagic, .subKind = 11});
        d.FieldCard.CardNo = kField;
        d.FieldCard.Owner = side == kPlayer ? 1 : 0;
    }
    // From window `at` on, the monster in the zone gives way to the newcomer.
    void NewcomerAt(int side, int zone, int at) {
        Define(kNewcomer, testing::CardDef{.atk = 600, .def = 400});
        CopyInWindows(*this, side, zone, at, kNewcomer);
    }
};

// The effects that give up their own monster for what they do: a source an answer took away in
// the activation window gives up nothing, least of all the monster standing in its zone now.
TEST_F(ReplacedInWindowTest, ASourceTakenAwayInTheActivationWindowGivesNothingUp) {
    const struct {
        const char* name;
        int side;
        int code;
        testing::Params params;
        void (*arrange)(ReplacedInWindowTest&);
    } cases[] = {
        {"the player's 399 gives way to the named card in the hand",
         kPlayer,
         399_fx,
         {.p1 = kNamed, .p2 = 2},
         [](ReplacedInWindowTest& t) { t.SetHand(kPlayer, {t.Plain(kNamed)}); }},
        {"the player's 773 is sacrificed for the difference in Life Points",
         kPlayer,
         773_fx,
         {.p1 = kField},
         [](ReplacedInWindowTest& t) {
             t.OwnField(kPlayer);
             t.d.Phase = Phase::Main1;
             t.d.PlayerLP = 11000;
         }},
        {"the computer's 773 is sacrificed for the difference in Life Points",
         kOpponent,
         773_fx,
         {.p1 = kField},
         [](ReplacedInWindowTest& t) {
             t.OwnField(kOpponent);
             t.d.OppPhase = Phase::Main1;
             t.d.OppLP = 11000;
         }},
        {"the computer's 952 is given up for the named card in its deck",
         kOpponent,
         952_fx,
         {.p1 = 1, .p2 = kNamed},
         [](ReplacedInWindowTest& t) { t.SetDeck(kOpponent, {t.Plain(kNamed)}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        const int other = OtherSide(c.side);
        Monster(c.side, kZone, kSource, c.code, c.params, 500, 500);
        Monster(c.side, 1, kBystander, 0, {}, 1000, 1000);
        c.arrange(*this);
        const int lifePoints = LifePoints(other);
        IdentifyCards();
        NewcomerAt(c.side, kZone, 1);
        MonsterEffect(c.side, c.code, kZone, kZone, kSource);
        const testing::CopiesMade made = StopCopying();
        ASSERT_NE(made.copyId, 0);
        EXPECT_EQ(MonsterAt(c.side, kZone).CardNumber, kNewcomer);
        EXPECT_EQ(MonsterAt(c.side, kZone).Id, made.copyId);
        EXPECT_EQ(MonsterAt(c.side, 1).CardNumber, kBystander);
        EXPECT_EQ(Cards(CemeteryPile(c.side)), V{kSource});
        EXPECT_EQ(LifePoints(other), lifePoints);
        EXPECT_EQ(SlotOf(c.side, kNamed), 0) << "nothing is brought out for the source";
    }
}

// 1076 clears the whole field but its own monster: a source taken away in the activation window
// leaves nothing to spare, and the newcomer in its zone goes with every other card.
TEST_F(ReplacedInWindowTest, A1076SourceTakenAwayInTheActivationWindowSparesNoNewcomer) {
    for (const int side : {kPlayer, kOpponent}) {
        SCOPED_TRACE(side == kPlayer ? "the player's 1076" : "the computer's 1076");
        ClearBoard();
        const int other = OtherSide(side);
        Monster(side, kZone, kSource, 1076_fx, {.p2 = kField}, 500, 500);
        Monster(other, 1, kBystander, 0, {}, 1000, 1000);
        OwnField(side);
        IdentifyCards();
        NewcomerAt(side, kZone, 1);
        MonsterEffect(side, 1076_fx, kZone, kZone, kSource);
        ASSERT_NE(StopCopying().copyId, 0);
        EXPECT_EQ(MonsterAt(side, kZone).CardNumber, 0);
        EXPECT_EQ(MonsterAt(other, 1).CardNumber, 0);
        EXPECT_EQ(Cards(CemeteryPile(side)), (V{kSource, kField, kNewcomer}));
    }
}

// 1406, 1407, 1408 and 1430 equip the summoned monster with a monster card of the Cemetery. When
// the summoned monster is gone in the resolution's window, the card has nothing to hold: it stays
// in the Cemetery, and no Magic/Trap zone takes it bound to nothing.
TEST_F(ReplacedInWindowTest, AnEquipFromTheCemeteryWaitsForTheSummonedMonster) {
    for (const int code : {1406_fx, 1407_fx, 1408_fx, 1430_fx})
        for (const int side : {kPlayer, kOpponent}) {
            SCOPED_TRACE(Named(code, side));
            ClearBoard();
            Monster(side, kZone, kSource, code, {.p1 = 4, .p2 = 1}, 500, 500);
            SetCemetery(side, {Plain(kNamed)});
            IdentifyCards();
            NewcomerAt(side, kZone, 1);
            ResolveMonsterEffect(side, kSource, {.sourceSlot = kZone, .choice1 = 1});
            ASSERT_NE(StopCopying().copyId, 0);
            EXPECT_EQ(MonsterAt(side, kZone).CardNumber, kNewcomer);
            EXPECT_EQ(Cards(CemeteryPile(side)), (V{kNamed, kSource}));
            for (int z = 1; z <= 5; ++z) EXPECT_EQ(MagicTrapAt(side, z).CardNumber, 0) << z;
        }
}

// The same four from their summon: a box or the Cemetery window before the second stage may see
// the summoned monster replaced by a copy of its card. The copy was not summoned: it is equipped
// with nothing, and the Cemetery card stays where it lies.
TEST_F(ReplacedInWindowTest, AnEquipFromTheCemeteryIsNotBoundToACopyOfTheSummonedMonster) {
    for (const int code : {1406_fx, 1430_fx})
        for (const int side : {kPlayer, kOpponent}) {
            SCOPED_TRACE(Named(code, side));
            ClearBoard();
            Monster(side, kZone, kSource, code, {.p1 = 4, .p2 = 1}, 500, 500);
            Define(kNamed, testing::CardDef{.atk = 2900, .subType = 1, .level = 3});
            SetCemetery(side, {kNamed});
            IdentifyCards();
            const int summoned = MonsterIdAt(side, kZone);
            testing::CopyAtBox(*this, side, kZone, "effect is triggered");
            ui.OnModal("ShowDiscardForm", [this](platform::Form& f) {
                ui.Click(static_cast<ShowDiscardForm&>(f).CloseButton);
            });
            const auto arm = summoning::OnSummonTable().For(side, code);
            ASSERT_NE(arm, nullptr);
            const int kind = code == 1430_fx ? 4 : kSummonNormal;  // 1430 comes by fusion
            summoning::OnSummonCall call{
                .side = side, .slot = kZone, .cardNo = kSource, .summonKind = kind, .id = summoned};
            arm(call);
            ASSERT_NE(MonsterIdAt(side, kZone), summoned) << "the copy came in";
            EXPECT_EQ(Cards(CemeteryPile(side)), V{kNamed});
            for (int z = 1; z <= 5; ++z) EXPECT_EQ(MagicTrapAt(side, z).CardNumber, 0) << z;
        }
}

// 1358 and 1361 give A-Counters to the other side's monster chosen before the resolution's
// window: a monster that came into its zone there was not chosen and gets none.
TEST_F(ReplacedInWindowTest, ACountersGoOnlyToTheChosenMonster) {
    for (const int code : {1358_fx, 1361_fx})
        for (const int side : {kPlayer, kOpponent}) {
            SCOPED_TRACE(Named(code, side));
            ClearBoard();
            const int other = OtherSide(side);
            Define(kSource, testing::CardDef{.effect = code, .p1 = 2, .subKind = 1});
            Monster(other, kZone, kBystander, 0, {}, 1000, 1000);
            IdentifyCards();
            NewcomerAt(other, kZone, 1);
            ResolveMonsterEffect(side, kSource, {.choice1 = kZone});
            ASSERT_NE(StopCopying().copyId, 0);
            EXPECT_EQ(MonsterAt(other, kZone).CardNumber, kNewcomer);
            EXPECT_EQ(MonsterAt(other, kZone).ACounters, 0);
        }
}

// The computer's 779 may aim at a Magic/Trap card of the player's: when it leaves in the
// activation window and another card comes into its zone, the newcomer was not aimed at and
// stays; the effect is spent without a target.
TEST_F(ReplacedInWindowTest, The779AimedMagicTrapCardIsHeld) {
    constexpr int kAimed = 963;
    ClearBoard();
    Monster(kOpponent, 1, kSource, 779_fx, {.p1 = 1, .p2 = 0}, 500, 500);
    Define(kAimed, testing::CardDef{.cls = kClassTrap, .subKind = 8});
    PutMagicTrap(kPlayer, 2, kAimed, {.faceDown = 1});
    IdentifyCards();
    testing::CopySetCardInWindows(*this, kPlayer, 2, 1);
    MonsterEffect(kOpponent, 779_fx, 1, 7, kSource);
    const testing::CopiesMade made = StopCopying();
    ASSERT_NE(made.copyId, 0);
    EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, kAimed);
    EXPECT_EQ(MagicTrapAt(kPlayer, 2).Id, made.copyId);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), V{kAimed});
    EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
}

// 1309 destroys the Magic/Trap card chosen before its resolution's window: a copy an answer
// brought into its zone there was not chosen, and stands.
TEST_F(ReplacedInWindowTest, The1309ChosenMagicTrapCardIsHeld) {
    constexpr int kChosen = 963;
    for (const int side : {kPlayer, kOpponent}) {
        SCOPED_TRACE(Named(1309_fx, side));
        ClearBoard();
        const int other = OtherSide(side);
        Define(kSource, testing::CardDef{.effect = 1309_fx, .p1 = 1, .subKind = 1});
        Define(kChosen, testing::CardDef{.cls = kClassTrap, .subKind = 8});
        PutMagicTrap(other, 2, kChosen, {.faceDown = 1});
        IdentifyCards();
        testing::CopySetCardInWindows(*this, other, 2, 1);
        ResolveMonsterEffect(side, kSource, {.targetSide = other, .choice1 = 2});
        const testing::CopiesMade made = StopCopying();
        ASSERT_NE(made.copyId, 0);
        EXPECT_EQ(MagicTrapAt(other, 2).CardNumber, kChosen);
        EXPECT_EQ(MagicTrapAt(other, 2).Id, made.copyId);
        EXPECT_EQ(Cards(CemeteryPile(other)), V{kChosen});
    }
}

// An answer in the resolution's window removes the bottom card of the side's Cemetery from the
// game, and every card above it slides down a position.
int gCemeterySide = 0;
void RemoveBottomOfCemetery(int, int, int) {
    if (gCemeterySide == 0) return;
    const int side = gCemeterySide;
    gCemeterySide = 0;
    MoveCard(CemeteryPile(side)[1], {side, PileKind::Cemetery, 1}, {side, Landing::Removed});
}

// The equips from the Cemetery and 1474's revival take the card chosen in the Cemetery before
// the resolution's window, wherever the pile has moved it since, never the card that slid into
// its position.
TEST_F(ReplacedInWindowTest, TheCardChosenInTheCemeteryIsTakenWhereverItLies) {
    constexpr int kBottom = 961, kAbove = 962;
    for (const int code : {1406_fx, 1407_fx, 1408_fx, 1430_fx, 1474_fx})
        for (const int side : {kPlayer, kOpponent}) {
            SCOPED_TRACE(Named(code, side));
            ClearBoard();
            const bool equips = code != 1474_fx;
            if (equips) {
                Monster(side, kZone, kSource, code, {.p1 = 4, .p2 = 1}, 500, 500);
            } else {
                Define(kSource, testing::CardDef{.effect = code, .subKind = 1});
            }
            SetCemetery(side, {Plain(kBottom), Plain(kNamed), Plain(kAbove)});
            IdentifyCards();
            gCemeterySide = side;
            SetResponseWindowListener(&RemoveBottomOfCemetery);
            ResolveMonsterEffect(side, kSource, {.sourceSlot = equips ? kZone : 0, .choice1 = 2});
            SetResponseWindowListener(nullptr);
            ASSERT_EQ(gCemeterySide, 0) << "the window opened";
            EXPECT_EQ(Cards(RemovedPile(side)), V{kBottom});
            EXPECT_EQ(Cards(CemeteryPile(side)), V{kAbove});
            if (equips)
                EXPECT_EQ(MagicTrapAt(side, 1).CardNumber, kNamed);
            else
                EXPECT_NE(SlotOf(side, kNamed), 0);
        }
}

}  // namespace
}  // namespace vantor
