// The answers of the other side to a summon act on the new monster itself, held from the start
// of the pass: when an earlier answer or the answer's own window took it away and another
// monster came into its zone, that one was never summoned. 366 does not destroy it, and 549's
// monster copies nothing of it.
#include <gtest/gtest.h>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/summoning/on_summon_fixture.h"
#include "duel/summoning/on_summon_opp_fixture.h"
#include "support/window_copy.h"

namespace vantor::testing {
namespace {

constexpr int kToken = 960;     // the 1155 monster's Token and 549's monster
constexpr int kNewcomer = 970;  // the monster an answer brings into the new monster's zone
const std::string kActivate = "Would you like to activate this card? | Confirmation";
const std::string kAttackMode =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
    "Confirmation";

// The new monster is a 1155 one, whose destruction leaves a Token in the zone it freed.
template <class T>
void New1155(T& t) {
    t.Summoned(1155_fx, {.p1 = 1, .p2 = kToken});
    t.Define(kToken, CardDef{.atk = 500, .def = 500, .name = "Token"});
}

// 549's monster and the monster the window brings into the new monster's zone, stronger than
// the new one: a copy of it would show its values.
template <class T>
void Arrange549(T& t) {
    t.Summoned(0);
    t.Define(kToken, CardDef{.atk = 0, .def = 0, .name = "Token"});
    t.Define(kNewcomer, CardDef{.atk = 1700, .def = 1200, .name = "Newcomer"});
}

void ExpectNothingCopied(Side side) {
    const MonsterSlot& token = MonsterAt(side, 1);
    EXPECT_EQ(token.CardNumber, kToken);
    EXPECT_EQ(token.BaseAttack, 0);
    EXPECT_EQ(token.BaseDefense, 0);
    EXPECT_EQ(token.Param1, 0);
    StopCopying();
}

// At the first window, the new monster in zone 1 of `side` gives way to a face-down newcomer in
// defence position.
struct FaceDownSwap {
    BoardTest* test = nullptr;
    int side = 0;
    int id = 0;
};
FaceDownSwap gFaceDownSwap;
void SwapInFaceDown(int, int, int) {
    FaceDownSwap& w = gFaceDownSwap;
    if (w.test == nullptr || w.id != 0) return;
    SendMonsterToCemetery(w.side, 1);
    w.id = w.test->PutMonster(w.side, 1, kNewcomer, {.position = 1, .faceDown = 1}).Id;
    IdentifyCards();
}

// The answering Set card in zone 1 gave way to a copy of itself in its own window: the copy
// stands as it came, Set.
void ExpectCopyStands(Side side, int card) {
    const CopiesMade made = StopCopying();
    ASSERT_NE(made.copyId, 0);
    EXPECT_EQ(MagicTrapAt(side, 1).CardNumber, card);
    EXPECT_EQ(MagicTrapAt(side, 1).Id, made.copyId);
    EXPECT_EQ(MagicTrapAt(side, 1).FaceDown, 1);
}

using Opp = OnSummonOppTest;
using Own = OnSummonTest;

TEST_F(OnSummonOppTest, ThePlayersAnswersActOnTheComputersNewMonsterOnly) {
    Run({
        {"549 whose window brought another monster into the new monster's zone",
         [](Opp& t) {
             Arrange549(t);
             t.SetTrap(1, 901, 549_fx, {.p1 = kToken});
             CopyInWindows(t, kOpponent, 1, 1, kNewcomer);
         },
         {kActivate},
         [](Opp&) { ExpectNothingCopied(kPlayer); },
         2,
         {Opp::kYes},
         {},
         {{kToken, 1}, {kNewcomer, 1}}},
        // The player's 254 destroys the new 1155 monster, whose Token takes its zone (254, still
        // in its zone, is offered again on the Token's arrival and declined): 366 is not offered
        // against the Token, which was never summoned.
        {"366 after 254 left a Token in the new monster's zone",
         [](Opp& t) {
             New1155(t);
             t.SetTrap(1, 901, 254_fx, {.p1 = 500});
             t.SetTrap(2, 902, 366_fx, {.p1 = 100});
         },
         {kActivate, "Your opponent's Monster's effect is activated! | Effect", kActivate},
         [](Opp& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, kToken);
             EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 902);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{Opp::kNew}));
         },
         2,
         {Opp::kYes, Opp::kNo},
         {},
         {{kToken, 1}}},
    });
}

// The answering card itself, and the new monster, held across the card's window.
TEST_F(OnSummonOppTest, ThePlayersSetCardsActOnThemselvesAndTheNewMonsterAfterTheirWindow) {
    Run({
        {"259 that gave way to a copy of itself becomes no monster",
         [](Opp& t) {
             t.Summoned(0);
             t.SetTrap(1, 901, 259_fx, {.p1 = 300});
             CopySetCardInWindows(t, kPlayer, 1, 1);
         },
         {kActivate},
         [](Opp& t) {
             ExpectCopyStands(kPlayer, 901);
             EXPECT_EQ(CountMonsters(kPlayer), 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{901}));
         },
         2,
         {Opp::kYes},
         {},
         {{901, 1}}},
        {"549 that gave way to a copy of itself places its monster and spares the copy",
         [](Opp& t) {
             Arrange549(t);
             t.SetTrap(1, 901, 549_fx, {.p1 = kToken});
             CopySetCardInWindows(t, kPlayer, 1, 1);
         },
         {kActivate},
         [](Opp& t) {
             ExpectCopyStands(kPlayer, 901);
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kToken);
             EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, 1000);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{901}));
         },
         2,
         {Opp::kYes},
         {},
         {{901, 1}, {kToken, 1}}},
        {"147 whose window brought a face-down monster into the new monster's zone",
         [](Opp& t) {
             t.Summoned(0, {}, kSummonSet).FaceDown = 1;
             MonsterAt(kOpponent, 1).Position = 1;
             t.Define(kNewcomer, CardDef{.atk = 1700, .def = 1200, .name = "Newcomer"});
             t.SetTrap(2, 902, 147_fx);
             gFaceDownSwap = {&t, kOpponent};
             SetResponseWindowListener(&SwapInFaceDown);
         },
         {kActivate},
         [](Opp&) {
             SetResponseWindowListener(nullptr);
             ASSERT_NE(gFaceDownSwap.id, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 1).Id, gFaceDownSwap.id);
             EXPECT_EQ(MonsterAt(kOpponent, 1).FaceDown, 1);
             EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 1);
             gFaceDownSwap = {};
         },
         2,
         {Opp::kYes},
         {},
         {{kNewcomer, 1}}},
        {"109 whose window brought another monster into the new monster's zone",
         [](Opp& t) {
             t.Summoned(0);
             t.Define(kNewcomer, CardDef{.atk = 1700, .def = 1200, .name = "Newcomer"});
             t.SetHand(kOpponent, {kNewcomer, 971});
             t.DefinePlain(971);
             t.SetDeck(kOpponent, {kNewcomer});
             t.SetTrap(1, 901, 109_fx, {.p1 = 5000});
             CopyInWindows(t, kOpponent, 1, 1, kNewcomer);
         },
         {kActivate},
         [](Opp& t) {
             StopCopying();
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{kNewcomer, 971}));
             EXPECT_EQ(t.Cards(DeckPile(kOpponent)), (std::vector<int>{kNewcomer}));
         },
         2,
         {Opp::kYes},
         {},
         {{kNewcomer, 1}}},
    });
}

TEST_F(OnSummonTest, TheComputersAnswersActOnTheNewMonsterAfterTheirWindow) {
    Run({
        {"60 whose window brought another monster into the new monster's zone",
         [](Own& t) {
             t.Summoned(0).CurrentDefense = 400;
             t.PutNewMonster(kOpponent, 2, 945, 60_fx, {.p1 = 500});
             t.Define(kNewcomer, CardDef{.atk = 1700, .def = 0, .name = "Newcomer"});
             CopyInWindows(t, kPlayer, 1, 1, kNewcomer);
         },
         {"Your opponent's Monster's effect is triggered! | Triggered Effect"},
         [](Own&) {
             const CopiesMade made = StopCopying();
             EXPECT_EQ(MonsterAt(kPlayer, 1).Id, made.copyId);
         },
         1,
         {},
         {},
         {{kNewcomer, 1}}},
        {"109 whose window brought another monster into the new monster's zone",
         [](Own& t) {
             t.Summoned(0);
             t.Define(kNewcomer, CardDef{.atk = 1700, .def = 1200, .name = "Newcomer"});
             t.SetHand(kPlayer, {kNewcomer});
             t.SetDeck(kPlayer, {kNewcomer});
             t.SetTrap(kOpponent, 1, 901, 109_fx, {.p1 = 5000});
             CopyInWindows(t, kPlayer, 1, 1, kNewcomer);
         },
         {"Your opponent activates a card! | Trap Activation"},
         [](Own& t) {
             StopCopying();
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{kNewcomer}));
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), (std::vector<int>{kNewcomer}));
         },
         1,
         {},
         {},
         {{kNewcomer, 1}}},
    });
}

TEST_F(OnSummonTest, TheComputersAnswersActOnThePlayersNewMonsterOnly) {
    Run({
        // The computer's 254 costs more than it has left once paid: it is not offered again
        // on the Token's arrival.
        {"366 after 254 left a Token in the new monster's zone",
         [](Own& t) {
             New1155(t);
             t.SetTrap(kOpponent, 1, 901, 254_fx, {.p1 = 5000});
             t.SetTrap(kOpponent, 2, 902, 366_fx, {.p1 = 100});
         },
         {"Your opponent activates this card! | Trap Activation",
          "Sacrifice this Monster? (Monster Slot 1) | Confirmation",
          "Your Monster's effect is activated! | Effect", kAttackMode},
         [](Own& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kToken);
             EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 902);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{Own::kNew}));
         },
         1,
         {Own::kYes, Own::kYes},
         {},
         {{kToken, 1}}},
        {"549 whose window brought another monster into the new monster's zone",
         [](Own& t) {
             Arrange549(t);
             t.SetTrap(kOpponent, 1, 901, 549_fx, {.p1 = kToken});
             CopyInWindows(t, kPlayer, 1, 1, kNewcomer);
         },
         {"Your opponent activates this card! | Trap Activation"},
         [](Own&) { ExpectNothingCopied(kOpponent); },
         1,
         {},
         {},
         {{kToken, 1}, {kNewcomer, 1}}},
    });
}

}  // namespace
}  // namespace vantor::testing
