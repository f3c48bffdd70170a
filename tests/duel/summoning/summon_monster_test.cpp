// The player's summon from the hand: the refusals in their order, the number of Sacrifices, and
// the Sacrifice exchange on the board that completes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/board_access.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/summoning/summoning.h"
#include "duel/summoning/summoning_fixture.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

// Plays a hand card the way the player does and checks boxes, board and hand together.
// SummonMonster refuses, places the card at once, or arms code 61 and waits; OwnMonsterClick then
// picks the Sacrifices, and the click that completes the number asks for a Yes or No. Yes sends
// the chosen monsters to the Cemetery and places the card, No drops the armed code and leaves the
// cards where they were. Questions are asked inside these calls, so a test has to queue its
// answers before the call that asks.
constexpr int kSummoned = 900;
const char* const kQuestion = "Would you like to sacrifice the selected monsters?";

class SummonMonsterTest : public testing::SummoningTest {
public:
    // Fills zones 1 to count with cards numbered from 911, so 5 gives cards 911 to 915 with ATK
    // 100 to 500 and leaves no free zone. It has to be public because the rows' lambdas call it
    // through a SummonMonsterTest reference, where a TEST_F body could not reach a protected
    // member.
    void FillField(int count) {
        for (int s = 1; s <= count; ++s) PutMonster(kPlayer, s, Define(910 + s, {.atk = 100 * s}));
    }
};

// The plain rows give the scale the others shift: Level 4 needs no Sacrifice, Level 5 one and
// Level 7 two. A God monster of Level 5 needs 1 + 1 = 2, and 381 accepted at Level 4 needs 0 + 1 =
// 1.
TEST_F(SummonMonsterTest, TheCountRuleDecidesBetweenPlacingAndAskingForSacrifices) {
    struct Row {
        const char* name;
        testing::CardDef card;
        int mode;
        std::function<void(SummonMonsterTest&)> arrange;
        std::vector<int> answers;  // Yes/No answers for the optional questions
        testing::Boxes boxes;
        bool placed;
        // 61 while the summon waits for Sacrifices, 0 when it was either completed or refused.
        int armed;  // the pending code afterwards
    };
    const std::string five = "You already have five monsters on the Field.";
    const Row rows[] = {
        {"Level 4 is summoned at once", {.level = 4}, 0, nullptr, {}, {}, true, 0},
        {"Level 4 is set at once", {.level = 4}, 1, nullptr, {}, {}, true, 0},
        {"Level 5 asks for one",
         {.level = 5},
         0,
         nullptr,
         {},
         {{"Choose 1 monsters to sacrifice.", "Choose"}},
         false,
         61_fx},
        {"Level 7 asks for two",
         {.level = 7},
         0,
         nullptr,
         {},
         {{"Choose 2 monsters to sacrifice.", "Choose"}},
         false,
         61_fx},
        {"a God monster asks for one more",
         {.mainType = 7, .level = 5},
         1,
         nullptr,
         {},
         {{"Choose 2 monsters to sacrifice.", "Choose"}},
         false,
         61_fx},
        {"a played card's value of 2 frees Level 6",
         {.level = 6},
         0,
         [](SummonMonsterTest& t) { t.d.PlayedCardValue = 2; },
         {},
         {},
         true,
         0},
        {"a face-up 698 of the player's raises the Level",
         {.level = 6},
         0,
         [](SummonMonsterTest& t) {
             // p1 = 1 lifts Level 6 to 7, which crosses the border from one Sacrifice to two. The
             // face-down 698 below leaves it at 6, so one is asked.
             t.PutNewMagicTrap(kPlayer, 3, 950, 698_fx, {.p1 = 1}, kClassMagic, 6);
         },
         {},
         {{"Choose 2 monsters to sacrifice.", "Choose"}},
         false,
         61_fx},
        {"a face-up 698 of the computer's raises it as well",
         {.level = 6},
         0,
         [](SummonMonsterTest& t) {
             t.PutNewMagicTrap(kOpponent, 3, 950, 698_fx, {.p1 = 1}, kClassMagic, 6);
         },
         {},
         {{"Choose 2 monsters to sacrifice.", "Choose"}},
         false,
         61_fx},
        {"a face-down 698 does not",
         {.level = 6},
         0,
         [](SummonMonsterTest& t) {
             t.PutNewMagicTrap(kOpponent, 3, 950, 698_fx, {.p1 = 1}, kClassMagic, 6, 1);
         },
         {},
         {{"Choose 1 monsters to sacrifice.", "Choose"}},
         false,
         61_fx},
        {"five monsters refuse Level 4",
         {.level = 4},
         0,
         [](SummonMonsterTest& t) { t.FillField(5); },
         {},
         {{five, "Can't"}},
         false,
         0},
        {"five monsters refuse a Level 5 freed of its Sacrifice, card kept",
         {.level = 5},
         0,
         [](SummonMonsterTest& t) {
             // A summon without Sacrifices frees no zone, so a full field refuses it and the card
             // stays in the hand. The Level 7 row below meets the same full field and may go on,
             // since its two Sacrifices will make room.
             t.FillField(5);
             t.d.PlayedCardValue = 1;
         },
         {},
         {{five, "Can't"}},
         false,
         0},
        {"five monsters still let Level 7 ask for two",
         {.level = 7},
         0,
         [](SummonMonsterTest& t) { t.FillField(5); },
         {},
         {{"Choose 2 monsters to sacrifice.", "Choose"}},
         false,
         61_fx},
        {"a second normal summon is refused before the optional question",
         {.effect = 381_fx, .level = 4},
         0,
         [](SummonMonsterTest& t) { t.d.PlayerNormalSummoned = 1; },
         {},
         {{"You already played a monster during this turn.", "Can't"}},
         false,
         0},
        {"381 accepted asks one Sacrifice more",
         {.effect = 381_fx, .level = 4},
         0,
         nullptr,
         {vbYes},
         {{"Would you like to use this Monster's effect?", "Confirmation"},
          {"Choose 1 monsters to sacrifice.", "Choose"}},
         false,
         61_fx},
        {"897 accepted frees a Level 7",
         {.effect = 897_fx, .level = 7},
         0,
         nullptr,
         {vbYes},
         {{"Would you like to use this Monster's effect?", "Confirmation"}},
         true,
         0},
        {"1291 accepted comes without Sacrifices and its marker is used up",
         {.effect = 1291_fx, .level = 7},
         0,
         nullptr,
         {vbYes},
         {{"Would you like to Normal Summon this card?", "Confirmation"}},
         true,
         0},
        {"a Fusion Monster cannot come from the hand",
         {.level = 4, .subKind = 2},
         0,
         nullptr,
         {},
         {{"You can't play that Monster from your hand.", "Can't"}},
         false,
         0},
        {"a never-summoned code is refused in its own words",
         {.effect = 837_fx, .level = 4},
         0,
         nullptr,
         {},
         {{"You cannot Normal Summon or Set that Monster.", "Can't"}},
         false,
         0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row redefines the same card number, so the lookups below can name it whatever its
        // traits.
        Define(kSummoned, row.card);
        Fresh({kSummoned});
        if (row.arrange) row.arrange(*this);
        for (int a : row.answers) ui.QueueAnswer(a);
        Note();
        SummonMonster(kSummoned, row.mode);
        testing::Boxes got;
        for (const auto& b : ui.Boxes) got.emplace_back(b.Text, b.Title);
        // The whole list is compared, so a row with no boxes also proves that nothing was shown.
        // For the second normal summon it proves the order of the checks: the refusal is the sole
        // box, and the question of 381 never appears.
        EXPECT_EQ(got, row.boxes);
        EXPECT_EQ(d.PendingEffect.ArmedCode, row.armed);
        const int zone = SlotOf(kPlayer, kSummoned);
        if (row.placed) {
            ASSERT_GT(zone, 0);
            const MonsterSlot& m = MonsterAt(kPlayer, zone);
            // Mode is 0 for a summon and 1 for a Set, and the slot repeats it in both fields:
            // face-up in attack position, or face-down in defense.
            EXPECT_EQ(m.FaceDown, row.mode);
            EXPECT_EQ(m.Position, row.mode);
            // Only a face-up summon leaves a kind, 1 for one without Sacrifices; a Set leaves 0,
            // though it uses up the normal summon of the turn just the same.
            EXPECT_EQ(m.SummonKind, row.mode == 0 ? 1 : 0);
            EXPECT_EQ(d.PlayerHandCount, 0);
            EXPECT_EQ(d.PlayerNormalSummoned, 1);
            // The 1291 card pays for coming without Sacrifices with a mark to leave at the end of
            // the turn. No other row may carry it.
            EXPECT_EQ(m.SendAtEndTurn, row.card.effect == 1291_fx ? 1 : 0);
        } else {
            // This covers refusals and waiting summons alike: while Sacrifices are still to be
            // chosen, the card has not left the hand.
            EXPECT_EQ(zone, 0);
            EXPECT_EQ(d.PlayerHandCount, 1);
        }
        ExpectInvariantsHold();
    }
}

TEST_F(SummonMonsterTest, ACardCalledOutByItsOwnSacrificeIsNotReplacedByAnother) {
    // The piece sacrificed offers the 1028 card in the hand a Special Summon; after a Yes the
    // Sacrifice summon has no card left, and the other hand card stays in the hand.
    const int piece = Define(7, {.atk = 500});
    const int caller = Define(kSummoned, {.effect = 1028_fx, .atk = 1900, .level = 6});
    const int other = Define(901, {.atk = 1000});
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "called out" : "kept");
        Fresh({caller, other});
        PutMonster(kPlayer, 2, piece);
        Note();
        SummonMonster(caller, 0);
        // The answers are used in the order queued, all of them during the one click below. Level
        // 6 needs one Sacrifice, so that click already asks for the confirmation.
        ui.QueueAnswer(vbYes);               // sacrifice the selected monsters
        ui.QueueAnswer(yes ? vbYes : vbNo);  // the piece's call
        ui.QueueAnswer(vbNo);                // its Defense Position question, if asked
        OwnMonsterClick(2);
        // Both answers must end on the same board. After No the Sacrifice summon places the 1028
        // card itself; after Yes the piece's call has already done so, and a summon that still
        // went on would bring a second monster out of the hand.
        EXPECT_EQ(CountMonsters(kPlayer), 1);
        EXPECT_NE(SlotOf(kPlayer, caller), 0);
        EXPECT_EQ(Cards(HandPile(kPlayer)), std::vector<int>{other});
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), std::vector<int>{piece});
        ExpectInvariantsHold();
    }
}

TEST_F(SummonMonsterTest, ASummonOverAWaitingClickLeavesNothingOfThatPlayOnceDone) {
    // A monster's ability waits for its target; the summon puts it aside, then waits for its
    // Sacrifice, which gives the ability up. Played again with No to the effect, it is placed at
    // once: nothing of either play is left.
    const int caller = Define(kSummoned, {.effect = 381_fx, .atk = 1900, .level = 4});
    Fresh({caller});
    PutMonster(kPlayer, 1, Define(7, {.atk = 500}));
    Note();
    // Stands for an ability that was waiting for its target when the hand card is played.
    d.PendingEffect = {11_fx, 1};
    ui.QueueAnswer(vbYes);  // the effect: one Sacrifice more
    SummonMonster(caller, 0);
    ASSERT_EQ(d.PendingEffect.ArmedCode, 61_fx);
    // With No, the card stays a Level 4 without an added Sacrifice, so this second play never
    // waits for a click.
    ui.QueueAnswer(vbNo);  // the effect, played again
    ui.QueueAnswer(vbNo);  // its Defense Position question, if asked
    SummonMonster(caller, 0);
    EXPECT_NE(SlotOf(kPlayer, caller), 0);
    // The whole record is compared with a default one, so a leftover of the ability fails here as
    // surely as a leftover of the waiting summon.
    EXPECT_EQ(d.PendingEffect, PendingEffectRecord{});
    ExpectInvariantsHold();
}

TEST_F(SummonMonsterTest, TheSacrificeExchangeAsksConfirmsAndPlacesWithPrintedSums) {
    Define(kSummoned, {.effect = 369_fx, .atk = 2800, .def = 2400, .level = 7});
    const int first = Define(921, {.atk = 1200, .def = 700});
    const int second = Define(922, {.atk = 900, .def = 1100});
    const struct {
        const char* name;
        int mode;
        bool yes;
    } cases[] = {{"No changes nothing", 0, false},
                 {"Yes summons face-up", 0, true},
                 {"Yes sets face-down", 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh({kSummoned});
        PutMonster(kPlayer, 1, first).BaseAttack = 5000;  // raised: the sum still takes the printed
        PutMonster(kPlayer, 3, second);
        Note();
        SummonMonster(kSummoned, c.mode);
        OwnMonsterClick(1);
        // A repeated click is refused and must not count. The same \"1 monsters left\" box comes
        // again, and only the click on zone 3 completes the two.
        OwnMonsterClick(1);
        ui.QueueAnswer(c.yes ? vbYes : vbNo);
        OwnMonsterClick(3);
        EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{
                                   "Choose 2 monsters to sacrifice. | Choose",
                                   "You still have 1 monsters left to sacrifice. | Info",
                                   "That monster has already been selected. | Can't",
                                   "You still have 1 monsters left to sacrifice. | Info",
                                   std::string(kQuestion) + " | Summon",
                               }));
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        // The zones, the hand and the turn's normal summon must all be as before, so the player
        // can still summon this turn.
        if (!c.yes) {
            EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, first);
            EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, second);
            EXPECT_EQ(d.PlayerHandCount, 1);
            EXPECT_EQ(d.PlayerNormalSummoned, 0);
        } else {
            EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{first, second}));
            const int zone = SlotOf(kPlayer, kSummoned);
            ASSERT_GT(zone, 0);
            const MonsterSlot& m = MonsterAt(kPlayer, zone);
            // A face-up summon paid with Sacrifices is kind 7, against 1 for one without; a Set
            // stays at 0 either way.
            EXPECT_EQ(m.SummonKind, c.mode == 0 ? 7 : 0);
            EXPECT_EQ(m.FaceDown, c.mode);
            EXPECT_EQ(m.Position, c.mode);
            // 1200 + 900 = 2100 ATK and 700 + 1100 = 1800 DEF, replacing the card's own 2800 and
            // 2400. Had the raised 5000 been taken, the ATK would be 5900.
            EXPECT_EQ(m.BaseAttack, 2100);
            EXPECT_EQ(m.BaseDefense, 1800);
            // The last Sacrifice is the last one clicked. The running sum is back at 0, so the
            // next summon does not start from 2100.
            EXPECT_EQ(d.Summoning.LastSacrificedCard, second);
            EXPECT_EQ(d.Summoning.SacrificeAtkSum, 0);
            EXPECT_EQ(d.PlayerHandCount, 0);
            EXPECT_EQ(d.PlayerNormalSummoned, 1);
        }
        ExpectInvariantsHold();
    }
}

TEST_F(SummonMonsterTest, A516MonsterCountsAsTwoForItsMainType) {
    const struct {
        const char* name;
        int mainType;
        bool enough;
    } cases[] = {{"same Main-Type: two Sacrifices", 3, true}, {"another Main-Type: one", 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Define(kSummoned, {.mainType = 3, .level = 7});
        // The monster's own Main-Type is 1, so what has to match is its Param1 against the
        // Main-Type 3 of the card being summoned.
        const int doubler = Define(923, {.effect = 516_fx, .p1 = 3, .p2 = 2, .mainType = 1});
        Fresh({kSummoned});
        // Param1 is set on the field slot, over the printed p1 = 3, so one card definition serves
        // both cases.
        PutMonster(kPlayer, 2, doubler).Param1 = c.mainType;
        SummonMonster(kSummoned, 0);
        // Level 7 needs two. If the types match, one click counts as 2 and asks the question;
        // otherwise 2 - 1 = 1 is left and this answer is not asked for.
        ui.QueueAnswer(vbYes);
        OwnMonsterClick(2);
        const auto boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1], c.enough ? std::string(kQuestion) + " | Summon"
                                     : "You still have 1 monsters left to sacrifice. | Info");
        EXPECT_EQ(SlotOf(kPlayer, kSummoned) > 0, c.enough);
    }
}

TEST_F(SummonMonsterTest, TheSacrificeClickRefusesMonstersThatMayNotBeSacrificed) {
    Define(kSummoned, {.level = 5});
    const int stubborn = Define(924, {.effect = 648_fx});
    const int fresh = Define(925, {.effect = 1274_fx});
    Fresh({kSummoned});
    PutMonster(kPlayer, 1, stubborn);
    // Zero turns in play makes the 1274 monster one that arrived this turn, which is when its
    // refusal holds.
    PutMonster(kPlayer, 2, fresh, {.turnsInPlay = 0});
    SummonMonster(kSummoned, 0);
    OwnMonsterClick(1);
    OwnMonsterClick(2);
    EXPECT_EQ(TakeBoxes(),
              (std::vector<std::string>{
                  "Choose 1 monsters to sacrifice. | Choose",
                  "That Monster can't be sacrificed for a Sacrifice Summon. | Can't",
                  "That Monster can't be sacrificed for a Sacrifice Summon during the turn it is "
                  "Special Summoned. | Can't"}));
    // A refused click neither counts nor ends the selection; the summon keeps waiting for its one
    // Sacrifice.
    EXPECT_EQ(d.PendingEffect.ArmedCode, 61_fx);
    // Age is the only thing changed: the same monster, refused a moment ago, now pays for the
    // summon. The 648 monster was refused whatever its age and is still there at the end.
    MonsterAt(kPlayer, 2).TurnsInPlay = 1;
    ui.QueueAnswer(vbYes);
    OwnMonsterClick(2);
    EXPECT_GT(SlotOf(kPlayer, kSummoned), 0);
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, stubborn);
}

}  // namespace
}  // namespace vantor
