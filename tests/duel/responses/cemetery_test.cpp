// The way onto a Cemetery: the Removed-pile diversion, Tokens, the Cemetery triggers, the cards
// that bind themselves to a monster instead, and milling.
#include <gtest/gtest.h>

#include "board/board_access.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

// The fixture adds nothing to BoardTest beyond a suite name. Loops and later steps inside a test
// share one board, so they must reset what they reuse.
class CemeteryTest : public testing::BoardTest {};

// One card that records its arrival and one Token are sent to the player's Cemetery under four
// removers. The outcome should follow the remover's facing, whether it is a Trap or a monster.
TEST_F(CemeteryTest, AFaceUpRemoverDivertsEveryCardWithoutTriggers) {
    // On reaching the Cemetery this card shows a box and leaves its own number and its .text1 in
    // the two text slots, so "900" and "knight" there prove that its trigger ran.
    const int recorder = Define(900, {.effect = 1272_fx, .text1 = "knight"});
    const int token = Define(901, {.effect = 42_fx});
    const struct {
        const char* what;
        testing::CardDef remover;
        bool monsterZone;
        int faceDown;
        bool diverts;
    } cases[] = {
        {"a face-up Trap with 179", {.cls = kClassTrap, .effect = 179_fx}, false, 0, true},
        {"a set Trap with 179", {.cls = kClassTrap, .effect = 179_fx}, false, 1, false},
        {"a face-up monster with 1336", {.effect = 1336_fx}, true, 0, true},
        {"a face-down monster with 1336", {.effect = 1336_fx}, true, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int remover = Define(902, c.remover);
        // A case fills one of these two slots, so both are emptied first; otherwise the remover of
        // an earlier case could stay on the field beside the new one.
        MonsterAt(kOpponent, 4) = MonsterSlot{};
        MagicTrapAt(kOpponent, 4) = MagicTrapSlot{};
        if (c.monsterZone) {
            PutMonster(kOpponent, 4, remover, {.faceDown = c.faceDown});
        } else {
            PutMagicTrap(kOpponent, 4, remover, {.faceDown = c.faceDown});
        }
        SetCemetery(kPlayer, {});
        SetRemoved(1, {});
        // The second case leaves "900" and "knight" behind and the third expects a blank text, so
        // the slots are wiped each round to show what this round wrote.
        Duel().PlayerCemeteryTexts[1] = Duel().PlayerCemeteryTexts[2] = "";
        ui.Boxes.clear();
        SendToCemetery(kPlayer, recorder);
        SendToCemetery(kPlayer, token);
        if (c.diverts) {
            // A Token goes nowhere, the Removed pile no more than the Cemetery.
            ASSERT_EQ(Duel().PlayerRemovedCount, 1);
            EXPECT_EQ(Duel().PlayerRemoved[1], recorder);
            EXPECT_EQ(Duel().PlayerCemeteryCount, 0);
            EXPECT_EQ(Duel().PlayerCemeteryTexts[1], "");
            EXPECT_TRUE(ui.Boxes.empty());
        } else {
            EXPECT_EQ(Duel().PlayerRemovedCount, 0);
            ASSERT_EQ(Duel().PlayerCemeteryCount, 1);  // the Token vanished
            EXPECT_EQ(Duel().PlayerCemeteryTexts[1], "900");
            EXPECT_EQ(Duel().PlayerCemeteryTexts[2], "knight");
            EXPECT_EQ(TakeBoxes(), std::vector<std::string>{
                                       "Your card's effect is triggered! | Triggered Effect"});
        }
    }
}

TEST_F(CemeteryTest, TriggersOfTheArrivingCard) {
    // 1272 of the computer.
    const int recorder = Define(900, {.effect = 1272_fx, .text1 = "knight"});
    SendToCemetery(kOpponent, recorder);
    EXPECT_EQ(Duel().OppCemeteryTexts[1], "900");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{
                               "Your opponent's card's effect is triggered! | Triggered Effect"});
    // 1206: Param1 monsters numbered Param2, in defence, only with room for all.
    const int filler = Define(903, {.atk = 100});
    const int spawn = Define(904, {.atk = 300, .def = 300});
    const int spawner = Define(905, {.effect = 1206_fx, .p1 = 2, .p2 = 904});
    // Four fillers leave one free zone for two spawned monsters, so nothing at all is summoned and
    // no box appears. Clearing zone 4 below makes room for both.
    for (int z = 1; z <= 4; ++z) PutMonster(kPlayer, z, filler);
    SendToCemetery(kPlayer, spawner);
    EXPECT_EQ(CountMonsters(kPlayer), 4);
    EXPECT_TRUE(TakeBoxes().empty());
    MonsterAt(kPlayer, 4) = MonsterSlot{};
    SendToCemetery(kPlayer, spawner);
    EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, spawn);
    EXPECT_EQ(MonsterAt(kPlayer, 5).CardNumber, spawn);
    EXPECT_EQ(MonsterAt(kPlayer, 5).Position, 1);
    EXPECT_EQ(TakeBoxes(),
              std::vector<std::string>{"Your card's effect is activated! | Triggered Effect"});
    // 1405: the player's face-up watcher counts arrivals of its Sub-Type (any side's card).
    const int watcher = Define(906, {.effect = 1405_fx, .p1 = 8, .p2 = 2});
    const int typed = Define(907, {.subType = 8});
    MonsterAt(kPlayer, 1) = MonsterSlot{};
    PutMonster(kPlayer, 1, watcher);
    SendToCemetery(kPlayer, typed);
    SendToCemetery(kPlayer, filler);
    SendToCemetery(kOpponent, typed);  // the computer's Cemetery: no counting
    // One of the three arrivals counts: the player's card of Sub-Type 8. The filler was not given
    // that Sub-Type, and the last card goes to the other Cemetery. The single arrival adds .p2 =
    // 2, which is why one box goes with a counter of 2.
    EXPECT_EQ(MonsterAt(kPlayer, 1).Counters, 2);
    EXPECT_EQ(TakeBoxes(),
              std::vector<std::string>{"You card's effect is triggered! | Triggered Effect"});
}

// The card that was sent does not come back itself. It goes on to the Removed pile, and a copy
// from the hand or, failing that, from the deck takes the field.
TEST_F(CemeteryTest, TheCopyCallingCardOffersHandThenDeck) {
    const int caller = Define(908, {.effect = 868_fx, .atk = 1000, .def = 1000});
    const int filler = Define(909, {});
    // A copy in hand (refused) and one in the deck (accepted).
    SetHand(kPlayer, {caller, filler});
    SetDeck(kPlayer, {filler, caller, filler});
    // The answers are used up in the order of the boxes below: activate, refuse the copy in hand,
    // accept the one in the deck, choose attack mode. Reordered prompts would give an answer to
    // the wrong question.
    for (int a : {vbYes, vbNo, vbYes, vbYes}) ui.QueueAnswer(a);
    SendToCemetery(kPlayer, caller);
    EXPECT_EQ(TakeBoxes(),
              (std::vector<std::string>{
                  "Would you like to activate this card's effect? | Confirmation",
                  "Would you like to Special Summon this card from your hand? | Confirmation",
                  "Would you like to Special Summon this card from your deck? | Confirmation",
                  "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
                  "Confirmation"}));
    EXPECT_EQ(Duel().PlayerCemeteryCount, 0);
    EXPECT_EQ(Duel().PlayerRemoved[Duel().PlayerRemovedCount], caller);
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, caller);
    // The refused copy stays, so the hand keeps both cards while the deck drops from 3 to 2.
    EXPECT_EQ(Duel().PlayerHandCount, 2);
    EXPECT_EQ(Duel().PlayerDeckCount, 2);
    // No copy left anywhere.
    MonsterAt(kPlayer, 1) = MonsterSlot{};
    SetHand(kPlayer, {});
    SetDeck(kPlayer, {filler});
    // One answer is enough, since with no copy to offer the card reports that and asks nothing
    // more.
    ui.QueueAnswer(vbYes);
    SendToCemetery(kPlayer, caller);
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{
                               "Would you like to activate this card's effect? | Confirmation",
                               "You have no legal cards in your hand or deck. | Can't"}));
    EXPECT_EQ(CountMonsters(kPlayer), 0);
}

TEST_F(CemeteryTest, TheBindingCardChoosesItsMonster) {
    const int binder = Define(910, {.cls = kClassTrap, .effect = 171_fx});
    const int a = Define(911, {.atk = 1800, .def = 1000});
    const int b = Define(912, {.atk = 1800, .def = 1500});
    // The computer picks the highest ATK, then DEF, then the lower zone.
    PutMonster(kPlayer, 2, a);
    PutMonster(kPlayer, 4, b, {.faceDown = 1});
    PutMonster(kPlayer, 5, b);
    RecalculateMonsterStats();
    PutMonster(kOpponent, 1, a);  // the player's side needs an opposing face-up monster
    // The face-up monsters tie at ATK 1800, so DEF decides: card 912 with 1500 beats card 911 with
    // 1000.
    SendToCemetery(kOpponent, binder);
    EXPECT_EQ(Duel().OppCemeteryCount, 0);
    EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, binder);
    EXPECT_EQ(MagicTrapAt(kOpponent, 1).Target, 10);
    EXPECT_EQ(TakeBoxes(),
              (std::vector<std::string>{"Your opponent activates this card! | Effect Activation",
                                        "Your Card 912 is chosen! | Effect"}));
    // The player's: only with an opposing face-up monster and a free zone.
    for (int z = 1; z <= 5; ++z) MonsterAt(kOpponent, z) = MonsterSlot{};
    // A lone face-down monster does not meet the condition, so the binder goes to the Cemetery
    // without a question.
    PutMonster(kOpponent, 3, a, {.faceDown = 1});
    SendToCemetery(kPlayer, binder);
    EXPECT_EQ(Top(CemeteryPile(kPlayer)), binder);
    EXPECT_TRUE(TakeBoxes().empty());
    PutMonster(kOpponent, 4, b);
    for (int a2 : {vbYes, vbNo, vbYes}) ui.QueueAnswer(a2);
    SendToCemetery(kPlayer, binder);  // the face-down one may be chosen too; the second is
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, binder);
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).Target, 10);
    // The 1 is the binder that found no face-up monster above; the one that bound itself was not
    // added.
    EXPECT_EQ(Duel().PlayerCemeteryCount, 1);
    // Zone 1 already holds the bound card and these four fill the rest; Set cards occupy their
    // zones like any others.
    for (int z = 2; z <= 5; ++z) PutMagicTrap(kPlayer, z, binder, {.faceDown = 1});
    ui.Boxes.clear();
    SendToCemetery(kPlayer, binder);  // all five zones in use
    EXPECT_EQ(Duel().PlayerCemeteryCount, 2);
    EXPECT_TRUE(ui.Boxes.empty());
}

TEST_F(CemeteryTest, AnInstantWinPieceCallsItsGuardian) {
    // The piece is defined with no effect, so its number, 7, is what the guardians answer to.
    const int piece = Define(7, {});
    const int guardA = Define(913, {.effect = 1028_fx, .atk = 1000, .def = 1000});
    const int guardB = Define(914, {.effect = 1028_fx, .atk = 1200, .def = 1000});
    SetHand(kPlayer, {guardA, guardB});
    SetDeck(kPlayer, {guardB});
    // Two guardians are in hand, yet one refusal ends the offers from there and the next question
    // is about the deck. The guardian from the deck is then summoned, leaving the hand at 2 and
    // the deck empty.
    for (int a : {vbNo, vbYes, vbYes}) ui.QueueAnswer(a);
    SendToCemetery(kPlayer, piece);
    EXPECT_EQ(TakeBoxes(),
              (std::vector<std::string>{
                  "Special Summon this card from your hand? | Confirmation",
                  "Special Summon this card from your deck? | Confirmation",
                  "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
                  "Confirmation"}));
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, guardB);
    EXPECT_EQ(Duel().PlayerHandCount, 2);
    EXPECT_EQ(Duel().PlayerDeckCount, 0);
    EXPECT_EQ(Top(CemeteryPile(kPlayer)), piece);
}

TEST_F(CemeteryTest, MillingStopsSilentlyAtTheBottomOfTheDeck) {
    const int a = Define(915, {.name = "Lamp"});
    const int b = Define(916, {.name = "Stone"});
    SetDeck(kOpponent, {a, b});
    // Three cards are asked of a deck of two. Card 915 goes first, from the front of the list, and
    // the missing third shows no box and does not end the duel.
    DiscardFromDeck(kOpponent, 3);
    EXPECT_EQ(Duel().OppDeckCount, 0);
    EXPECT_EQ(Duel().OppCemeteryCount, 2);
    EXPECT_EQ(Duel().OppCemetery[1], a);
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{
                               "A Lamp is discarded from your opponent's deck! | Discard",
                               "A Stone is discarded from your opponent's deck! | Discard"}));
    EXPECT_EQ(Duel().DuelOver, 0);
}

}  // namespace
}  // namespace vantor
