// The answers of a targeted monster's side, and of the hand card that answers a forced discard.
#include <gtest/gtest.h>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"
#include "effects/play/pick_windows.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

// Runs the two calls that let a side answer: TargetedResponses for a targeted monster and the
// cards bound to it, and DiscardResponses for a hand card under a forced discard. Each returns
// whether an answer was made. The targeting tests first set d.ResponseEvent to the class of the
// targeting card, and d.ActingSide where its owner is varied, then compare the result, the boxes
// and the used marks. Dice, answers and window handlers are set up before the call, which consumes
// them while it runs.
class TargetingAnswersTest : public testing::FieldTest {};

TEST_F(TargetingAnswersTest, AFaceDownTargetIsNeverProtected) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        Fresh();
        // Both codes would answer if the monster were face-up: 1033 answers anything and 906
        // serves as a bound card. The last argument turns the monster face-down, which silences
        // both, and the bound card isn't used up.
        PutNewMonster(side, 2, 900, 1033_fx, {}, 1);
        MagicTrapSlot& bound = PutNewMagicTrap(side, 1, 901, 906_fx, {}, kClassTrap, 9, 0, 2);
        d.ResponseEvent = kClassMagic;
        EXPECT_FALSE(TargetedResponses(side, 2));
        EXPECT_EQ(bound.Param3, 0);
        EXPECT_EQ(TakeBoxes(), Lines{});
    }
}

TEST_F(TargetingAnswersTest, OwnAnswersByTheTargetingCardsClassAndSide) {
    // event is the class of the targeting card and acting the side that plays it. The rows vary
    // acting for 883, which answers a Magic card when acting differs from side: side 1 with acting
    // 2 negates, side 1 with acting 1 doesn't.
    const struct {
        const char* name;
        int side, code, event, acting;
        bool negated;
    } cases[] = {
        {"356 answers a Trap", 1, 356_fx, kClassTrap, 2, true},
        {"356 lets a Magic card through", 1, 356_fx, kClassMagic, 2, false},
        {"386 answers a Magic card", 2, 386_fx, kClassMagic, 1, true},
        {"386 lets a Trap through", 2, 386_fx, kClassTrap, 1, false},
        {"the player's 883 answers the computer's Magic card", 1, 883_fx, kClassMagic, 2, true},
        {"the player's 883 lets the player's own Magic card through", 1, 883_fx, kClassMagic, 1,
         false},
        {"the computer's 883 answers the player's Magic card", 2, 883_fx, kClassMagic, 1, true},
        {"the computer's 883 lets its own Magic card through", 2, 883_fx, kClassMagic, 2, false},
        {"883 lets a Trap through", 2, 883_fx, kClassTrap, 1, false},
        {"928 answers a Trap", 1, 928_fx, kClassTrap, 2, true},
        {"1033 answers anything", 2, 1033_fx, kClassTrap, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        PutNewMonster(c.side, 3, 900, c.code);
        d.ResponseEvent = c.event;
        d.ActingSide = c.acting;
        EXPECT_EQ(TargetedResponses(c.side, 3), c.negated);
        // These answers come without a box or a question, on either side and also when they
        // negate.
        EXPECT_EQ(TakeBoxes(), Lines{});
    }
}

// Every unused bound card is used up, even after the monster's own answer negated.
TEST_F(TargetingAnswersTest, BoundCardsAnswerOnceAndAreAllMarked) {
    Fresh();
    PutNewMonster(kOpponent, 2, 900, 1033_fx);
    MagicTrapSlot& a = PutNewMagicTrap(kOpponent, 1, 901, 906_fx, {}, kClassTrap, 9, 0, 2);
    // The second card lies in slot 4, away from the first, so the search has to cover the row
    // beyond the first match.
    MagicTrapSlot& b = PutNewMagicTrap(kOpponent, 4, 902, 906_fx, {}, kClassTrap, 9, 1, 2);
    d.ResponseEvent = kClassMagic;
    EXPECT_TRUE(TargetedResponses(2, 2));
    EXPECT_EQ(a.Param3, 1);
    EXPECT_EQ(b.Param3, 1);
    // With its code gone the monster can't answer for itself, so the second call rests on the
    // bound cards alone. Both have Param3 at 1 by now and stay silent.
    MonsterAt(kOpponent, 2).EffectCode = 0;
    EXPECT_FALSE(TargetedResponses(2, 2));
}

// The computer's 1148 monster discards its last card of the targeting card's class; without one
// there is no answer.
TEST_F(TargetingAnswersTest, TheComputersDiscardAnswer) {
    for (bool holdsMagic : {true, false}) {
        SCOPED_TRACE(holdsMagic);
        Fresh();
        MonsterSlot& m = PutNewMonster(kOpponent, 1, 900, 1148_fx);
        DefinePlain(930);
        Define(931, "Magic A", kClassMagic, 4);
        Define(932, "Magic B", kClassMagic, 4);
        // Of 931, 932 and 930 the last Magic card is 932, in the middle of the hand, so 931 and
        // 930 remain. The plain Monster at the end must be passed over.
        SetHand(kOpponent, holdsMagic ? std::vector<int>{931, 932, 930} : std::vector<int>{930});
        d.ResponseEvent = kClassMagic;
        EXPECT_EQ(TargetedResponses(2, 1), holdsMagic);
        if (holdsMagic) {
            EXPECT_EQ(TakeBoxes(),
                      (Lines{"Your opponent activates this card's effect! | Effect Activation",
                             "Your opponent discards this card. | Effect"}));
            EXPECT_EQ(Cards(HandPile(kOpponent)), (std::vector<int>{931, 930}));
            EXPECT_EQ(m.EffectUsed, 1);
        } else {
            EXPECT_EQ(TakeBoxes(), Lines{});
            // Without a card to discard the monster's use isn't spent either.
            EXPECT_EQ(m.EffectUsed, 0);
        }
    }
}

// The player's 1148 answer discards a card of the targeting class through the discard window,
// which takes no other card and offers no way to close without one.
TEST_F(TargetingAnswersTest, ThePlayersDiscardAnswerTakesOnlyACardOfTheClass) {
    Fresh();
    MonsterSlot& m = PutNewMonster(kPlayer, 1, 900, 1148_fx);
    DefinePlain(930);
    Define(931, "Trap A", kClassTrap, 0);
    // The Monster comes first, so the window opens on a card it has to refuse.
    SetHand(kPlayer, {930, 931});
    d.ResponseEvent = kClassTrap;
    int shown = 0;
    // The window is modal and runs inside TargetedResponses, so its clicks must be registered
    // before that call.
    ui.OnModal("DiscardForm", [&](platform::Form& f) {
        auto& form = static_cast<DiscardForm&>(f);
        ++shown;
        EXPECT_FALSE(form.cmdCancel.Visible);
        ui.Click(form.Command3D3);  // the Monster on show is refused
        // Moves on to 931, which the next click then takes.
        ui.Click(form.Command3D2);
        ui.Click(form.Command3D3);
    });
    ui.QueueAnswer(vbYes);
    EXPECT_TRUE(TargetedResponses(1, 1));
    // Also proves that the handler ran at all; otherwise its own check would pass unnoticed.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Cards(HandPile(kPlayer)), (std::vector<int>{930}));
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{931}));
    EXPECT_EQ(m.EffectUsed, 1);
    // The discard must not leave its effect armed for a later click.
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    const Lines boxes = TakeBoxes();
    // front() on an empty list is undefined, so the test stops here if no box came.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front(),
              "This card has been targeted by a Trap card.  Would you like to activate its "
              "effect? | Confirmation");
}

// The player's 1148 monster is held across its discard window: when an answer there takes it
// away and a copy of it comes into its zone, the copy has used nothing.
TEST_F(TargetingAnswersTest, ThePlayersDiscardAnswerMarksOnlyItsOwnMonsterUsed) {
    Fresh();
    PutNewMonster(kPlayer, 1, 900, 1148_fx);
    DefinePlain(930);
    Define(931, "Trap A", kClassTrap, 0);
    SetHand(kPlayer, {930, 931});
    IdentifyCards();
    d.ResponseEvent = kClassTrap;
    int copyId = 0;
    ui.OnModal("DiscardForm", [&](platform::Form& f) {
        // Swaps the monster while the window is still open. The copy has the same number, zone and
        // code, so its Id is what tells it from the monster that answered.
        SendMonsterToCemetery(kPlayer, 1);
        copyId = PutMonster(kPlayer, 1, 900).Id;
        IdentifyCards();
        auto& form = static_cast<DiscardForm&>(f);
        ui.Click(form.Command3D2);
        ui.Click(form.Command3D3);
    });
    ui.QueueAnswer(vbYes);
    // The answer still negates, although the monster that gave it has left the field.
    EXPECT_TRUE(TargetedResponses(1, 1));
    // The handler holds copyId by reference, so it is removed while that variable still lives.
    ui.OnModal("DiscardForm", nullptr);
    ASSERT_NE(copyId, 0);
    EXPECT_EQ(MonsterAt(kPlayer, 1).Id, copyId);
    EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 0);
    // 900 lies before 931 because it left during the window, before the discard was confirmed.
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{900, 931}));
    EXPECT_EQ(TakeBoxes(),
              (Lines{"This card has been targeted by a Trap card.  Would you like to activate its "
                     "effect? | Confirmation"}));
}

TEST_F(TargetingAnswersTest, TheDieMonstersAnnounceThenRoll) {
    Fresh();
    // The die is set to 5, equal to p3, and that roll still negates. The player isn't asked: the
    // effect announces itself, then the roll is shown.
    PutNewMonster(kPlayer, 1, 900, 601_fx, {.p2 = 2, .p3 = 5});
    d.ResponseEvent = kClassMagic;
    NextRolls({5});
    EXPECT_TRUE(TargetedResponses(1, 1));
    EXPECT_EQ(TakeBoxes(), (Lines{"You Monster's effect is activated! | Triggered Effect",
                                  "The roll is a 5! | Die Roll"}));
}

TEST_F(TargetingAnswersTest, TheDiscardAnswerOfTheHandCard) {
    // forcing is the code of the effect that forces the discard: 82, 90 and 448 let a hand card
    // answer, 100 doesn't. hand is what remains afterwards, in order.
    const struct {
        const char* name;
        int side, forcing;
        std::vector<int> answers;
        bool answered;
        Lines boxes;
        std::vector<int> hand;
    } cases[] = {
        {"No to the first of two ends the offer",
         1,
         82_fx,
         {vbNo},
         false,
         {"Would you like to activate this card's effect? | Confirmation"},
         {940, 941, 942}},
        {"Yes: draws, then the card goes",
         1,
         90_fx,
         {vbYes},
         true,
         {"Would you like to activate this card's effect? | Confirmation"},
         {941, 942, 950}},
        {"the computer answers at once",
         2,
         448_fx,
         {},
         true,
         {"Your opponent activates this card's effect. | Effect"},
         {941, 942, 950}},
        {"another forcing code is never answered", 1, 100_fx, {}, false, {}, {940, 941, 942}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // p1 is the number of cards drawn. The drawn 950 joins the end of the hand and then 940
        // leaves, giving 941, 942, 950. The second 660 card, 941, shows that one offer is made per
        // discard: it is neither asked after a No nor used after a Yes.
        Define(940, {.effect = 660_fx, .p1 = 1});
        Define(941, {.effect = 660_fx, .p1 = 1});
        DefinePlain(942);
        DefinePlain(950);
        SetHand(c.side, {940, 941, 942});
        SetDeck(c.side, {950, 951});
        DefinePlain(951);
        for (int a : c.answers) ui.QueueAnswer(a);
        EXPECT_EQ(DiscardResponses(c.side, c.forcing), c.answered);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(Cards(HandPile(c.side)), c.hand);
    }
}

}  // namespace
}  // namespace vantor
