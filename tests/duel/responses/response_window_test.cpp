// The player's answers in the response window: the question of each kind, what Yes and No do,
// costs, the negation cell and the follow-ups.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/queries.h"
#include "board/windows/battle_form.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"
#include "opponent/cards/card_plays.h"
#include "state/game.h"
#include "support/answer_chains.h"
#include "support/board_fixture.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

class ResponseWindowTest : public testing::BoardTest {};

const char* const kQPlaced = "You have a Card 600 placed. Would you like to activate it now?";
const char* const kQMonster = "Would you like to activate this Monster's effect?";
const char* const kQCard = "Would you like to activate this card?";
const char* const kQEffect = "Would you like to activate this card's effect?";

TEST_F(ResponseWindowTest, EachKindAsksItsQuestionAndNegatesOnYesOnly) {
    struct Case {
        const char* what;
        int kind, summonKind;
        testing::CardDef card;
        bool monster;  // the answering card is a face-up monster in zone 3, else a set card
        const char* question;
        int lpAfterYes;
        int phase = 3;
    };
    const Case cases[] = {
        {"188 against a summon",
         1,
         1,
         {.cls = kClassTrap, .effect = 188_fx, .p1 = 700},
         false,
         kQPlaced,
         7300},
        {"188 against a monster being set",
         1,
         0,
         {.cls = kClassTrap, .effect = 188_fx, .p1 = 700},
         false,
         kQPlaced,
         7300},
        {"1033 against a summon", 1, 1, {.effect = 1033_fx}, true, kQMonster, 8000},
        {"1089 against a monster effect, not turned face-up",
         1,
         -1,
         {.cls = kClassTrap, .effect = 1089_fx},
         false,
         kQCard,
         8000},
        {"134 against a Magic card",
         2,
         0,
         {.cls = kClassTrap, .effect = 134_fx, .p1 = 1000},
         false,
         kQPlaced,
         7000},
        {"187 against a Magic card: half the Life Points",
         2,
         0,
         {.cls = kClassTrap, .effect = 187_fx},
         false,
         kQPlaced,
         4000},
        {"702 with a monster in the Cemetery",
         2,
         0,
         {.cls = kClassTrap, .effect = 702_fx, .p1 = 1},
         false,
         kQCard,
         8000},
        {"1199 while its card is face-up",
         2,
         8,
         {.cls = kClassTrap, .effect = 1199_fx, .p1 = 601},
         false,
         kQPlaced,
         8000},
        {"837 against a Magic card", 2, 0, {.effect = 837_fx}, true, kQMonster, 8000},
        {"676 against a Magic card", 2, 0, {.effect = 676_fx}, true, kQEffect, 8000},
        {"138 against a Trap card",
         3,
         0,
         {.cls = kClassTrap, .effect = 138_fx, .p1 = 1500},
         false,
         kQPlaced,
         6500},
        {"187 against a Trap card",
         3,
         0,
         {.cls = kClassTrap, .effect = 187_fx},
         false,
         kQPlaced,
         4000},
        {"1088 in the Battle Phase",
         3,
         0,
         {.cls = kClassTrap, .effect = 1088_fx},
         false,
         kQPlaced,
         8000,
         4},
        {"872 against a Trap card", 3, 0, {.effect = 872_fx}, true, kQMonster, 8000},
    };
    const int beside = Define(601, {.atk = 100, .def = 100});
    for (const Case& c : cases) {
        for (int answer : {vbNo, vbYes}) {
            SCOPED_TRACE(std::string(c.what) + (answer == vbYes ? " / Yes" : " / No"));
            for (int z = 1; z <= 5; ++z) MonsterAt(kPlayer, z) = MonsterSlot{};
            for (int z = 1; z <= 5; ++z) MagicTrapAt(kPlayer, z) = MagicTrapSlot{};
            SetCemetery(kPlayer, {beside});
            Duel().PlayerLP = 8000;
            Duel().Phase = c.phase;
            Duel().EffectNegated = 0;
            PutMonster(kPlayer, 5, beside);
            const int card = Define(600, c.card);
            if (c.monster) {
                PutMonster(kPlayer, 3, card);
            } else {
                PutMagicTrap(kPlayer, 3, card, {.faceDown = 1});
            }
            ui.Boxes.clear();
            ui.QueueAnswer(answer);
            CheckTrapResponse(kPlayer, c.kind, c.summonKind);
            ASSERT_EQ(ui.Boxes.size(), 1u);
            EXPECT_EQ(ui.Boxes[0].Text, c.question);
            EXPECT_EQ(ui.Boxes[0].Title, "Confirmation");
            EXPECT_EQ(Duel().EffectNegated, answer == vbYes ? 1 : 0);
            EXPECT_EQ(Duel().DestroyNegatedCard, -1);
            if (answer == vbNo) {
                EXPECT_EQ(Duel().PlayerLP, 8000);
                EXPECT_EQ(c.monster ? MonsterAt(kPlayer, 3).CardNumber
                                    : MagicTrapAt(kPlayer, 3).CardNumber,
                          card);
                continue;
            }
            EXPECT_EQ(Duel().PlayerLP, c.lpAfterYes);
            if (c.card.effect == 676_fx) {
                EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 0);  // it sends itself away
            } else if (c.monster) {
                EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber,
                          card);  // monsters stay and answer again
            } else {
                EXPECT_EQ(MagicTrapAt(kPlayer, 3).CardNumber, 0);
                EXPECT_EQ(Top(CemeteryPile(kPlayer)), card);
            }
        }
    }
}

TEST_F(ResponseWindowTest, AnswersWhoseConditionsFailAreNotOffered) {
    struct Case {
        const char* what;
        int kind, summonKind;
        testing::CardDef card;
        bool monster;
        int phase = 3;
    };
    const Case cases[] = {
        {"1089 against a summon", 1, 1, {.cls = kClassTrap, .effect = 1089_fx}, false},
        {"187 against a Magic card while face-up",
         2,
         0,
         {.cls = kClassTrap, .effect = 187_fx},
         false},
        {"702 without monsters in the Cemetery",
         2,
         0,
         {.cls = kClassTrap, .effect = 702_fx, .p1 = 1},
         false},
        {"1199 with summon kind 0", 2, 0, {.cls = kClassTrap, .effect = 1199_fx, .p1 = 601}, false},
        {"1088 outside the Battle Phase", 3, 0, {.cls = kClassTrap, .effect = 1088_fx}, false},
        {"837 against a Trap card", 3, 0, {.effect = 837_fx}, true},
        {"872 against a Magic card", 2, 0, {.effect = 872_fx}, true},
        {"1033 needing more cards than the hand holds", 2, 0, {.effect = 1033_fx, .p1 = 1}, true},
        {"138 against a monster", 1, 1, {.cls = kClassTrap, .effect = 138_fx}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int z = 1; z <= 5; ++z) MonsterAt(kPlayer, z) = MonsterSlot{};
        for (int z = 1; z <= 5; ++z) MagicTrapAt(kPlayer, z) = MagicTrapSlot{};
        Duel().Phase = c.phase;
        const int card = Define(600, c.card);
        if (c.monster) {
            PutMonster(kPlayer, 2, card);
        } else {
            PutMagicTrap(kPlayer, 2, card, {.faceDown = c.card.effect == 187_fx ? 0 : 1});
        }
        ui.Boxes.clear();
        CheckTrapResponse(kPlayer, c.kind, c.summonKind);
        EXPECT_TRUE(ui.Boxes.empty());
        EXPECT_EQ(Duel().EffectNegated, 0);
    }
}

TEST_F(ResponseWindowTest, HalfLifePointCostsRoundToTheEvenNeighbour) {
    const int counter = Define(600, {.cls = kClassTrap, .effect = 187_fx});
    const struct {
        int lp, kind, summonKind, after;
    } cases[] = {{7999, 1, 0, 3999}, {5, 2, 0, 3}, {7, 3, 0, 3}, {1, 2, 0, 1}};
    for (const auto& c : cases) {
        Duel().PlayerLP = c.lp;
        PutMagicTrap(kPlayer, 1, counter, {.faceDown = 1});
        ui.QueueAnswer(vbYes);
        CheckTrapResponse(kPlayer, c.kind, c.summonKind);
        EXPECT_EQ(Duel().PlayerLP, c.after) << c.lp;
        EXPECT_EQ(Duel().EffectNegated, 1);
    }
}

// An answer's Life Point cost can decide the duel: its board closes, and nothing of the
// answer writes on after it for the next duel to find.
TEST_F(ResponseWindowTest, AnAnswerWhoseCostLosesTheDuelStopsThere) {
    const int counter = Define(600, {.cls = kClassTrap, .effect = 138_fx, .p1 = 1000});
    d.DuelStarted = 1;  // the board opens on the duel laid out here
    FormOf<BattleForm>().Show();
    PutMagicTrap(kPlayer, 1, counter, {.faceDown = 1});
    d.PlayerLP = 1000;
    ui.QueueAnswer(vbYes);
    platform::ui().RunCommand([&] { CheckTrapResponse(kPlayer, 3, 0); });
    EXPECT_TRUE(DuelIsOver());
    EXPECT_EQ(CountBoxes("You have lost the duel!"), 1);
    EXPECT_EQ(d.EffectNegated, 0) << "the closed board's play cells stay fresh";
}

TEST_F(ResponseWindowTest, ThePermanentNegatorStaysAndSwitchesTheFollowUpsOff) {
    const int perm = Define(600, {.cls = kClassTrap, .effect = 162_fx});
    const int drawer = Define(602, {.effect = 1296_fx, .p1 = 1});
    const int filler = Define(603, {});
    PutMonster(kPlayer, 1, drawer);
    SetDeck(kPlayer, {filler, filler, filler, filler});
    PutMagicTrap(kPlayer, 2, perm, {.faceDown = 1});
    ui.QueueAnswer(vbYes);
    CheckTrapResponse(kPlayer, kRespondToMagic, 0);
    EXPECT_EQ(Duel().EffectNegated, 1);
    EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, perm);
    EXPECT_EQ(MagicTrapAt(kPlayer, 2).FaceDown, 0);
    EXPECT_EQ(Duel().PlayerHandCount, 0);  // no follow-up draw
    // From now on it negates every Magic card without a question, but not a Trap card unless
    // its first parameter says so.
    ui.Boxes.clear();
    CheckTrapResponse(kPlayer, kRespondToMagic, 0);
    EXPECT_EQ(Duel().EffectNegated, 1);
    EXPECT_TRUE(ui.Boxes.empty());
    CheckTrapResponse(kPlayer, kRespondToTrap, 0);
    EXPECT_EQ(Duel().EffectNegated, 0);
    MagicTrapAt(kPlayer, 2).Param1 = 3;
    CheckTrapResponse(kPlayer, kRespondToTrap, 0);
    EXPECT_EQ(Duel().EffectNegated, 1);
    EXPECT_EQ(Duel().PlayerHandCount, 1);  // against a Trap the follow-ups stay on
    // The computer's own face-up one negates its Magic card and leaves the follow-ups on.
    MagicTrapAt(kPlayer, 2) = MagicTrapSlot{};
    PutMagicTrap(kOpponent, 4, perm);
    ui.Boxes.clear();
    CheckTrapResponse(kPlayer, kRespondToMagic, 0);
    EXPECT_EQ(Duel().EffectNegated, 1);
    EXPECT_EQ(Duel().PlayerHandCount, 2);  // the face-up 1296 drew its card
    ASSERT_FALSE(ui.Boxes.empty());
    EXPECT_EQ(ui.Boxes.front().Text, "Your Monster's effect is triggered!");
    EXPECT_EQ(ui.Boxes.front().Title, "Triggered Effect");
}

TEST_F(ResponseWindowTest, AMonsterThatNegatesEveryMagicCardStillStopsTheFollowUps) {
    const int counter = Define(600, {.cls = kClassTrap, .effect = 134_fx, .p1 = 100});
    const int stopper = Define(602, {.effect = 985_fx});
    const int drawer = Define(603, {.effect = 1296_fx, .p1 = 1});
    PutMagicTrap(kPlayer, 1, counter, {.faceDown = 1});
    PutMonster(kOpponent, 4, stopper);
    PutMonster(kPlayer, 2, drawer);
    SetDeck(kPlayer, {drawer, drawer});
    ui.QueueAnswer(vbYes);
    CheckTrapResponse(kPlayer, kRespondToMagic, 0);
    EXPECT_EQ(Duel().EffectNegated, 1);
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
    EXPECT_EQ(Duel().PlayerLP, 7900);
    EXPECT_EQ(Duel().PlayerHandCount, 0);  // the computer's 985 in zone 4 stopped the draw
}

TEST_F(ResponseWindowTest, FollowUpSummonOffersEachHandCardInTurn) {
    const int counter = Define(600, {.cls = kClassTrap, .effect = 134_fx, .p1 = 100});
    const int a = Define(604, {.effect = 1077_fx, .atk = 1000, .def = 1000});
    const int b = Define(605, {.effect = 1077_fx, .atk = 1100, .def = 1000});
    PutMagicTrap(kPlayer, 1, counter, {.faceDown = 1});
    SetHand(kPlayer, {a, b});
    for (int answer : {vbYes, vbNo, vbYes, vbYes}) ui.QueueAnswer(answer);
    CheckTrapResponse(kPlayer, kRespondToMagic, 0);
    EXPECT_EQ(Duel().EffectNegated, 1);
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, b);
    EXPECT_EQ(MonsterAt(kPlayer, 1).SummonKind, 6);
    EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 0);
    EXPECT_EQ(Duel().PlayerHandCount, 1);
    EXPECT_EQ(Duel().PlayerHand[1], a);
    EXPECT_EQ(Duel().PlayerCemeteryCount, 1);  // only the counter went there
}

TEST_F(ResponseWindowTest, TheNegationCellIsResetOnEntryExceptWhileATargetIsAwaited) {
    const int counter = Define(600, {.cls = kClassTrap, .effect = 134_fx});
    const int grower = Define(602, {.effect = 358_fx, .p2 = 300});
    PutMonster(kPlayer, 1, grower);
    PutMonster(kOpponent, 3, grower);
    PutMagicTrap(kPlayer, 1, counter, {.faceDown = 1});
    ui.QueueAnswer(vbYes);
    CheckTrapResponse(kPlayer, kRespondToMagic, 0);
    EXPECT_EQ(Duel().EffectNegated, 1);
    // Both sides' growers grew, negated or not.
    EXPECT_EQ(MonsterAt(kPlayer, 1).TurnAttackBonus, 300);
    EXPECT_EQ(MonsterAt(kOpponent, 3).TurnAttackBonus, 300);
    ASSERT_GE(ui.Boxes.size(), 2u);
    EXPECT_EQ(ui.Boxes[0].Text, "Your Monster's effect is triggered!");
    EXPECT_EQ(ui.Boxes[1].Text, "Your opponent's Monster's effect is triggered!");
    // A window with nothing to answer clears it.
    CheckTrapResponse(kPlayer, kRespondToTrap, 0);
    EXPECT_EQ(Duel().EffectNegated, 0);
    EXPECT_EQ(Duel().ResponseEvent, 3);
    // While the pending target of effect 325 waits, the window returns at once: nothing can
    // negate, whatever an earlier window left in the cells, but the kind is recorded and the
    // growers still grow.
    Duel().EffectNegated = 1;
    Duel().DestroyNegatedCard = 0;
    Duel().PendingEffect.ArmedCode = 325_fx;
    PutMagicTrap(kPlayer, 2, counter, {.faceDown = 1});
    ui.Boxes.clear();
    CheckTrapResponse(kPlayer, kRespondToMagic, 0);
    EXPECT_EQ(Duel().EffectNegated, 0);
    EXPECT_EQ(Duel().DestroyNegatedCard, -1);
    EXPECT_EQ(Duel().ResponseEvent, 2);
    EXPECT_EQ(MonsterAt(kPlayer, 1).TurnAttackBonus, 600);
    EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, counter);  // nothing was offered
    EXPECT_EQ(ui.Boxes.size(), 2u);
    // Kind 4 answers nothing.
    Duel().PendingEffect.ArmedCode = 0;
    CheckTrapResponse(kOpponent, kRespondToHandEffect, 0);
    EXPECT_EQ(Duel().EffectNegated, 0);
    EXPECT_EQ(Duel().ResponseEvent, 4);
    EXPECT_EQ(Duel().DestroyNegatedCard, -1);
}

// The player's 325 in its zone waits for its target after a play that an answer negated: the
// negation left behind does not spend the 325 for nothing.
TEST_F(ResponseWindowTest, A325AfterANegatedPlayStillReturnsItsTarget) {
    PutMagicTrap(kPlayer, 1, Define(600, {.cls = kClassTrap, .effect = 134_fx}), {.faceDown = 1});
    ui.QueueAnswer(vbYes);
    CheckTrapResponse(kPlayer, kRespondToMagic, 0);
    ASSERT_EQ(Duel().EffectNegated, 1);
    const int played = Define(950, {.cls = kClassMagic, .effect = 325_fx});
    PutMagicTrap(kPlayer, 4, played, {.faceDown = 1});
    d.PlaySource = 0;
    d.CurrentMTSlot = 4;
    d.PendingEffect.ArmedCode = 325_fx;
    const int target = Define(960, {.cls = kClassTrap});
    PutMagicTrap(kOpponent, 3, target, {.faceDown = 1});
    OppMagicTrapClick(3);
    EXPECT_EQ(Cards(HandPile(kOpponent)), std::vector<int>{target});
    EXPECT_EQ(MagicTrapAt(kOpponent, 3).CardNumber, 0);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{600, played}));
}

// An answer's discards are ordinary discards whatever the answered play left armed (a fusion or
// Ritual waiting for its materials, say), and the play's code is back once they are paid.
TEST_F(ResponseWindowTest, AnAnswersDiscardIsAnOrdinaryDiscardUnderAnyPendingCode) {
    struct Case {
        const char* what;
        int kind;
        int answer;  // the face-up monster's code
    };
    const Case answers[] = {{"1033 against a Trap card", 3, 1033_fx},
                            {"1033 against a Magic card", 2, 1033_fx},
                            {"410 against a Magic card", 2, 410_fx}};
    const int first = Define(610, {.atk = 1000, .level = 4});
    const int second = Define(611, {.atk = 1000, .level = 4});
    ui.SetBoxPolicy([](const platform::MessageBoxRecord&) { return vbNo; });
    for (const Case& c : answers) {
        for (int pending : {5_fx, 29_fx, 1017_fx, 1277_fx, 1089_fx}) {
            SCOPED_TRACE(std::string(c.what) + " under " + std::to_string(pending));
            ClearBoard();
            PutMonster(kPlayer, 3, Define(602, {.effect = c.answer, .p1 = 1}));
            SetHand(kPlayer, {first, second});
            d.PendingEffect.ArmedCode = pending;
            game().effects.PickResult1 = 2;
            d.Summoning.SelectionRemaining = 8;
            ui.QueueAnswer(vbYes);
            ui.OnModal("DiscardForm", [this](platform::Form& f) {
                ui.Click(static_cast<DiscardForm&>(f).Command3D3);
            });
            CheckTrapResponse(kPlayer, c.kind, 0);
            ui.OnModal("DiscardForm", nullptr);
            EXPECT_EQ(Duel().EffectNegated, 1);
            EXPECT_EQ(Cards(CemeteryPile(kPlayer)), std::vector<int>{first});
            EXPECT_EQ(Cards(HandPile(kPlayer)), std::vector<int>{second});
            EXPECT_EQ(d.PendingEffect.ArmedCode, pending);
            EXPECT_EQ(d.Summoning.SelectionRemaining, 8);
            EXPECT_EQ(CountMonsters(kPlayer), 1);
        }
    }
    ui.SetBoxPolicy(nullptr);
}

// The player's play waits (its code armed, its picks noted) while the window answers a counter
// of the computer's: the follow-ups pick and summon with those cells and give them back.
TEST_F(ResponseWindowTest, TheFollowUpsLeaveTheWaitingPlaysCodeAndPicksAsTheyWere) {
    for (int follower : {1299_fx, 1297_fx}) {
        SCOPED_TRACE(follower);
        ClearBoard();
        PutMagicTrap(kPlayer, 1, Define(600, {.cls = kClassTrap, .effect = 138_fx}),
                     {.faceDown = 1});
        PutMonster(kPlayer, 2, Define(603, {.atk = 100}));
        if (follower == 1299_fx) {
            SetHand(kPlayer, {Define(604, {.effect = 1299_fx})});
        } else {
            PutMonster(kPlayer, 3, Define(605, {.effect = 1297_fx, .p1 = 1, .p2 = 7}));
            SetRemoved(kPlayer, {Define(606, {.subType = 7})});
        }
        d.PendingEffect.ArmedCode = 593_fx;
        game().effects.PickResult2 = 2;
        d.PickerSide = kOpponent;
        // The 138; the 1299, in attack position.
        for (int i = follower == 1299_fx ? 3 : 1; i > 0; --i) ui.QueueAnswer(vbYes);
        ui.OnModal("frmRemoved", [this](platform::Form& f) {
            ui.Click(static_cast<frmRemoved&>(f).CloseButton);
        });
        CheckTrapResponse(kPlayer, kRespondToTrap, 0);
        ui.OnModal("frmRemoved", nullptr);
        EXPECT_EQ(Duel().EffectNegated, 1);
        if (follower == 1299_fx) {
            EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 604);
        }
        EXPECT_EQ(d.PendingEffect.ArmedCode, 593_fx);
        EXPECT_EQ(game().effects.PickResult2, 2);
        EXPECT_EQ(d.PickerSide, kOpponent);
    }
}

// 301's own nested window: the computer's answer to the 301 is negated by the player's 138,
// and the player's 1299 clears the row, the chosen Sacrifice with it, and comes into its zone.
// The newcomer is another copy of the Sacrifice's card; it stays, and the summon is negated.
TEST_F(ResponseWindowTest, AMonsterThatCameIntoTheSacrificesZoneIsNotSacrificed) {
    PutMagicTrap(kPlayer, 1, Define(600, {.cls = kClassTrap, .effect = 301_fx}), {.faceDown = 1});
    const int taker = testing::RowTaker(*this, 604);
    PutMonster(kPlayer, 1, taker);
    SetHand(kPlayer, {taker});
    const int newcomer = HandPile(kPlayer).Id(1);
    testing::ComputerAnswerThePlayerNegates(*this, kRespondToTrap);
    // The 301; the Sacrifice; the 138; the 1299, in attack position.
    for (int i = 0; i < 5; ++i) ui.QueueAnswer(vbYes);
    Note();
    CheckTrapResponse(kPlayer, kRespondToMonster, 1);
    EXPECT_EQ(Duel().EffectNegated, 1);
    ASSERT_EQ(MonsterAt(kPlayer, 1).CardNumber, taker);
    EXPECT_EQ(MonsterAt(kPlayer, 1).Id, newcomer);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{1991, taker, 600}));
    ExpectNoCardLost();
}

TEST_F(ResponseWindowTest, TheWearingAnswerLosesAttackForGoodAndShowsZeroBelowIt) {
    const int wearing = Define(602, {.effect = 1474_fx, .atk = 2800, .def = 2000, .p2 = 500});
    PutMonster(kPlayer, 2, wearing);
    for (int i = 1; i <= 6; ++i) {
        ui.Boxes.clear();
        CheckTrapResponse(kPlayer, kRespondToMagic, 0);
        EXPECT_EQ(Duel().EffectNegated, 1);
        ASSERT_EQ(ui.Boxes.size(), 1u);
        EXPECT_EQ(ui.Boxes[0].Text, "Your card's effect is triggered!");
        EXPECT_EQ(ui.Boxes[0].Title, "Confirmation");
    }
    EXPECT_EQ(MonsterAt(kPlayer, 2).BaseAttack, -200);
    EXPECT_EQ(MonsterAt(kPlayer, 2).BaseDefense, -1000);
    EXPECT_EQ(MonsterAt(kPlayer, 2).CurrentAttack, 0);
    EXPECT_EQ(MonsterAt(kPlayer, 2).CurrentDefense, 0);
    // Against a monster effect it answers in the second pass only.
    CheckTrapResponse(kPlayer, kRespondToMonster, 1);
    EXPECT_EQ(Duel().EffectNegated, 0);
    CheckTrapResponse(kPlayer, kRespondToMonster, kNoSummon);
    EXPECT_EQ(Duel().EffectNegated, 1);
}

// The 1474 monster answers and then waits for the other side's window: when it leaves there and
// a copy comes into its zone, the copy answered nothing and keeps its ATK and DEF. The answer
// still negates, on either side.
TEST_F(ResponseWindowTest, AWearingCopyThatCameInTheOtherSidesWindowPaysNothing) {
    const int wearing = Define(602, {.effect = 1474_fx, .atk = 2800, .def = 2000, .p2 = 500});
    for (int side : {kPlayer, kOpponent}) {
        SCOPED_TRACE(side == kPlayer ? "the player's 1474" : "the computer's 1474");
        ClearBoard();
        PutMonster(side, 2, wearing);
        IdentifyCards();
        testing::CopyInWindows(*this, side, 2, 2);
        CheckTrapResponse(side, kRespondToMagic, 0);
        const testing::CopiesMade made = testing::StopCopying();
        EXPECT_EQ(Duel().EffectNegated, 1);
        ASSERT_NE(made.copyId, 0);
        EXPECT_EQ(MonsterAt(side, 2).Id, made.copyId);
        EXPECT_EQ(MonsterAt(side, 2).BaseAttack, 2800);
        EXPECT_EQ(MonsterAt(side, 2).BaseDefense, 2000);
        EXPECT_EQ(Cards(CemeteryPile(side)), std::vector<int>{wearing});
    }
}

// A 548 revival waits on its summon's window with its code armed, so that the monster comes back
// unable to attack. An answer there sends away a monster whose leaving resolves its own effect:
// the resolution disarms its own code, not the revival's. The computer's 548 answered by the
// player's 301 that sacrifices that monster (the summon negated), and either side's 548 whose
// window takes the answering side's monster while the summon stands.
TEST_F(ResponseWindowTest, AResolutionInASummonsWindowLeavesTheRevivalItsCode) {
    static constexpr int kSweeper = 612;
    struct Row {
        const char* name;
        int side;      // whose 548
        bool counter;  // the player's 301 answers; else the window's answer destroys the monster
    };
    const Row rows[] = {
        {"the computer's 548, the player's 301 sacrificing the monster", kOpponent, true},
        {"the computer's 548, the player's monster destroyed in its window", kOpponent, false},
        {"the player's 548, the computer's monster destroyed in its window", kPlayer, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ClearBoard();
        const int side = row.side, other = OtherSide(row.side);
        const int played = Define(610, {.cls = kClassMagic, .effect = 548_fx, .name = "Rising"});
        const int revived = Define(611, {.atk = 1200, .name = "Plain"});
        const int sweeper = Define(kSweeper, {.effect = 1492_fx, .atk = 900, .name = "Sweeper"});
        const int counter = Define(613, {.cls = kClassTrap, .effect = 301_fx});
        SetHand(side, {played});
        SetCemetery(side, {revived});
        PutMonster(other, 1, sweeper);
        d.Phase = d.OppPhase = Phase::Main1;
        d.TurnSide = side;
        d.CurrentIndex = 1;
        if (row.counter) {
            PutMagicTrap(kPlayer, 2, counter, {.faceDown = 1});
            Yes(2);  // the 301; its Sacrifice
        } else {
            SetResponseWindowListener([](int responder, int kind, int summonKind) {
                if (kind == kRespondToMonster && summonKind >= 0 &&
                    MonsterAt(responder, 1).CardNumber == kSweeper)
                    DestroyMonster(responder, 1);
            });
        }
        Note();
        ui.OnModal("ShowDiscardForm", [this](platform::Form& f) {
            ui.Click(static_cast<ShowDiscardForm&>(f).CloseButton);  // the first card
        });
        try {
            side == kOpponent ? oppMiscCards() : PlayCardClick();
        } catch (const std::logic_error& e) {
            ADD_FAILURE() << e.what();
        }
        ui.OnModal("ShowDiscardForm", nullptr);
        SetResponseWindowListener(nullptr);
        EXPECT_EQ(MonsterAt(other, 1).CardNumber, 0) << "the monster did not leave";
        if (row.counter) {
            EXPECT_EQ(MonsterAt(side, 1).CardNumber, 0) << "the negated summon stands";
            EXPECT_EQ(Cards(CemeteryPile(side)), (std::vector<int>{revived, played}));
            EXPECT_EQ(Cards(CemeteryPile(other)), (std::vector<int>{sweeper, counter}));
        } else {
            EXPECT_EQ(MonsterAt(side, 1).CardNumber, revived);
            EXPECT_EQ(MonsterAt(side, 1).CannotAttack, 1) << "the revival lost its code";
            EXPECT_EQ(Cards(CemeteryPile(side)), (std::vector<int>{played}));
        }
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0) << "the revival stays armed";
        ExpectNoCardLost();
    }
}

// A play under way (the monster given back at the turn's end under 93) opens a window, and an
// answer there runs a play of its own that ends inside it: the monster destroyed in the window
// searches the deck through its own window, or a road ends its play outright. Its end clears
// only what it armed: the interrupted play keeps its code and picks. The searcher destroyed
// outside any window still leaves the play its code.
TEST_F(ResponseWindowTest, AnAnswersPlayThatEndsInsideTheWindowLeavesTheInterruptedPlayItsCells) {
    static constexpr int kSearcher = 700;
    enum class How { SearchInWindow, EndInWindow, SearchOutside };
    struct Row {
        const char* name;
        How how;
    };
    const Row rows[] = {
        {"the searcher destroyed in the window", How::SearchInWindow},
        {"a play ended in the window", How::EndInWindow},
        {"the searcher destroyed outside a window", How::SearchOutside},
    };
    for (const Row& row : rows) {
        for (int armed : {0, 93_fx}) {
            SCOPED_TRACE(std::string(row.name) + ", armed " + std::to_string(armed));
            ClearBoard();
            const int searcher = Define(kSearcher, {.effect = 173_fx, .p1 = 0, .p2 = 1500});
            const int found = Define(780, {.atk = 3000, .def = 1500});
            PutMonster(kPlayer, 1, searcher);
            SetDeck(kPlayer, {found});
            d.PendingEffect.ArmedCode = armed;
            game().effects.PickResult2 = 4;
            const bool search = row.how != How::EndInWindow;
            const ResponseWindowListener destroySearcher = [](int responder, int kind, int) {
                if (responder == kPlayer && kind == kRespondToMonster &&
                    MonsterAt(kPlayer, 1).CardNumber == kSearcher)
                    DestroyMonster(kPlayer, 1);
            };
            const ResponseWindowListener endPlay = [](int responder, int, int) {
                if (responder == kPlayer) EndPlay();
            };
            SetResponseWindowListener(search ? destroySearcher : endPlay);
            ui.OnModal("ShowDeckForm", [this](platform::Form& f) {
                ui.Click(static_cast<ShowDeckForm&>(f).CloseButton);
            });
            try {
                if (row.how == How::SearchOutside)
                    DestroyMonster(kPlayer, 1);
                else
                    CheckTrapResponse(kPlayer, kRespondToMonster, 0);
            } catch (const std::logic_error& e) {
                ADD_FAILURE() << e.what();
            }
            ui.OnModal("ShowDeckForm", nullptr);
            SetResponseWindowListener(nullptr);
            if (search) {
                EXPECT_EQ(Cards(HandPile(kPlayer)), std::vector<int>{found});
            }
            EXPECT_EQ(d.PendingEffect.ArmedCode, armed);
            if (armed != 0 && row.how != How::SearchOutside) {
                EXPECT_EQ(game().effects.PickResult2, 4);
            }
        }
    }
}

}  // namespace
}  // namespace vantor
