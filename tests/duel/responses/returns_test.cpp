// Monsters and Magic/Trap cards taken back to the hand or out of play: where each card ends,
// what comes with it, and the boxes the reactions show.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/piles.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

// The fixture adds nothing to BoardTest; the table's arrange functions take it by reference to
// reach its Put and Define helpers.
class ReturnsTest : public testing::BoardTest {};

struct PileCase {
    const char* name;
    std::function<void(ReturnsTest&)> arrange;
    std::function<void()> act;
    // The rows fill these five lists by position and all have one type, so swapping two of them
    // still compiles and silently moves what a row expects to another pile.
    std::vector<int> playerHand, oppHand, playerCemetery, playerRemoved, oppRemoved;
};

TEST_F(ReturnsTest, CardsEndInTheirOwnersPiles) {
    const std::vector<PileCase> cases = {
        {"a returned monster takes its Equipment with it",
         [](ReturnsTest& t) {
             // The Equipment stands in zone 1 and its last argument, 2, is the zone of the monster
             // it equips. The numbers differ, so a search by the monster's own zone number would
             // miss 700 and leave it out of the Cemetery.
             t.PutNewMonster(kPlayer, 2, 600, 0);
             t.PutNewMagicTrap(kPlayer, 1, 700, 0, {}, kClassMagic, 3, 0, 2);
         },
         [] { ReturnMonsterToHand(kPlayer, 2); },
         {600},
         {},
         {700},
         {},
         {}},
        {"a Token returned vanishes",
         [](ReturnsTest& t) { t.PutNewMonster(kPlayer, 1, 600, 42_fx); },
         [] { ReturnMonsterToHand(kPlayer, 1); },
         {},
         {},
         {},
         {},
         {}},
        {"a Token removed vanishes",
         [](ReturnsTest& t) { t.PutNewMonster(kOpponent, 1, 600, 42_fx); },
         [] { RemoveMonsterFromGame(kOpponent, 1); },
         {},
         {},
         {},
         {},
         {}},
        {"a taken-over monster returns to the other side's hand",
         [](ReturnsTest& t) {
             // With owned = 0 the monster stands on the player's side without being the player's
             // card, so the return has to go by owner and not by the side passed in.
             t.DefinePlain(600);
             t.PutMonster(kPlayer, 1, 600, {.owned = 0});
         },
         [] { ReturnMonsterToHand(kPlayer, 1); },
         {},
         {600},
         {},
         {},
         {}},
        {"551 returned goes to the Removed pile instead",
         [](ReturnsTest& t) { t.PutNewMonster(kOpponent, 3, 600, 551_fx); },
         [] { ReturnMonsterToHand(kOpponent, 3); },
         {},
         {},
         {},
         {},
         {600}},
        {"a removed monster goes to its owner's Removed pile with its Equipment destroyed",
         [](ReturnsTest& t) {
             t.PutNewMonster(kPlayer, 1, 600, 0);
             t.PutNewMagicTrap(kPlayer, 4, 700, 0, {}, kClassMagic, 3, 0, 1);
         },
         [] { RemoveMonsterFromGame(kPlayer, 1); },
         {},
         {},
         {700},
         {600},
         {}},
        {"a returned 573 removes the monster it equipped, not the one of its own zone number",
         [](ReturnsTest& t) {
             // 600 is the decoy: it shares zone number 1 with the Equipment, whose link points to
             // zone 3. Removing by the Equipment's own zone would put 600 where the row expects
             // 601.
             t.PutNewMonster(kPlayer, 1, 600, 0);
             t.PutNewMonster(kPlayer, 3, 601, 0);
             t.PutNewMagicTrap(kPlayer, 1, 700, 573_fx, {}, kClassMagic, 3, 0, 3);
         },
         [] { ReturnMagicTrapToHand(kPlayer, 1); },
         {700},
         {},
         {},
         {601},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        c.arrange(*this);
        c.act();
        // Whole lists are compared, so a card that lands in a second one of these piles, or a
        // Token that lands in one, fails the row just as a missing card does.
        EXPECT_EQ(Cards(HandPile(kPlayer)), c.playerHand);
        EXPECT_EQ(Cards(HandPile(kOpponent)), c.oppHand);
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), c.playerCemetery);
        EXPECT_EQ(Cards(RemovedPile(kPlayer)), c.playerRemoved);
        EXPECT_EQ(Cards(RemovedPile(kOpponent)), c.oppRemoved);
    }
}

// Returning one monster of the opponent sets off the 494 of both sides. The amounts differ, 300
// and 500, so a side paid from the other's card is noticed.
TEST_F(ReturnsTest, BothSides494GainLifeThePlayerFirst) {
    PutNewMonster(kOpponent, 1, 600, 0);
    PutNewMagicTrap(kPlayer, 1, 700, 494_fx, {.p1 = 300}, kClassTrap);
    PutNewMagicTrap(kOpponent, 1, 701, 494_fx, {.p1 = 500}, kClassTrap);
    const int lp1 = LifePoints(kPlayer), lp2 = LifePoints(kOpponent);
    ReturnMonsterToHand(kOpponent, 1);
    EXPECT_EQ(LifePoints(kPlayer), lp1 + 300);
    EXPECT_EQ(LifePoints(kOpponent), lp2 + 500);
    const auto boxes = TakeBoxes();
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Your card's effect is activated! | Effect");
    EXPECT_EQ(boxes[1], "Your opponent's card's effect is activated! | Effect");
}

TEST_F(ReturnsTest, FieldCardReturnLeavesTheZonesAlone) {
    PutNewMagicTrap(kPlayer, 1, 700, 0, {}, kClassMagic);
    PutNewMagicTrap(kOpponent, 1, 701, 0, {}, kClassMagic);
    Define(702, {.cls = kClassMagic});
    Duel().FieldCard.CardNo = 702;
    // Owner 0 makes the opponent the owner, so 702 ends in the opponent's hand although the return
    // is called for the player.
    Duel().FieldCard.Owner = 0;
    ReturnMagicTrapToHand(kPlayer, kFieldCardSlot);
    EXPECT_EQ(Duel().FieldCard.CardNo, 0);
    EXPECT_EQ(Cards(HandPile(kOpponent)), std::vector<int>{702});
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 700);
    EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 701);
}

TEST_F(ReturnsTest, SearchDeckForKindOffersTheClassFromTheTop) {
    Define(700, {.cls = kClassMagic});
    Define(701, {.cls = kClassMagic});
    DefinePlain(600);
    SetDeck(kPlayer, {700, 600, 701});
    // The answers are used in the order the boxes come: Yes to searching at all, No to 700, Yes to
    // 701. The monster 600 between them gets no box; if it did, it would take the last Yes.
    Yes();
    No();
    Yes();
    SearchDeckForKind(kPlayer, 2);
    EXPECT_EQ(TakeBoxes(),
              (std::vector<std::string>{
                  "Would you like to put a Magic from your deck into your hand? | Confirmation",
                  "Would you like to put this card into your hand? | Confirmation",
                  "Would you like to put this card into your hand? | Confirmation"}));
    // Position 1 is the top: 700 is offered first and declined, 701 taken.
    EXPECT_EQ(Cards(HandPile(kPlayer)), std::vector<int>{701});
    EXPECT_EQ(DeckPile(kPlayer).Count(), 2);
}

TEST_F(ReturnsTest, SearchDeckForKindWithNoCardOfTheClassLeavesTheDeck) {
    DefinePlain(600);
    DefinePlain(601);
    SetDeck(kPlayer, {600, 601});
    Yes();
    SearchDeckForKind(kPlayer, 3);
    // The test above saw 3 boxes, one opening question and one for each of two Magic cards; with
    // no card of the class the count stays at 1.
    EXPECT_EQ(TakeBoxes().size(), 1u);
    EXPECT_EQ(Cards(DeckPile(kPlayer)), (std::vector<int>{600, 601}));
    EXPECT_TRUE(Cards(HandPile(kPlayer)).empty());
}

}  // namespace
}  // namespace vantor
