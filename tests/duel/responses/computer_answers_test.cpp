// The computer's answers in the response window: which cards answer which action, what they
// cost and when, the announcements, and counters answered by counters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

// The constructor gives a test its first fresh board, and tests with several scenarios call Fresh
// between them. A scenario puts cards down, calls CheckTrapResponse for the side that may answer,
// then reads EffectNegated and what the answer cost.
class ComputerAnswersTest : public testing::BoardTest {
protected:
    ComputerAnswersTest() { Fresh(); }
    // Both sides start at 8000, so a cost can be read straight off the result: 700 paid leaves
    // 7300. OppPhase is not assigned here; the case table sets it after calling this.
    void Fresh() {
        ClearBoard();
        d.PlayerLP = 8000;
        d.OppLP = 8000;
        d.Phase = Phase::Main1;
    }
    // The meaning of p1 changes with the code: for 134 and 138 it is a price in Life Points, for
    // 321 and 1089 a number of discards.
    int Trap(int number, int code, int p1 = 0, int p2 = 0) {
        return Define(number, {.cls = kClassTrap, .effect = code, .p1 = p1, .p2 = p2});
    }
};

// Each row builds the same small board around one computer card and opens one response window.
// Many codes appear twice, once where they answer and once where a condition fails, so a loosened
// check shows up as an unexpected answer.
TEST_F(ComputerAnswersTest, EachAnswerFiresOnlyForItsKindAndPaysItsCost) {
    struct Case {
        const char* what;
        // A kind of 1 is a monster, 2 a Magic card and 3 a Trap card. With kind 1 the second
        // number separates a summon (1), a set (0) and a monster effect (-1); 187 answers the
        // first of these and neither of the others.
        int kind, summonKind;
        testing::CardDef card;
        bool monster;  // a face-up monster in zone 2, else a Set card
        bool answers;
        // The defaults describe a card that costs nothing: 8000 Life Points, two hand cards, phase
        // 3. Rows are filled by position, so one that needs a later field must write out the
        // earlier ones, as the first 1088 row does with 8000 and 2 before its phase 4.
        int oppLpAfter = 8000;
        int handAfter = 2;
        int oppPhase = 3;
    };
    // Costs are worked from 8000 Life Points and two hand cards: 187 pays half, leaving 4000; 188
    // with 700 leaves 7300; 410 with .p1 = 2 empties the hand. Code 1089 asks for twice what it
    // discards, so .p1 = 1 needs two cards and passes, while .p1 = 2 needs four and fails. Code
    // 134 priced at 8000 stays Set, since paying would leave 0.
    const Case cases[] = {
        {"187 against a summon", 1, 1, {.cls = kClassTrap, .effect = 187_fx}, false, true, 4000},
        {"187 against a monster being set",
         1,
         0,
         {.cls = kClassTrap, .effect = 187_fx},
         false,
         false},
        {"187 against a monster effect",
         1,
         -1,
         {.cls = kClassTrap, .effect = 187_fx},
         false,
         false},
        {"188 against a summon",
         1,
         1,
         {.cls = kClassTrap, .effect = 188_fx, .p1 = 700},
         false,
         true,
         7300},
        {"188 against a monster being set",
         1,
         0,
         {.cls = kClassTrap, .effect = 188_fx, .p1 = 700},
         false,
         false},
        {"1060 against a summon", 1, 1, {.cls = kClassTrap, .effect = 1060_fx}, false, true},
        {"1060 against a monster being set",
         1,
         0,
         {.cls = kClassTrap, .effect = 1060_fx},
         false,
         false},
        {"1033 against a monster being set",
         1,
         0,
         {.effect = 1033_fx, .p1 = 1},
         true,
         true,
         8000,
         1},
        {"1089 needs twice its discards",
         1,
         -1,
         {.cls = kClassTrap, .effect = 1089_fx, .p1 = 1},
         false,
         true,
         8000,
         1},
        {"1089 with too small a hand",
         1,
         -1,
         {.cls = kClassTrap, .effect = 1089_fx, .p1 = 2},
         false,
         false},
        {"134 against a Magic card",
         2,
         0,
         {.cls = kClassTrap, .effect = 134_fx, .p1 = 1000},
         false,
         true,
         7000},
        {"134 costing all it has",
         2,
         0,
         {.cls = kClassTrap, .effect = 134_fx, .p1 = 8000},
         false,
         false},
        {"702 with a monster in its Cemetery",
         2,
         0,
         {.cls = kClassTrap, .effect = 702_fx, .p1 = 1},
         false,
         true},
        {"702 short of monsters",
         2,
         0,
         {.cls = kClassTrap, .effect = 702_fx, .p1 = 2},
         false,
         false},
        {"1199 while its card is face-up",
         2,
         8,
         {.cls = kClassTrap, .effect = 1199_fx, .p1 = 601},
         false,
         true},
        {"1199 against summon kind 0",
         2,
         0,
         {.cls = kClassTrap, .effect = 1199_fx, .p1 = 601},
         false,
         false},
        {"410 against a Magic card", 2, 0, {.effect = 410_fx, .p1 = 2}, true, true, 8000, 0},
        {"837 against a Magic card", 2, 0, {.effect = 837_fx}, true, true},
        {"837 against a Trap card", 3, 0, {.effect = 837_fx}, true, false},
        {"138 against a Trap card",
         3,
         0,
         {.cls = kClassTrap, .effect = 138_fx, .p1 = 1500},
         false,
         true,
         6500},
        {"1088 in its Battle Phase",
         3,
         0,
         {.cls = kClassTrap, .effect = 1088_fx},
         false,
         true,
         8000,
         2,
         4},
        {"1088 outside its Battle Phase",
         3,
         0,
         {.cls = kClassTrap, .effect = 1088_fx},
         false,
         false},
        {"872 against a Trap card", 3, 0, {.effect = 872_fx}, true, true},
        {"872 against a Magic card", 2, 0, {.effect = 872_fx}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        d.OppPhase = c.oppPhase;
        // This monster serves two codes. Lying in the Cemetery it is the one monster 702 can
        // count, so .p1 = 2 fails; face-up in zone 5 it is card 601, which 1199 looks for.
        // Changing its number would break the 1199 row that answers.
        const int beside = Define(601, {.atk = 100, .def = 100});
        const int fodder = Define(602, {.cls = kClassMagic});
        SetCemetery(kOpponent, {beside});
        SetHand(kOpponent, {fodder, fodder});
        PutMonster(kOpponent, 5, beside);
        const int card = Define(600, c.card);
        if (c.monster) {
            PutMonster(kOpponent, 2, card);
        } else {
            PutMagicTrap(kOpponent, 2, card, {.faceDown = 1});
        }
        CheckTrapResponse(kOpponent, c.kind, c.summonKind);
        EXPECT_EQ(d.EffectNegated, c.answers ? 1 : 0);
        EXPECT_EQ(d.OppLP, c.oppLpAfter);
        EXPECT_EQ(d.OppHandCount, c.handAfter);
        EXPECT_EQ(ui.Boxes.empty(), !c.answers);
        if (!c.monster) {
            EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, c.answers ? 0 : card);
        }
    }
}

TEST_F(ComputerAnswersTest, HalfTheLifePointsIsPaidFirstAndStaysPaidWhenNegated) {
    const int half = Trap(600, 187_fx);
    const int mine = Trap(601, 138_fx, 100);
    // The computer's 187 answers a Trap card, and the player's 138 may then answer the 187. Both
    // rounds must end with the same Life Points for the computer, which shows that the cost is not
    // given back.
    for (int answer : {vbNo, vbYes}) {
        SCOPED_TRACE(answer == vbYes ? "the player negates it" : "the player lets it through");
        Fresh();
        d.OppLP = 999;
        PutMagicTrap(kOpponent, 1, half, {.faceDown = 1});
        PutMagicTrap(kPlayer, 1, mine, {.faceDown = 1});
        ui.QueueAnswer(answer);
        CheckTrapResponse(kOpponent, kRespondToTrap, 0);
        // Half of 999 leaves 499, with the fraction dropped.
        EXPECT_EQ(d.OppLP, 499);
        EXPECT_EQ(d.EffectNegated, answer == vbYes ? 0 : 1);
        EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
        const std::vector<std::string> first = {
            "Your opponent activates a Card 600! | Trap Card",
            "You have a Card 601 placed. Would you like to activate it now? | Confirmation"};
        const std::vector<std::string> boxes = TakeBoxes();
        // The length is asserted first, because begin() + 2 on a shorter list would run past its
        // end. Two boxes are compared, as the round that negates may add more.
        ASSERT_GE(boxes.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(boxes.begin(), boxes.begin() + 2), first);
    }
    // With nothing left to halve it does not answer.
    Fresh();
    d.OppLP = 0;
    PutMagicTrap(kOpponent, 1, half, {.faceDown = 1});
    CheckTrapResponse(kOpponent, kRespondToTrap, 0);
    EXPECT_EQ(d.EffectNegated, 0);
    EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, half);
}

TEST_F(ComputerAnswersTest, TheDiscardAnswerThrowsAwayTheLastMonsterElseTheLastCard) {
    const int reaction = Trap(600, 302_fx);
    const int m1 = Define(601, {.atk = 100});
    const int m2 = Define(602, {.atk = 200});
    const int m3 = Define(603, {.atk = 300});
    const int spell = Define(604, {.cls = kClassMagic});
    const int trap = Define(605, {.cls = kClassTrap});
    // The second hand shows that being a monster outranks position: m2 goes although a Trap lies
    // after it. The third has no monster, so its last card, a Magic card, goes.
    const struct {
        std::vector<int> hand, left;
        int discarded;
    } cases[] = {
        {{m1, m2, m3, spell, spell}, {m1, m2, spell, spell}, m3},
        {{m1, spell, m2, trap}, {m1, spell, trap}, m2},
        {{spell, trap, spell}, {spell, trap}, spell},
    };
    for (const auto& c : cases) {
        Fresh();
        SetHand(kOpponent, c.hand);
        PutMagicTrap(kOpponent, 3, reaction, {.faceDown = 1});
        CheckTrapResponse(kOpponent, kRespondToMagic, 0);
        EXPECT_EQ(d.EffectNegated, 1);
        EXPECT_EQ(Cards(HandPile(kOpponent)), c.left);
        EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (std::vector<int>{reaction, c.discarded}));
        EXPECT_EQ(TakeBoxes(),
                  (std::vector<std::string>{"Your opponent activates a Card 600! | Trap Reaction",
                                            "Your opponent discard this card. | Discard"}));
    }
}

// The card discarded is out of the hand before it reaches the Cemetery: a card that calls its
// copies from the hand there does not find itself, and no other hand card goes in its place.
TEST_F(ComputerAnswersTest, TheDiscardAnswerTakesOnlyTheCardItDiscards) {
    const int reaction = Trap(600, 302_fx);
    // With effect 868 this card looks for copies of itself when it reaches the Cemetery. It is
    // also the one monster in the hand, which makes it the card discarded.
    const int caller = Define(601, {.effect = 868_fx, .atk = 100});
    const int spell = Define(604, {.cls = kClassMagic});
    Fresh();
    SetHand(kOpponent, {caller, spell});
    PutMagicTrap(kOpponent, 3, reaction, {.faceDown = 1});
    CheckTrapResponse(kOpponent, kRespondToMagic, 0);
    EXPECT_EQ(Cards(HandPile(kOpponent)), std::vector<int>{spell});
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (std::vector<int>{reaction, caller}));
    EXPECT_EQ(CountMonsters(kOpponent), 0);
}

TEST_F(ComputerAnswersTest, TheDestructionAnswerTakesTheFirstFaceUpMonsterAndItsAttack) {
    const int breaker = Trap(600, 321_fx, 1);
    const int hidden = Define(601, {.atk = 900});
    const int shown = Define(602, {.atk = 1200});
    const int fodder = Define(603, {.cls = kClassMagic});
    // The face-down monster stands before the face-up one, to show that the search passes over it.
    // In the first round card 602 is destroyed and its 1200 ATK comes off 8000, leaving 6800. In
    // the second nothing is destroyed, yet the answer still negates and still costs its hand card.
    for (bool faceUpOne : {true, false}) {
        SCOPED_TRACE(faceUpOne);
        Fresh();
        d.PendingEffect.ArmedCode = 19_fx;  // a Magic card that destroys Magic/Trap cards
        SetHand(kOpponent, {fodder});
        PutMonster(kPlayer, 1, hidden, {.faceDown = 1});
        if (faceUpOne) PutMonster(kPlayer, 3, shown);
        PutMagicTrap(kOpponent, 2, breaker, {.faceDown = 1});
        CheckTrapResponse(kOpponent, kRespondToMagic, 0);
        EXPECT_EQ(d.EffectNegated, 1);
        EXPECT_EQ(d.OppHandCount, 0);
        EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 0);
        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, hidden);
        EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 0);
        EXPECT_EQ(d.PlayerLP, faceUpOne ? 6800 : 8000);
    }
    // Against a Magic card that destroys no Magic/Trap card it stays Set.
    Fresh();
    // The Trap has the hand card it needs; what is missing this time is the ArmedCode set in the
    // rounds above.
    SetHand(kOpponent, {fodder});
    PutMagicTrap(kOpponent, 2, breaker, {.faceDown = 1});
    CheckTrapResponse(kOpponent, kRespondToMagic, 0);
    EXPECT_EQ(d.EffectNegated, 0);
    EXPECT_EQ(MagicTrapAt(kOpponent, 2).FaceDown, 1);
}

// A counter that is itself negated leaves the first card standing, though both counters are paid
// for: 8000 - 100 = 7900 on either side.
TEST_F(ComputerAnswersTest, ACounterAnsweredByACounterFollowsTheOutcomeRule) {
    const int theirs = Trap(600, 134_fx, 100);
    const int mine = Trap(601, 138_fx, 100);
    const int theirSecond = Trap(602, 138_fx, 100);
    // The player's Magic card, the computer's counter, the player's counter: the computer's
    // counter is negated, so the Magic card goes through.
    PutMagicTrap(kOpponent, 1, theirs, {.faceDown = 1});
    PutMagicTrap(kPlayer, 1, mine, {.faceDown = 1});
    ui.QueueAnswer(vbYes);
    CheckTrapResponse(kOpponent, kRespondToMagic, 0);
    EXPECT_EQ(d.EffectNegated, 0);
    EXPECT_EQ(d.OppLP, 7900);
    EXPECT_EQ(d.PlayerLP, 7900);
    EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
    // The computer's Magic card, the player's counter, the computer's counter, nothing more:
    // the player's counter is negated.
    Fresh();
    PutMagicTrap(kPlayer, 1, Trap(603, 134_fx, 100), {.faceDown = 1});
    PutMagicTrap(kOpponent, 4, theirSecond, {.faceDown = 1});
    ui.QueueAnswer(vbYes);
    // Here the player is the side that answers first, and the single queued yes is for its Trap
    // 603. The computer's 138 then answers that Trap without a prompt.
    CheckTrapResponse(kPlayer, kRespondToMagic, 0);
    EXPECT_EQ(d.EffectNegated, 0);
    EXPECT_EQ(d.OppLP, 7900);
    EXPECT_EQ(d.PlayerLP, 7900);
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
    EXPECT_EQ(MagicTrapAt(kOpponent, 4).CardNumber, 0);
    // The answers' nested windows are over: the window hears its Magic card again.
    EXPECT_EQ(d.ResponseEvent, 2);
}

TEST_F(ComputerAnswersTest, ThePermanentNegatorAndTheMonstersThatNegateAtOnce) {
    const int perm = Trap(600, 162_fx);
    // The drawer is a witness: it draws .p1 = 1 card on a Magic card when the follow-ups run, so
    // the computer's hand count tells whether they did.
    const int drawer = Define(601, {.effect = 1296_fx, .p1 = 1});
    const int filler = Define(602, {});
    // Its Set 162 turns face-up, stays, and from then on negates every Magic card; the
    // follow-ups are off.
    PutMagicTrap(kOpponent, 2, perm, {.faceDown = 1});
    PutMonster(kOpponent, 1, drawer);
    SetDeck(kOpponent, {filler, filler});
    CheckTrapResponse(kOpponent, kRespondToMagic, 0);
    EXPECT_EQ(d.EffectNegated, 1);
    EXPECT_EQ(MagicTrapAt(kOpponent, 2).FaceDown, 0);
    EXPECT_EQ(d.OppHandCount, 0);
    ui.Boxes.clear();
    // The second time the 162 is already face-up, so it negates without an announcement.
    CheckTrapResponse(kOpponent, kRespondToMagic, 0);
    EXPECT_EQ(d.EffectNegated, 1);
    EXPECT_TRUE(ui.Boxes.empty());
    // The player's face-up one negates the player's Magic card and leaves the follow-ups on.
    Fresh();
    PutMagicTrap(kPlayer, 3, perm);
    PutMonster(kOpponent, 1, drawer);
    SetDeck(kOpponent, {filler, filler});
    CheckTrapResponse(kOpponent, kRespondToMagic, 0);
    EXPECT_EQ(d.EffectNegated, 1);
    EXPECT_EQ(d.OppHandCount, 1);
    // A 676 monster, even face-down, turns up and goes to the Cemetery.
    Fresh();
    const int self = Define(603, {.effect = 676_fx});
    PutMonster(kOpponent, 4, self, {.faceDown = 1});
    CheckTrapResponse(kOpponent, kRespondToMagic, 0);
    EXPECT_EQ(d.EffectNegated, 1);
    EXPECT_EQ(MonsterAt(kOpponent, 4).CardNumber, 0);
    EXPECT_EQ(Top(CemeteryPile(kOpponent)), self);
    EXPECT_EQ(TakeBoxes(),
              (std::vector<std::string>{"Your opponent activates this card's effect. | Effect"}));
}

TEST_F(ComputerAnswersTest, TheWearingMonsterAnswersUntilThePlayerStopsIt) {
    // Each answer costs .p2 = 500 of both base values: 2800 - 500 = 2300 and 2000 - 500 = 1500.
    // The loss is in the base, so a later stats pass works from the lower numbers.
    const int wearing = Define(600, {.effect = 1474_fx, .atk = 2800, .def = 2000, .p2 = 500});
    PutMonster(kOpponent, 2, wearing);
    CheckTrapResponse(kOpponent, kRespondToMagic, 0);
    EXPECT_EQ(d.EffectNegated, 1);
    EXPECT_EQ(MonsterAt(kOpponent, 2).BaseAttack, 2300);
    EXPECT_EQ(MonsterAt(kOpponent, 2).BaseDefense, 1500);
    EXPECT_EQ(
        TakeBoxes(),
        (std::vector<std::string>{"Your opponent's card's effect is triggered! | Confirmation"}));
    // The player's monster-effect answer stops it; a 1474 of the player's does not answer it.
    PutMonster(kPlayer, 1, wearing);
    // With a p1 of 0 the 1089 needs no hand cards, so none are set up for the player.
    PutMagicTrap(kPlayer, 1, Trap(601, 1089_fx, 0), {.faceDown = 1});
    ui.QueueAnswer(vbYes);
    CheckTrapResponse(kOpponent, kRespondToMagic, 0);
    EXPECT_EQ(d.EffectNegated, 0);
    // Once stopped, the computer's monster does not wear down again and stays at 2300.
    EXPECT_EQ(MonsterAt(kOpponent, 2).BaseAttack, 2300);
    EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, 2800);
}

}  // namespace
}  // namespace vantor
