// The hooks of fixed duel events: Magic Counters at a response window, the draws of 215 cards
// when a monster leaves the Cemetery, and the listed Cemetery cards offered at a Main Phase.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/piles.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

// Exercises three board hooks directly, without playing a card or running a turn: counters for
// monsters with codes 506 and 513, draws for face-up 215 cards, and the offer of recorded Cemetery
// cards. The table-driven tests clear the board for each case, arrange it, empty the message
// record, call one hook, then compare the boxes shown with the state left behind. Card definitions
// come from SetUp and serve all cases. The last test checks the bounds of the recorded list alone.
constexpr int kCollector = 934, kOtherCollector = 945, kDrawCard = 516, kFiller = 1200;
constexpr int kListedA = 1300, kListedB = 1301, kListedC = 1302;
const std::string kCounter = "A Magic Counter is placed on this card! | Effect";

// Members are public because the arrange lambdas reach Collector through an EventHooksTest
// reference, which the test classes gtest derives could not do with protected ones.
class EventHooksTest : public testing::BoardTest {
public:
    void SetUp() override {
        Define(kCollector, {.effect = 506_fx});
        Define(kOtherCollector, {.effect = 513_fx});
        Define(kDrawCard, {.cls = kClassMagic, .effect = 215_fx, .p1 = 1});
        Define(kFiller, {});
        // These have a class but no effect, so agreeing to use one ends in the "not yet been
        // implemented" box.
        for (int c : {kListedA, kListedB, kListedC}) Define(c, {.cls = kClassMagic});
    }
    MonsterSlot& Collector(int side, int zone, int card, int counters, int capacity,
                           int faceDown = 0) {
        MonsterSlot& m = PutMonster(side, zone, card, {.faceDown = faceDown});
        // Counters and capacity belong to the slot, not the card definition, so they are set once
        // the monster is placed.
        m.MagicCounters = counters;
        m.MagicCounterCapacity = capacity;
        return m;
    }
};

TEST_F(EventHooksTest, MagicCardsAloneAddCountersUpToCapacityThePlayersFirst) {
    struct Case {
        const char* name;
        int cardClass;
        std::function<void(EventHooksTest&)> arrange;
        std::vector<std::string> boxes;
        int playerCounters, oppCounters;
    };
    const std::vector<Case> cases = {
        {"one counter each, the player's first in the same zone",
         kClassMagic,
         [](EventHooksTest& t) {
             t.Collector(kOpponent, 2, kOtherCollector, 0, 2);
             t.Collector(kPlayer, 2, kCollector, 0, 2);
         },
         {kCounter, kCounter},
         1,
         1},
        {"a Trap card's window adds none",
         kClassTrap,
         [](EventHooksTest& t) {
             t.Collector(kPlayer, 1, kCollector, 0, 2);
             t.Collector(kOpponent, 1, kOtherCollector, 0, 2);
         },
         {},
         0,
         0},
        {"at capacity, or capacity 0, no counter and no message",
         kClassMagic,
         [](EventHooksTest& t) {
             // Both sides sit exactly at their limit, 2 of 2 and 0 of 0, so neither count may
             // move.
             t.Collector(kPlayer, 1, kCollector, 2, 2);
             t.Collector(kOpponent, 1, kOtherCollector, 0, 0);
         },
         {},
         2,
         0},
        {"a face-down collector gets none",
         kClassMagic,
         [](EventHooksTest& t) {
             // The trailing 1 is faceDown: this collector has room for two counters, yet only the
             // opposing one in zone 3 gains.
             t.Collector(kPlayer, 1, kCollector, 0, 2, 1);
             t.Collector(kOpponent, 3, kOtherCollector, 0, 2);
         },
         {kCounter},
         0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        c.arrange(*this);
        // Drops whatever was recorded while arranging, so the next TakeBoxes returns the hook's
        // messages alone.
        TakeBoxes();
        AddMagicCounters(1, c.cardClass);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        // Zones differ between cases, so each collector is found by its card number.
        const int pz = SlotOf(kPlayer, kCollector), oz = SlotOf(kOpponent, kOtherCollector);
        EXPECT_EQ(MonsterAt(kPlayer, pz).MagicCounters, c.playerCounters);
        EXPECT_EQ(MonsterAt(kOpponent, oz).MagicCounters, c.oppCounters);
    }
}

TEST_F(EventHooksTest, FaceUp215CardsEachDrawWhenAMonsterLeavesTheCemetery) {
    struct Case {
        const char* name;
        int side, effectCode;
        std::vector<int> faceDown;  // one 215 card per entry, in zones 1, 2, ...
        std::vector<std::string> boxes;
        int drawn;
    };
    const std::string mine = "Your card is activated! | Effect";
    const std::string theirs = "Your opponent's card is activated! | Effect";
    const std::vector<Case> cases = {
        {"two face-up cards of the player draw one each", 1, 215_fx, {0, 0}, {mine, mine}, 2},
        {"a Set card draws nothing", 1, 215_fx, {1, 0}, {mine}, 1},
        {"the computer's card", 2, 215_fx, {0}, {theirs}, 1},
        {"another code does nothing", 1, 216_fx, {0, 0}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        for (size_t i = 0; i < c.faceDown.size(); ++i)
            PutMagicTrap(c.side, static_cast<int>(i) + 1, kDrawCard, {.faceDown = c.faceDown[i]});
        // With the hand empty at the start, its final count equals the number of cards drawn.
        SetHand(c.side, {});
        // Three cards outlast the largest expected draw of two, so the deck cannot run out here.
        SetDeck(c.side, {kFiller, kFiller, kFiller});
        TakeBoxes();
        // The code is passed in apart from the cards: in the 216 case two face-up 215 cards lie in
        // play and still draw nothing.
        CemeteryLeaveTriggers(c.side, c.effectCode);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(HandPile(c.side).Count(), c.drawn);
    }
}

TEST_F(EventHooksTest, OnlyTheFirstTwoListedCardsInTheCemeteryAreOffered) {
    const std::string ask = "Would you like to use this card's effect? | Confirmation";
    struct Case {
        const char* name;
        int side;
        // Where the two lists differ, A is recorded but absent, so B in entry 2 gives the only
        // question.
        std::vector<int> recorded, cemetery;
        std::vector<int> answers;  // 1 Yes, 0 No
        std::vector<std::string> boxes;
    };
    const std::vector<Case> cases = {
        {"entries 1 and 2, never 3",
         1,
         {kListedA, kListedB, kListedC},
         {kListedA, kListedB, kListedC},
         {0, 0},
         {ask, ask}},
        {"a listed card away from the Cemetery is not offered",
         1,
         {kListedA, kListedB},
         {kListedB},
         {0},
         {ask}},
        {"the computer has none", 2, {kListedA}, {kListedA}, {}, {}},
        // Its effect is not built: the play meets the default arm and the card stays.
        {"a used card stays and nothing else is asked",
         1,
         {kListedA},
         {kListedA},
         {1},
         {ask, "This effect has not yet been implemented. | Can't"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        for (int card : c.recorded) RecordCemeteryEffectCard(card);
        SetCemetery(kPlayer, c.cemetery);
        // Both sides get the same Cemetery, so the computer's case is silent for a reason other
        // than an empty pile.
        SetCemetery(kOpponent, c.cemetery);
        // Answers are queued first because the questions open inside the hook call.
        for (int a : c.answers) a ? Yes() : No();
        TakeBoxes();
        MainPhaseCemeteryEffects(c.side);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(CemeteryPile(kPlayer).Count(), static_cast<int>(c.cemetery.size()));
        // Must be 0 again even after a Yes, so no later play is taken for one from the list.
        EXPECT_EQ(Duel().FieldActions.PlayFromList, 0);
    }
}

TEST_F(EventHooksTest, TheListTakesTenCardsAndNoMore) {
    ClearBoard();
    // Records 1200 to 1210; entries count from 1, so entry 10 holds 1209 and the eleventh card,
    // 1210, neither replaces it nor wraps round to entry 1.
    for (int i = 0; i < 11; ++i) RecordCemeteryEffectCard(kFiller + i);
    EXPECT_EQ(Duel().CemeteryEffectCards[1], kFiller);
    EXPECT_EQ(Duel().CemeteryEffectCards[10], kFiller + 9);
}

}  // namespace
}  // namespace vantor
