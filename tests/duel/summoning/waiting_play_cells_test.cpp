// A play that waits for its next click keeps every cell it holds across what runs before that
// click: a Normal Summon between two Sacrifice clicks, an answer that arms its own code around
// its placement, a road that arms its own code around a window.
#include <gtest/gtest.h>

#include <functional>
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
#include "duel/turn_effects/turn_effects.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"
#include "platform/form.h"

namespace vantor::testing {
namespace {

using Lines = std::vector<std::string>;

const std::string kAbility = "Would you like to use this ability? | Confirmation";
const std::string kLeft = "You still have 1 monsters left to sacrifice. | Left";
const std::string kQuestion = "Would you like to sacrifice the selected monsters? | Confirmation";

class WaitingPlayCellsTest : public SummoningTest {
public:
    // The player's Main Phase of a later turn, the hand as given.
    void Board(const std::vector<int>& hand) {
        Fresh(hand);
        d.PlayerTurnCount = 3;
        g.screen.FirstMover = kOpponent;
    }
};

// The source in zone 1 pays with monsters named like its keyword (zones 2 and 4); zone 3 holds
// one that 532 refuses; the hand holds a Level 4 monster summoned between the clicks, which lands
// in zone 5.
TEST_F(WaitingPlayCellsTest,
       ANormalSummonBetweenTwoSacrificeClicksLeavesThePlayItsCountAndChoices) {
    const struct {
        const char* name;
        int code;
        CardDef source;
        int count;
        std::string chooseBox;
        bool refusable;  // a click on zone 2 again (or on zone 3 for 532) records nothing
        int damage;      // -1: the wipe
        int pick;        // PickResult1 the play holds
    } cases[] = {
        {"83",
         83_fx,
         {.effect = 83_fx, .p1 = 2},
         2,
         "Choose 2 monsters to sacrifice. | Effect",
         true,
         -1,
         0},
        {"103",
         103_fx,
         {.effect = 103_fx, .p1 = 2, .p2 = 700},
         2,
         "Choose 2 monsters to sacrifice. | Choose",
         true,
         700,
         700},
        {"421",
         421_fx,
         {.effect = 421_fx, .p1 = 700},
         1,
         "Choose 1 monsters to sacrifice. | Choose",
         false,
         700,
         700},
        {"532",
         532_fx,
         {.effect = 532_fx, .p1 = 700, .name = "Ember Caller", .text1 = "Ember"},
         1,
         "Choose 1 monsters to sacrifice. | Choose",
         true,
         700,
         700},
        {"987",
         987_fx,
         {.effect = 987_fx, .p1 = 2},
         2,
         "Choose 2 monsters to sacrifice. | Choose",
         true,
         2000,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int summoned = Define(940, {.atk = 1200, .name = "Between"});
        Board({summoned});
        CardDef source = c.source;
        source.atk = 1500;
        PutMonster(kPlayer, 1, Define(930, source));
        PutMonster(kPlayer, 2, Define(931, {.atk = 1000, .name = "Ember Hound"}));
        PutMonster(kPlayer, 3, Define(932, {.atk = 1000, .name = "Bystander"}));
        PutMonster(kPlayer, 4, Define(933, {.atk = 1000, .name = "Ember Whelp"}));
        PutMonster(kOpponent, 1, Define(950, {.atk = 800}));
        Note();
        Yes();
        OwnMonsterClick(1);
        ASSERT_EQ(d.PendingEffect.ArmedCode, c.code);
        Lines expected{kAbility, c.chooseBox};
        if (c.count == 2) {
            OwnMonsterClick(2);
            expected.push_back(kLeft);
        }
        EXPECT_EQ(TakeBoxes(), expected);
        const int heldPick = g.effects.PickResult1;
        EXPECT_EQ(heldPick, c.pick);

        d.CurrentIndex = 1;
        PlayCardClick();
        ASSERT_EQ(MonsterAt(kPlayer, 5).CardNumber, summoned) << "the Normal Summon did not land";
        TakeBoxes();
        EXPECT_EQ(d.PendingEffect.ArmedCode, c.code) << "the summon took the play's code";
        EXPECT_EQ(d.Summoning.SelectionRemaining, 1) << "the summon took the play's count";
        EXPECT_EQ(g.effects.PickResult1, heldPick);

        if (c.refusable) {
            if (c.code == 532_fx) {
                OwnMonsterClick(3);
                EXPECT_EQ(TakeBoxes(), (Lines{"You can't sacrifice that Monster. | Can't", kLeft}));
            } else {
                OwnMonsterClick(2);
                EXPECT_EQ(TakeBoxes(),
                          (Lines{"That monster has already been selected. | Can't", kLeft}));
            }
            EXPECT_EQ(d.OppLP, 8000) << "a refused click paid for nothing";
            EXPECT_EQ(CountMonsters(kOpponent), 1);
            EXPECT_EQ(d.PendingEffect.ArmedCode, c.code);
        }

        Yes();
        OwnMonsterClick(4);
        const Lines boxes = TakeBoxes();
        ASSERT_GE(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], kQuestion);
        EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 0);
        EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, c.count == 2 ? 0 : 931);
        EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 932);
        EXPECT_EQ(MonsterAt(kPlayer, 5).CardNumber, summoned);
        if (c.damage >= 0) {
            EXPECT_EQ(d.OppLP, 8000 - c.damage);
        } else {
            EXPECT_EQ(CountMonsters(kOpponent), 0);
        }
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        ExpectInvariantsHold();
    }
}

// A face-down monster turned up between the clicks opens the Cemetery window of its Reverse
// effect under its own code: the 532 still waits with its count and damage, and its click pays.
TEST_F(WaitingPlayCellsTest, AMonsterTurnedUpBetweenTwoSacrificeClicksLeavesThePlayItsCells) {
    Board({});
    PutMonster(
        kPlayer, 1,
        Define(930, {.effect = 532_fx, .p1 = 700, .name = "Ember Caller", .text1 = "Ember"}));
    PutMonster(kPlayer, 2, Define(931, {.name = "Ember Hound"}));
    PutMonster(kPlayer, 3, Define(932, {.effect = 452_fx, .name = "Turned"}),
               {.position = 1, .faceDown = 1, .turnsInPlay = 1});
    SetCemetery(kPlayer, {Define(933, {.name = "Looked"})});
    Yes();
    OwnMonsterClick(1);
    ASSERT_EQ(d.PendingEffect.ArmedCode, 532_fx);
    bool shown = false;
    ui.OnModal("ShowDiscardForm", [this, &shown](platform::Form& f) {
        shown = true;
        ui.Click(static_cast<ShowDiscardForm&>(f).CloseButton);
    });
    ChangePlayerMonsterMode(3);
    ui.OnModal("ShowDiscardForm", nullptr);
    EXPECT_TRUE(shown) << "the Reverse effect opened no window";
    ASSERT_EQ(MonsterAt(kPlayer, 3).FaceDown, 0) << "the monster was not turned up";
    EXPECT_EQ(d.PendingEffect.ArmedCode, 532_fx) << "the Reverse effect took the play's code";
    EXPECT_EQ(d.Summoning.SelectionRemaining, 1);
    EXPECT_EQ(g.effects.PickResult1, 700);
    TakeBoxes();
    Yes();
    OwnMonsterClick(2);
    const Lines boxes = TakeBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front(), kQuestion);
    EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
    EXPECT_EQ(d.OppLP, 7300);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

// A chosen Sacrifice that leaves between the clicks, with another monster coming into its zone:
// the newcomer was not chosen and stays; the one chosen is gone, and the play pays with the rest.
TEST_F(WaitingPlayCellsTest, ASacrificeChosenBeforeACommandIsHeldByItsCopyNotItsZone) {
    Board({});
    PutMonster(kPlayer, 1, Define(930, {.effect = 103_fx, .p1 = 2, .p2 = 700}));
    PutMonster(kPlayer, 2, Define(931, {.name = "Chosen"}));
    PutMonster(kPlayer, 4, Define(933, {.name = "Second"}));
    const int newcomer = Define(934, {.name = "Newcomer"});
    Yes();
    OwnMonsterClick(1);
    OwnMonsterClick(2);
    ASSERT_EQ(d.Summoning.SelectionRemaining, 1);
    // Between the clicks the chosen monster leaves and the newcomer lands in its zone.
    SendMonsterToCemetery(kPlayer, 2);
    PutMonster(kPlayer, 2, newcomer);
    TakeBoxes();
    Yes();
    OwnMonsterClick(4);
    const Lines boxes = TakeBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front(), kQuestion);
    EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, newcomer) << "an unchosen monster was sacrificed";
    EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 0);
    EXPECT_EQ(d.OppLP, 7300);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

// The player's summon of a 185 monster asks him to choose one of the computer's monsters (33,
// the new zone in PickResult1); the computer's 549 or 259 then answers the same summon by placing
// a monster under its own code. The choice the player was asked for still waits for his click.
TEST_F(WaitingPlayCellsTest, AnAnswersPlacementLeavesTheChoiceTheSummonArmed) {
    const struct {
        const char* name;
        int code;
        Params params;
        int placed;  // the card the answer places in the computer's zone 2
    } cases[] = {
        {"549 places its Token", 549_fx, {.p1 = 960}, 960},
        {"259 becomes a monster copying the summoned one", 259_fx, {.p1 = 300}, 902},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int summoned = Define(941, {.effect = 185_fx, .atk = 1500, .name = "Chooser"});
        Board({summoned});
        DefinePlain(960, "Token");
        PutMonster(kOpponent, 1, Define(950, {.atk = 800, .name = "Foe"}));
        PutNewMagicTrap(kOpponent, 1, 902, c.code, c.params, kClassTrap, 8, 1);
        d.CurrentIndex = 1;
        PlayCardClick();
        ASSERT_EQ(MonsterAt(kPlayer, 1).CardNumber, summoned);
        ASSERT_EQ(MonsterAt(kOpponent, 2).CardNumber, c.placed) << "the answer did not place";
        TakeBoxes();
        EXPECT_EQ(d.PendingEffect.ArmedCode, 33_fx) << "the answer took the summon's choice";
        EXPECT_EQ(g.effects.PickResult1, 1) << "the answer took the new monster's zone";
        OppMonsterClick(1);
        EXPECT_EQ(TakeBoxes(),
                  (Lines{"Your opponent's Foe cannot attack while your monster is in play! | "
                         "Effect"}));
        EXPECT_EQ(MonsterAt(kOpponent, 1).LockedBySlot, 1);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    }
}

// The one helper every road that arms its own code around a placement or a window holds: what
// it leaves for each thing the road's middle may do.
TEST_F(WaitingPlayCellsTest, ARoadsOwnCodePutsBackThePlayItFound) {
    constexpr int kOwn = 1474_fx;
    const struct {
        const char* name;
        int found;  // the code armed as the road begins, 0 none
        std::function<void(WaitingPlayCellsTest&)> middle;
        int armedAfter;
        int pick1After;
        int sourceAfter;
    } cases[] = {
        {"nothing found: the road's code goes", 0, [](auto&) {}, 0, 9, 0},
        {"nothing found, a pick spent it", 0, [](auto& t) { t.d.PendingEffect.ArmedCode = 0; }, 0,
         9, 0},
        {"a waiting play gets its code and picks back", 33_fx, [](auto&) {}, 33_fx, 3, 2},
        {"its code comes back after a pick spent the road's", 33_fx,
         [](auto& t) { t.d.PendingEffect.ArmedCode = 0; }, 33_fx, 3, 2},
        {"a play that ended inside the road is put back whole", 33_fx, [](auto&) { EndPlay(); },
         33_fx, 3, 2},
        {"a code armed for a click of a placed monster's own waits", 33_fx,
         [](auto& t) { t.d.PendingEffect.ArmedCode = 51_fx; }, 51_fx, 9, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board({});
        d.PendingEffect = {c.found, c.found != 0 ? 2 : 0};
        g.effects.PickResult1 = c.found != 0 ? 3 : 0;
        g.effects.PickResult2 = 5;
        d.Summoning.SelectionRemaining = 1;
        d.Summoning.SelectionList[1] = 4;
        {
            const OwnCodeArmed armed(kOwn);
            EXPECT_EQ(d.PendingEffect.ArmedCode, kOwn);
            g.effects.PickResult1 = 9;
            g.effects.PickResult2 = 0;
            d.Summoning.SelectionRemaining = 0;
            d.Summoning.SelectionList[1] = 0;
            c.middle(*this);
            d.EffectNegated = 1;
        }
        EXPECT_EQ(d.PendingEffect.ArmedCode, c.armedAfter);
        EXPECT_EQ(g.effects.PickResult1, c.pick1After);
        EXPECT_EQ(d.PendingEffect.SourceSlot, c.sourceAfter);
        EXPECT_EQ(d.EffectNegated, 1) << "the road's outcome is its caller's";
        if (c.armedAfter == c.found && c.found != 0) {
            EXPECT_EQ(g.effects.PickResult2, 5);
            EXPECT_EQ(d.Summoning.SelectionRemaining, 1);
            EXPECT_EQ(d.Summoning.SelectionList[1], 4);
        }
    }
}

}  // namespace
}  // namespace vantor::testing
