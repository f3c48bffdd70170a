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
    PutMonster(1, 2, 101, {.owned = 0});
    PutMagicTrap(1, 1, 130, {.target = 2});
    SendMonsterToCemetery(1, 2);
    EXPECT_EQ(Cards(CemeteryPile(2)), (V{101}));
    EXPECT_EQ(Cards(CemeteryPile(1)), (V{130}));  // its equipment went with it
    EXPECT_EQ(MonsterAt(1, 2).CardNumber, 0);

    PutMonster(2, 3, 102, {.owned = 0});
    ReturnMonsterToDeck(2, 3, 1);
    EXPECT_EQ(Cards(DeckPile(1)), (V{102}));
    PutMonster(2, 3, 101, {.owned = 0});
    DestroyMonsterByEffect(2, 3, 2);
    EXPECT_EQ(Cards(CemeteryPile(1)), (V{130, 101}));
}

TEST_F(LeaveFieldTest, ADestroyedTokenLandsNowhereButItsEquipmentGoes) {
    PutMonster(2, 1, 110);
    PutMagicTrap(1, 5, 130, {.target = 7});
    DestroyMonsterByEffect(2, 1, 2);
    EXPECT_EQ(d.OppCemeteryCount, 0);
    EXPECT_EQ(Cards(CemeteryPile(1)), (V{130}));
    EXPECT_EQ(MagicTrapAt(1, 5).CardNumber, 0);
}

TEST_F(LeaveFieldTest, HalvingLifePointsRoundsAnExactHalfToEven) {
    Define(140, "Half curse", kClassMonster, 1, 125_fx);
    for (auto [lp, cost] : std::vector<std::pair<int, int>>{{8000, 4000}, {3, 2}, {5, 2}, {7, 4}}) {
        d.DuelResult = 0;
        d.PlayerLP = lp;
        PutMonster(1, 1, 140);
        DestroyMonsterByEffect(1, 1, 2);
        EXPECT_EQ(d.PlayerLP, lp - cost) << lp;
    }
    EXPECT_EQ(ui.Boxes.back().Text, "You lose half of your Life Points!");
    EXPECT_EQ(ui.Boxes.back().Title, "Ability Activation");
}

TEST_F(LeaveFieldTest, Effect304WritesLifePointsDirectlyWithinRange) {
    CardRecord& c = Define(141, "Bitter end", kClassMonster, 1, 304_fx);
    c.Param2 = 1000;
    d.OppLP = 500;
    PutMonster(2, 1, 141);
    DestroyMonsterByEffect(2, 1, 2);
    EXPECT_EQ(d.OppLP, -500);
    EXPECT_EQ(d.DuelResult, 0);  // no duel-end test here
    EXPECT_EQ(ui.Boxes.back().Text, "Your opponent's Monster's effect is activated!");
    c.Param2 = 30000;
    d.OppLP = -20000;
    PutMonster(2, 1, 141);
    DestroyMonsterByEffect(2, 1, 2);
    EXPECT_EQ(d.OppLP, -32000);
}

TEST_F(LeaveFieldTest, TheOpponentsDeckSearchTakesTheLegalCardNearestTheTop) {
    CardRecord& c = Define(142, "Caller", kClassMonster, 1, 466_fx);
    c.Param2 = 4;
    c.Param3 = 1000;
    Define(150, "Warrior big").SubType = 4;
    g.cards[150].Defense = 1500;
    Define(151, "Warrior small").SubType = 4;
    Define(152, "Warrior small too").SubType = 4;
    SetPile(DeckPile(2), {101, 150, 151, 152});
    PutMonster(2, 1, 142);
    DestroyMonsterByEffect(2, 1, 2);
    EXPECT_EQ(Cards(HandPile(2)), (V{151}));
    EXPECT_EQ(d.OppDeckCount, 3);
    EXPECT_EQ(Cards(DeckPile(2)).size(), 3u);
    EXPECT_EQ(PileProblems(), "");
}

TEST_F(LeaveFieldTest, ThePlayersDeckSearchOffersAgainFromTheTopUntilACardIsChosen) {
    CardRecord& c = Define(142, "Caller", kClassMonster, 1, 466_fx);
    c.Param2 = 4;
    c.Param3 = 1000;
    Define(151, "Warrior small").SubType = 4;
    Define(152, "Warrior small too").SubType = 4;
    SetPile(DeckPile(1), {101, 151, 102, 152});
    PutMonster(1, 1, 142);
    // No to both legal cards, then the offers start again at the top: No, then Yes.
    for (int answer : {platform::vbNo, platform::vbNo, platform::vbNo, platform::vbYes})
        ui.QueueAnswer(answer);
    DestroyMonsterByEffect(1, 1, 2);
    std::vector<std::string> texts = ui.BoxTexts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "Your Monster's effect is activated!");
    for (size_t i = 1; i < texts.size(); ++i) EXPECT_EQ(texts[i], "Choose this card?");
    EXPECT_EQ(ui.Boxes[4].Title, "Confirmation");
    EXPECT_EQ(Cards(HandPile(1)), (V{152}));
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
    for (const Case& k : {Case{1, "There are no legal monsters left in your deck."},
                          Case{2, "There are no legal Monsters left in your opponent's deck."}}) {
        SetPile(DeckPile(k.side), {101, 102});
        SetPile(HandPile(k.side), {});
        PutMonster(k.side, 1, 142);
        DestroyMonsterByEffect(k.side, 1, 2);
        EXPECT_EQ(ui.Boxes.back().Text, k.text) << k.side;
        EXPECT_EQ(ui.Boxes.back().Title, "Can't") << k.side;
        EXPECT_EQ(Cards(DeckPile(k.side)), (V{101, 102})) << k.side;
        EXPECT_EQ(HandPile(k.side).Count(), 0) << k.side;
    }
}

TEST_F(LeaveFieldTest, TheOpponentsPieceSearchTakesTheDeepestPiece) {
    Define(143, "Seeker", kClassMonster, 1, 1024_fx);
    for (int n = 7; n <= 11; ++n) Define(n, "Piece");
    SetPile(DeckPile(2), {8, 101, 10, 102});
    PutMonster(2, 1, 143);
    DestroyMonsterByEffect(2, 1, 2);
    EXPECT_EQ(Cards(HandPile(2)), (V{10}));
    EXPECT_EQ(d.OppDeckCount, 3);
    SetPile(DeckPile(2), {101});
    PutMonster(2, 1, 143);
    DestroyMonsterByEffect(2, 1, 2);
    EXPECT_EQ(ui.Boxes.back().Text, "Your opponent has no legal cards in his or her deck.");
}

TEST_F(LeaveFieldTest, ThePlayersPieceSearchOpensTheDeckWindowWithTheEffectArmed) {
    Define(143, "Seeker", kClassMonster, 1, 1024_fx);
    Define(9, "Piece");
    SetPile(DeckPile(1), {101, 9});
    int armed = -1;
    ui.OnModal("ShowDeckForm", [&](platform::Form& f) {
        armed = d.PendingEffect.ArmedCode;
        f.Unload();
    });
    PutMonster(1, 1, 143);
    DestroyMonsterByEffect(1, 1, 2);
    EXPECT_EQ(armed, 1024_fx);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

TEST_F(LeaveFieldTest, ReturnsToTheDeckByKind) {
    Define(144, "Exile", kClassMonster, 1, 551_fx);
    SetPile(DeckPile(1), {102});
    PutMonster(1, 1, 101);
    ReturnMonsterToDeck(1, 1, 1);
    EXPECT_EQ(Cards(DeckPile(1)), (V{101, 102}));
    PutMonster(1, 1, 120);
    ReturnMonsterToDeck(1, 1, 1);
    EXPECT_EQ(Cards(FusionPile(1)), (V{120}));
    PutMonster(1, 1, 144);
    ReturnMonsterToDeck(1, 1, 0);
    EXPECT_EQ(Cards(RemovedPile(1)), (V{144}));
    PutMonster(1, 1, 110);
    ReturnMonsterToDeck(1, 1, 0);
    EXPECT_EQ(Cards(DeckPile(1)), (V{101, 102}));
    EXPECT_EQ(MonsterAt(1, 1).CardNumber, 0);
    PutMonster(1, 2, 120);
    ReturnMonsterToFusionDeck(1, 2, 2);
    EXPECT_EQ(Cards(FusionPile(2)), (V{120}));
    EXPECT_EQ(PileProblems(), "");
}

TEST_F(LeaveFieldTest, ReturningFromAnEmptyZoneWritesNothingIntoAPile) {
    SetPile(DeckPile(1), {102});
    for (int toTop : {0, 1}) ReturnMonsterToDeck(1, 3, toTop);
    ReturnMonsterToFusionDeck(1, 3, 1);
    EXPECT_EQ(Cards(DeckPile(1)), (V{102}));
    EXPECT_EQ(d.PlayerFusionCount, 0);
    EXPECT_EQ(d.PlayerRemovedCount, 0);
    EXPECT_EQ(PileProblems(), "");
}

TEST_F(LeaveFieldTest, MagicTrapCardsGoToTheirOwnersDeckOrTheZonesRemovedPile) {
    SetPile(DeckPile(2), {101, 102, 120});
    PutMagicTrap(1, 1, 130, {.owned = 0});
    ReturnMagicTrapToDeckTop(1, 1);
    EXPECT_EQ(Cards(DeckPile(2)), (V{130, 101, 102, 120}));
    PutMagicTrap(1, 2, 130, {.owned = 0});
    RemoveMagicTrapFromGame(1, 2);
    EXPECT_EQ(Cards(RemovedPile(1)), (V{130}));
    PutMonster(2, 1, 101);
    PutMagicTrap(2, 3, 130, {.target = 1});  // equipped, so the upkeep keeps it
    d.FieldCard.CardNo = 131;
    d.FieldCard.Owner = 1;
    ReturnMagicTrapToDeckBottom(2, 7);
    EXPECT_EQ(Cards(DeckPile(1)), (V{131}));
    EXPECT_EQ(d.FieldCard.CardNo, 0);
    EXPECT_EQ(MagicTrapAt(2, 3).CardNumber, 130);
}

TEST_F(LeaveFieldTest, AFadingSwordTakesItsMonsterOutOfTheGameAndIsNotCountedTwice) {
    PutMonster(1, 2, 101);
    PutMagicTrap(1, 1, 131, {.target = 2});
    ReturnMagicTrapToDeckBottom(1, 1);
    EXPECT_EQ(Cards(DeckPile(1)), (V{131}));
    EXPECT_EQ(Cards(RemovedPile(1)), (V{101}));
    EXPECT_EQ(d.PlayerCemeteryCount, 0);
    EXPECT_EQ(ui.Boxes.back().Text, "Your Monster is removed from the game!");
    PutMagicTrap(1, 1, 131, {.target = 2});  // its monster is gone already
    ReturnMagicTrapToDeckBottom(1, 1);
    EXPECT_EQ(Cards(DeckPile(1)), (V{131, 131}));
    EXPECT_EQ(ui.Boxes.size(), 1u);
}

TEST_F(LeaveFieldTest, SendMagicTrapToCemeteryRunsTheFetchOfEffect1184) {
    CardRecord& c = Define(132, "Recall", kClassMagic, 6, 1184_fx);
    c.Param1 = 102;
    SetPile(DeckPile(2), {101, 102});
    PutMagicTrap(1, 4, 132, {.owned = 0});
    SendMagicTrapToCemetery(1, 4);
    EXPECT_EQ(Cards(CemeteryPile(2)), (V{132}));
    EXPECT_EQ(ui.BoxTexts(), (std::vector<std::string>{
                                 "Your opponent's card's effect is triggered!",
                                 "This card is put into your opponent's hand.",
                             }));
    EXPECT_EQ(Cards(HandPile(2)), (V{102}));
    EXPECT_EQ(MagicTrapAt(1, 4).CardNumber, 0);
    SendMagicTrapToCemetery(1, 4);  // an empty zone: nothing moves
    EXPECT_EQ(d.OppCemeteryCount, 1);
}

TEST_F(LeaveFieldTest, NameKeywordTrapsAreOfferedInZoneOrderAfterAReturn) {
    Define(160, std::string("Great ") + kNameKeyword1327 + " hound");
    Define(161, "Return trap", kClassTrap, 0, 1327_fx);
    PutMagicTrap(1, 2, 161, {.faceDown = 1});
    PutMagicTrap(1, 5, 161, {.faceDown = 1});
    PutMonster(1, 1, 160);
    ui.QueueAnswer(platform::vbNo);
    ui.QueueAnswer(platform::vbYes);
    // The trap fetches the returned hound from the deck again.
    ui.OnModal("ShowDeckForm",
               [](platform::Form& f) { static_cast<ShowDeckForm&>(f).CloseButton_Click(); });
    ReturnMonsterToDeck(1, 1, 0);
    ui.OnModal("ShowDeckForm", nullptr);
    ASSERT_EQ(ui.Boxes.size(), 2u);
    EXPECT_EQ(ui.Boxes[0].Text, "Would you like to activate this card?");
    EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 161);
    EXPECT_EQ(MagicTrapAt(1, 5).CardNumber, 0);
    EXPECT_EQ(Cards(HandPile(1)), (V{160}));
    EXPECT_EQ(d.CurrentMTSlot, 0);  // the player's keyword effect forgets the zone
    PutMonster(1, 1, 101);          // a name without the keyword: no offer
    ReturnMonsterToDeck(1, 1, 0);
    EXPECT_EQ(ui.Boxes.size(), 2u);
}

TEST_F(LeaveFieldTest, SetMonsterPositionMarksTheChangeOnlyWhenAsked) {
    PutMonster(2, 3, 101).PositionChanged = 0;
    SetMonsterPosition(2, 3, 1, 0);
    EXPECT_EQ(MonsterAt(2, 3).Position, 1);
    EXPECT_EQ(MonsterAt(2, 3).PositionChanged, 0);
    SetMonsterPosition(2, 3, 0, -1);
    EXPECT_EQ(MonsterAt(2, 3).Position, 0);
    EXPECT_EQ(MonsterAt(2, 3).PositionChanged, 1);
}

}  // namespace
}  // namespace vantor::testing
