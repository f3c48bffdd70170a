/*
 * Checks where a card lands when it leaves the field and what its leaving sets off. Each test
 * defines cards by effect code, puts them into zones, calls one send, return, remove or destroy
 * operation, and then reads the piles, the zone, the life points and the recorded message boxes.
 * Two sides matter throughout: the one whose zone the card stood in, and the one that owns it. The
 * player's choices are scripted through queued answers and window handlers, which must be in place
 * before the operation is called, because the operation asks its questions while it runs.
 */
#include "board/leave_field.h"

#include <gtest/gtest.h>

#include "board/predicates.h"
#include "cards/effect_codes.h"
#include "effects/play/pick_windows.h"
#include "support/board_fixture.h"
#include "support/duel_invariants.h"

namespace vantor::testing {
namespace {

using V = std::vector<int>;

// Supplies the cards that the landing tests share. They differ in class, sub kind and effect code,
// and those differences choose the landing: 120 has sub kind 2, 110 effect 42 and 131 effect 573.
class LeaveFieldTest : public BoardTest {
protected:
    void SetUp() override {
        Define(101, "Plain beast");
        Define(102, "Other beast");
        Define(110, "Token", kClassMonster, 0, 42_fx);
        Define(120, "Fusion beast", kClassMonster, 2);
        Define(130, "Sword", kClassMagic, 5);
        Define(131, "Fading sword", kClassMagic, 5, 573_fx);
    }
};

TEST_F(LeaveFieldTest, ATakenMonsterGoesToItsOwnersPileAndTheZoneIsClearedWhereItStood) {
    // owned = 0 marks a card that stands on this side but belongs to the other one. It lands in
    // the opponent's Cemetery, while the zone to clear is still the player's.
    PutMonster(kPlayer, 2, 101, {.owned = 0});
    PutMagicTrap(kPlayer, 1, 130, {.target = 2});
    SendMonsterToCemetery(kPlayer, 2);
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{101}));
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{130}));  // its equipment went with it
    EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);

    PutMonster(kOpponent, 3, 102, {.owned = 0});
    ReturnMonsterToDeck(kOpponent, 3, DeckEnd::Top);
    EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{102}));
    PutMonster(kOpponent, 3, 101, {.owned = 0});
    DestroyMonsterByEffect(kOpponent, 3, Cause::ByEffect);
    // Cemetery cards are added at the end, so the sword sent earlier stays in front of the monster
    // destroyed now.
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{130, 101}));
}

TEST_F(LeaveFieldTest, ADestroyedTokenLandsNowhereButItsEquipmentGoes) {
    PutMonster(kOpponent, 1, 110);
    // Target 7 on a card of the player points across the board to the opponent's monster zone 1,
    // whereas target 2 in the test above meant the player's own zone 2.
    PutMagicTrap(kPlayer, 5, 130, {.target = 7});
    DestroyMonsterByEffect(kOpponent, 1, Cause::ByEffect);
    EXPECT_EQ(d.OppCemeteryCount, 0);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{130}));
    EXPECT_EQ(MagicTrapAt(kPlayer, 5).CardNumber, 0);
}

// The cost is half the life points, and an exact half goes to the even neighbour: 3 gives 1.5 and
// costs 2, 5 gives 2.5 and costs 2, 7 gives 3.5 and costs 4. Rounding halves up would charge 3 for
// 5 life points and fail here.
TEST_F(LeaveFieldTest, HalvingLifePointsRoundsAnExactHalfToEven) {
    Define(140, "Half curse", kClassMonster, 1, 125_fx);
    for (auto [lp, cost] : std::vector<std::pair<int, int>>{{8000, 4000}, {3, 2}, {5, 2}, {7, 4}}) {
        // Put back to running in each pass, so the outcome of one case cannot influence the next.
        d.DuelResult = kDuelRunning;
        d.PlayerLP = lp;
        PutMonster(kPlayer, 1, 140);
        DestroyMonsterByEffect(kPlayer, 1, Cause::ByEffect);
        EXPECT_EQ(d.PlayerLP, lp - cost) << lp;
    }
    EXPECT_EQ(ui.Boxes.back().Text, "You lose half of your Life Points!");
    EXPECT_EQ(ui.Boxes.back().Title, "Ability Activation");
}

TEST_F(LeaveFieldTest, Effect304WritesLifePointsDirectlyWithinRange) {
    CardRecord& c = Define(141, "Bitter end", kClassMonster, 1, 304_fx);
    c.Param2 = 1000;
    d.OppLP = 500;
    PutMonster(kOpponent, 1, 141);
    DestroyMonsterByEffect(kOpponent, 1, Cause::ByEffect);
    // 500 less 1000 is stored as -500, without stopping at zero.
    EXPECT_EQ(d.OppLP, -500);
    EXPECT_EQ(d.DuelResult, 0);  // no duel-end test here
    EXPECT_EQ(ui.Boxes.back().Text, "Your opponent's Monster's effect is activated!");
    c.Param2 = 30000;
    d.OppLP = -20000;
    PutMonster(kOpponent, 1, 141);
    DestroyMonsterByEffect(kOpponent, 1, Cause::ByEffect);
    // -20000 less 30000 would be -50000; the write stops at the lower limit of -32000.
    EXPECT_EQ(d.OppLP, -32000);
}

// Param2 is the sub type asked for and Param3 the highest defense allowed. From the top, 101 has
// the wrong type and 150 exceeds 1000 with its 1500, so 151 is taken. The equally legal 152 below
// it stays in the deck.
TEST_F(LeaveFieldTest, TheOpponentsDeckSearchTakesTheLegalCardNearestTheTop) {
    CardRecord& c = Define(142, "Caller", kClassMonster, 1, 466_fx);
    c.Param2 = 4;
    c.Param3 = 1000;
    Define(150, "Warrior big").SubType = 4;
    g.cards[150].Defense = 1500;
    Define(151, "Warrior small").SubType = 4;
    Define(152, "Warrior small too").SubType = 4;
    SetPile(DeckPile(kOpponent), {101, 150, 151, 152});
    PutMonster(kOpponent, 1, 142);
    DestroyMonsterByEffect(kOpponent, 1, Cause::ByEffect);
    EXPECT_EQ(Cards(HandPile(kOpponent)), (V{151}));
    EXPECT_EQ(d.OppDeckCount, 3);
    // Looks at the listed cards as well as the stored count, which could agree with 3 while the
    // list itself was wrong.
    EXPECT_EQ(Cards(DeckPile(kOpponent)).size(), 3u);
    EXPECT_EQ(PileProblems(), "");
}

// The two legal cards are 151 and 152. The answers run No to 151, No to 152, No to 151 again and
// Yes to 152, which makes four questions after the opening message and five boxes in total.
// Refusing each card once does not end the search.
TEST_F(LeaveFieldTest, ThePlayersDeckSearchOffersAgainFromTheTopUntilACardIsChosen) {
    CardRecord& c = Define(142, "Caller", kClassMonster, 1, 466_fx);
    c.Param2 = 4;
    c.Param3 = 1000;
    Define(151, "Warrior small").SubType = 4;
    Define(152, "Warrior small too").SubType = 4;
    SetPile(DeckPile(kPlayer), {101, 151, 102, 152});
    PutMonster(kPlayer, 1, 142);
    // No to both legal cards, then the offers start again at the top: No, then Yes.
    for (int answer : {platform::vbNo, platform::vbNo, platform::vbNo, platform::vbYes})
        ui.QueueAnswer(answer);
    DestroyMonsterByEffect(kPlayer, 1, Cause::ByEffect);
    std::vector<std::string> texts = ui.BoxTexts();
    // Stops the test on a wrong count, since Boxes[4] is read further down.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "Your Monster's effect is activated!");
    for (size_t i = 1; i < texts.size(); ++i) EXPECT_EQ(texts[i], "Choose this card?");
    EXPECT_EQ(ui.Boxes[4].Title, "Confirmation");
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{152}));
    EXPECT_EQ(d.PlayerDeckCount, 3);
    EXPECT_EQ(PileProblems(), "");
}

TEST_F(LeaveFieldTest, ADeckSearchWithoutALegalCardSaysSoForEachSide) {
    CardRecord& c = Define(142, "Caller", kClassMonster, 1, 466_fx);
    c.Param2 = 4;
    c.Param3 = 1000;
    struct Case {
        int side;
        const char* text;
    };
    // Neither 101 nor 102 has the wanted type. The search must then leave deck and hand as they
    // were. The two texts are compared exactly, including their different spelling of "monsters".
    for (const Case& k : {Case{1, "There are no legal monsters left in your deck."},
                          Case{2, "There are no legal Monsters left in your opponent's deck."}}) {
        SetPile(DeckPile(k.side), {101, 102});
        SetPile(HandPile(k.side), {});
        PutMonster(k.side, 1, 142);
        DestroyMonsterByEffect(k.side, 1, Cause::ByEffect);
        EXPECT_EQ(ui.Boxes.back().Text, k.text) << k.side;
        EXPECT_EQ(ui.Boxes.back().Title, "Can't") << k.side;
        EXPECT_EQ(Cards(DeckPile(k.side)), (V{101, 102})) << k.side;
        EXPECT_EQ(HandPile(k.side).Count(), 0) << k.side;
    }
}

// This search prefers the opposite end to effect 466: of the pieces 8 at position 1 and 10 at
// position 3, it takes the deeper one. Cards 7 to 11 count as pieces.
TEST_F(LeaveFieldTest, TheOpponentsPieceSearchTakesTheDeepestPiece) {
    Define(143, "Seeker", kClassMonster, 1, 1024_fx);
    for (int n = 7; n <= 11; ++n) Define(n, "Piece");
    SetPile(DeckPile(kOpponent), {8, 101, 10, 102});
    PutMonster(kOpponent, 1, 143);
    DestroyMonsterByEffect(kOpponent, 1, Cause::ByEffect);
    EXPECT_EQ(Cards(HandPile(kOpponent)), (V{10}));
    EXPECT_EQ(d.OppDeckCount, 3);
    SetPile(DeckPile(kOpponent), {101});
    PutMonster(kOpponent, 1, 143);
    DestroyMonsterByEffect(kOpponent, 1, Cause::ByEffect);
    EXPECT_EQ(ui.Boxes.back().Text, "Your opponent has no legal cards in his or her deck.");
}

// For the player the choice is made in a window. The effect must be armed while that window is
// open and disarmed once it has closed, so the handler records the code from inside.
TEST_F(LeaveFieldTest, ThePlayersPieceSearchOpensTheDeckWindowWithTheEffectArmed) {
    Define(143, "Seeker", kClassMonster, 1, 1024_fx);
    Define(9, "Piece");
    SetPile(DeckPile(kPlayer), {101, 9});
    // Starts at a value no effect code check below accepts, so the test fails if the window never
    // opens.
    int armed = -1;
    ui.OnModal("ShowDeckForm", [&](platform::Form& f) {
        armed = d.PendingEffect.ArmedCode;
        f.Unload();
    });
    PutMonster(kPlayer, 1, 143);
    DestroyMonsterByEffect(kPlayer, 1, Cause::ByEffect);
    EXPECT_EQ(armed, 1024_fx);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

// The kind of card outranks the deck end asked for. A plain monster goes to the deck, one of sub
// kind 2 to the Fusion Deck, one with effect 551 to the Removed pile, and card 110 to no pile at
// all.
TEST_F(LeaveFieldTest, ReturnsToTheDeckByKind) {
    Define(144, "Exile", kClassMonster, 1, 551_fx);
    SetPile(DeckPile(kPlayer), {102});
    PutMonster(kPlayer, 1, 101);
    ReturnMonsterToDeck(kPlayer, 1, DeckEnd::Top);
    EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{101, 102}));
    PutMonster(kPlayer, 1, 120);
    ReturnMonsterToDeck(kPlayer, 1, DeckEnd::Top);
    EXPECT_EQ(Cards(FusionPile(kPlayer)), (V{120}));
    PutMonster(kPlayer, 1, 144);
    ReturnMonsterToDeck(kPlayer, 1, DeckEnd::Bottom);
    EXPECT_EQ(Cards(RemovedPile(kPlayer)), (V{144}));
    PutMonster(kPlayer, 1, 110);
    ReturnMonsterToDeck(kPlayer, 1, DeckEnd::Bottom);
    EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{101, 102}));
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
    PutMonster(kPlayer, 2, 120, {.owned = 0});
    // This function is told the receiving side. Here that side is also the owner, so the test does
    // not separate the two.
    ReturnMonsterToFusionDeck(kPlayer, 2, kOpponent);
    EXPECT_EQ(Cards(FusionPile(kOpponent)), (V{120}));
    EXPECT_EQ(PileProblems(), "");
}

// An empty zone holds card number 0. Moving it like a card would add a cell of 0 to a pile and
// raise its count.
TEST_F(LeaveFieldTest, ReturningFromAnEmptyZoneWritesNothingIntoAPile) {
    SetPile(DeckPile(kPlayer), {102});
    for (DeckEnd end : {DeckEnd::Bottom, DeckEnd::Top}) ReturnMonsterToDeck(kPlayer, 3, end);
    ReturnMonsterToFusionDeck(kPlayer, 3, kPlayer);
    EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{102}));
    EXPECT_EQ(d.PlayerFusionCount, 0);
    EXPECT_EQ(d.PlayerRemovedCount, 0);
    EXPECT_EQ(PileProblems(), "");
}

// Going back to a deck follows the owner, but removal from the game follows the zone: the same
// borrowed card 130 lands once in the opponent's deck and once in the player's Removed pile.
TEST_F(LeaveFieldTest, MagicTrapCardsGoToTheirOwnersDeckOrTheZonesRemovedPile) {
    SetPile(DeckPile(kOpponent), {101, 102, 120});
    PutMagicTrap(kPlayer, 1, 130, {.owned = 0});
    ReturnMagicTrapToDeckTop(kPlayer, 1);
    EXPECT_EQ(Cards(DeckPile(kOpponent)), (V{130, 101, 102, 120}));
    PutMagicTrap(kPlayer, 2, 130, {.owned = 0});
    // Read before the removal, because the zone no longer holds the card afterwards.
    const int removedId = MagicTrapAt(kPlayer, 2).Id;
    RemoveMagicTrapFromGame(kPlayer, 2);
    EXPECT_EQ(Cards(RemovedPile(kPlayer)), (V{130}));
    // It is the player's card from now on: taken back to a hand, it goes to the player's.
    EXPECT_EQ(RemovedPile(kPlayer).Id(1), LandedAs(removedId));
    EXPECT_EQ(CopyOwner(RemovedPile(kPlayer).Id(1)), kPlayer);
    PutMonster(kOpponent, 1, 101);
    PutMagicTrap(kOpponent, 3, 130, {.target = 1});  // equipped, so the upkeep keeps it
    d.FieldCard.CardNo = 131;
    d.FieldCard.Owner = 1;
    // Slot 7 is the field card, so the side passed does not decide the landing. Owner 1 sends it
    // to the player's deck although the call names the opponent.
    ReturnMagicTrapToDeckBottom(kOpponent, 7);
    EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{131}));
    EXPECT_EQ(d.FieldCard.CardNo, 0);
    EXPECT_EQ(MagicTrapAt(kOpponent, 3).CardNumber, 130);
}

// When a card with effect 573 leaves its zone, the monster it was attached to goes to the Removed
// pile and not to the Cemetery. With target zone 2 already empty, the second return moves the
// sword alone and shows no message, so the box count stays at 1.
TEST_F(LeaveFieldTest, AFadingSwordTakesItsMonsterOutOfTheGameAndIsNotCountedTwice) {
    PutMonster(kPlayer, 2, 101);
    PutMagicTrap(kPlayer, 1, 131, {.target = 2});
    ReturnMagicTrapToDeckBottom(kPlayer, 1);
    EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{131}));
    EXPECT_EQ(Cards(RemovedPile(kPlayer)), (V{101}));
    EXPECT_EQ(d.PlayerCemeteryCount, 0);
    EXPECT_EQ(ui.Boxes.back().Text, "Your Monster is removed from the game!");
    PutMagicTrap(kPlayer, 1, 131, {.target = 2});  // its monster is gone already
    ReturnMagicTrapToDeckBottom(kPlayer, 1);
    EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{131, 131}));
    EXPECT_EQ(ui.Boxes.size(), 1u);
}

TEST_F(LeaveFieldTest, SendMagicTrapToCemeteryRunsTheFetchOfEffect1184) {
    CardRecord& c = Define(132, "Recall", kClassMagic, 6, 1184_fx);
    // Param1 names the card to fetch. The zone is the player's but the card is the opponent's, so
    // the Cemetery, the wording of the messages and the hand that receives 102 all follow the
    // owner.
    c.Param1 = 102;
    SetPile(DeckPile(kOpponent), {101, 102});
    PutMagicTrap(kPlayer, 4, 132, {.owned = 0});
    SendMagicTrapToCemetery(kPlayer, 4);
    EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{132}));
    EXPECT_EQ(ui.BoxTexts(), (std::vector<std::string>{
                                 "Your opponent's card's effect is triggered!",
                                 "This card is put into your opponent's hand.",
                             }));
    EXPECT_EQ(Cards(HandPile(kOpponent)), (V{102}));
    EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 0);
    SendMagicTrapToCemetery(kPlayer, 4);  // an empty zone: nothing moves
    EXPECT_EQ(d.OppCemeteryCount, 1);
}

// Returning a monster whose name contains the keyword offers the face-down traps one after
// another. No goes to zone 2, whose trap stays, and Yes to zone 5, whose trap is used up. The
// monster must already be in the deck by then, because the trap takes it from there.
TEST_F(LeaveFieldTest, NameKeywordTrapsAreOfferedInZoneOrderAfterAReturn) {
    Define(160, std::string("Great ") + kNameKeyword1327 + " hound");
    Define(161, "Return trap", kClassTrap, 0, 1327_fx);
    PutMagicTrap(kPlayer, 2, 161, {.faceDown = 1});
    PutMagicTrap(kPlayer, 5, 161, {.faceDown = 1});
    PutMonster(kPlayer, 1, 160);
    ui.QueueAnswer(platform::vbNo);
    ui.QueueAnswer(platform::vbYes);
    // The trap fetches the returned hound from the deck again.
    ui.OnModal("ShowDeckForm",
               [](platform::Form& f) { static_cast<ShowDeckForm&>(f).CloseButton_Click(); });
    ReturnMonsterToDeck(kPlayer, 1, DeckEnd::Bottom);
    // Takes the handler away again, so that it does not act in the last part of the test, where no
    // window is expected.
    ui.OnModal("ShowDeckForm", nullptr);
    ASSERT_EQ(ui.Boxes.size(), 2u);
    EXPECT_EQ(ui.Boxes[0].Text, "Would you like to activate this card?");
    EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 161);
    EXPECT_EQ(MagicTrapAt(kPlayer, 5).CardNumber, 0);
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{160}));
    EXPECT_EQ(d.CurrentMTSlot, 0);  // the player's keyword effect forgets the zone
    PutMonster(kPlayer, 1, 101);    // a name without the keyword: no offer
    ReturnMonsterToDeck(kPlayer, 1, DeckEnd::Bottom);
    EXPECT_EQ(ui.Boxes.size(), 2u);
}

// The position is written in both calls; the second argument pair decides whether it also counts
// as the change for this turn. A forced change leaves the mark at 0, and AsTurnsChange sets it to
// 1.
TEST_F(LeaveFieldTest, SetMonsterPositionMarksTheChangeOnlyWhenAsked) {
    PutMonster(kOpponent, 3, 101).PositionChanged = 0;
    SetMonsterPosition(kOpponent, 3, kDefencePosition, Changed::Forced);
    EXPECT_EQ(MonsterAt(kOpponent, 3).Position, 1);
    EXPECT_EQ(MonsterAt(kOpponent, 3).PositionChanged, 0);
    SetMonsterPosition(kOpponent, 3, kAttackPosition, Changed::AsTurnsChange);
    EXPECT_EQ(MonsterAt(kOpponent, 3).Position, 0);
    EXPECT_EQ(MonsterAt(kOpponent, 3).PositionChanged, 1);
}

}  // namespace
}  // namespace vantor::testing
