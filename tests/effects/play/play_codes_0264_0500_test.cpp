// Pins the player's arms of play_codes_0264_0500.cpp: an arm added there adds its code here,
// one per line, so a row lost or filed in another range shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/queries.h"
#include "cards/effect_codes.h"
#include "effects/play/play_arm_fixture.h"
#include "effects/play/play_tables.h"
#include "support/fx_pins.h"

namespace vantor::play_effects {
namespace {

TEST(PlayCodes0264To0500Test, HoldsItsPinnedArms) {
    testing::ExpectPinnedCodes({
        {"play effects 264-500",
         [] { return testing::HandledInRange(PlayTable(), 1, 264_fx); },
         {
             265_fx, 266_fx, 267_fx, 269_fx, 274_fx, 276_fx, 288_fx, 299_fx, 300_fx, 306_fx, 315_fx,
             317_fx, 323_fx, 325_fx, 359_fx, 362_fx, 368_fx, 393_fx, 422_fx, 429_fx, 433_fx, 475_fx,
         }},
    });
}

using testing::PlayArmTest;
using testing::PlayCase;
using V = std::vector<int>;
constexpr int kYes = platform::vbYes, kNo = platform::vbNo;

class PlayArms264To500 : public PlayArmTest {};

// A deck of ten cards, 401-410, the 40x of `subTypeCards` of Sub-Type 7 and Level 3.
V TenCardDeck(PlayArmTest& t, const V& subTypeCards = {}) {
    V deck;
    for (int n = 401; n <= 410; ++n) {
        const bool typed =
            std::find(subTypeCards.begin(), subTypeCards.end(), n) != subTypeCards.end();
        deck.push_back(t.Monster(n, "Deck " + std::to_string(n), 1000, typed ? 7 : 1, 3));
        t.g.cards[n].RulesName = 0;
    }
    t.SetDeck(1, deck);
    return deck;
}

const V kTen = {401, 402, 403, 404, 405, 406, 407, 408, 409, 410};

V Without(V deck, int card) {
    deck.erase(std::find(deck.begin(), deck.end(), card));
    return deck;
}

TEST_F(PlayArms264To500, Revivals) {
    Run({
        {"265 with no own monster still sets the opponent's newest one",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 265_fx)});
             t.SetCemetery(2, {t.Monster(320, "Old"), t.Monster(321, "New"), t.Magic(322, 0)});
         },
         {"Your opponent chooses this card. | Effect"},
         [](PlayArmTest& t) {
             const MonsterSlot& m = t.d.OppMonsters[1];
             EXPECT_EQ(m.CardNumber, 321);
             EXPECT_EQ(m.FaceDown, 1);
             EXPECT_NE(m.Position, 0);
             EXPECT_EQ(Cards(CemeteryPile(2)), (V{320, 322}));
             EXPECT_EQ(Cards(CemeteryPile(1)), (V{300}));
         }},
        {"266 negated pays nothing",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 266_fx, {.p1 = 800})});
             t.SetCemetery(1, {t.Monster(311, "Elk")});
             t.NegateMagic();
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 8000);
             EXPECT_EQ(Cards(CemeteryPile(1)), (V{311, 300}));
         }},
        {"267 with five monsters is used under Effect",
         [](PlayArmTest& t) {
             t.SetInZone(1, t.Define(300, {.cls = kClassTrap, .effect = 267_fx, .subKind = 8}));
             for (int s = 1; s <= 5; ++s) t.PutMonster(1, s, t.Monster(310, "Ox"));
             t.SetCemetery(1, {t.Monster(311, "Elk")});
         },
         {"You already have five Monsters on the Field. | Effect"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMagicTraps[1].CardNumber, 0);
             EXPECT_EQ(Cards(CemeteryPile(1)), (V{311, 300}));
         }},
    });
}

TEST_F(PlayArms264To500, Searches) {
    Run({
        {"274 takes a deck card that only counts as Param1, and shuffles",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 274_fx, {.p1 = 380})});
             TenCardDeck(t);
             t.Define(405, "Twin").RulesName = 380;
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(1)), (V{405}));
             EXPECT_EQ(t.d.PlayerDeckCount, 9);
             EXPECT_NE(Cards(DeckPile(1)), Without(kTen, 405));
         }},
        {"274 without the card is refused, shuffles and is used",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 274_fx, {.p1 = 380})});
             TenCardDeck(t);
         },
         {"You have no legal cards in your deck. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(CemeteryPile(1)), (V{300}));
             EXPECT_NE(Cards(DeckPile(1)), kTen);
         }},
        {"393 chooses before the answer; negated, the chosen card stays",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 393_fx, {.p1 = 7})});
             t.SetCemetery(1, {t.Monster(311, "Elk", 1000, 7), t.Monster(312, "Yak", 1000, 7)});
             t.NegateMagic();
         },
         {"Choose this card? | Confirmation", "Choose this card? | Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(CemeteryPile(1)), (V{311, 312, 300}));
         },
         1,
         {kNo, kYes}},
        {"393 takes the card chosen",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 393_fx, {.p1 = 7})});
             t.SetCemetery(1, {t.Monster(310, "Ox"), t.Monster(311, "Elk", 1000, 7)});
         },
         {"Choose this card? | Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(1)), (V{311}));
             EXPECT_EQ(Cards(CemeteryPile(1)), (V{310, 300}));
         },
         1,
         {kYes}},
        {"393 without a match keeps the card",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 393_fx, {.p1 = 7})});
             t.SetCemetery(1, {t.Monster(310, "Ox")});
         },
         {"You don't have any legal cards in your Cemetery. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.armedAfter, 393_fx);
             EXPECT_EQ(Cards(HandPile(1)), (V{300}));
         }},
        {"422 negated says nothing and leaves the deck",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 422_fx, {.text = "deck 40"})});
             TenCardDeck(t);
             t.NegateMagic();
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(DeckPile(1)), kTen);
             EXPECT_EQ(Cards(CemeteryPile(1)), (V{300}));
         }},
        {"422 walks the keyword's cards from the top and does not shuffle",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 422_fx, {.text = "DECK 41"})});
             TenCardDeck(t);
         },
         {"Choose this card? | Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(1)), (V{410}));
             EXPECT_EQ(Cards(DeckPile(1)), Without(kTen, 410));
         },
         1,
         {kYes}},
        {"429 asks again from the top after a pass of Noes, and shuffles",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 429_fx, {.p1 = 7, .p2 = 3})});
             TenCardDeck(t, {402, 407});
         },
         {"Choose this card? | Confirmation", "Choose this card? | Confirmation",
          "Choose this card? | Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(1)), (V{402}));
             EXPECT_NE(Cards(DeckPile(1)), Without(kTen, 402));
         },
         1,
         {kNo, kNo, kYes}},
        {"433 takes a card of the sub-kind without an answer, and shuffles",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 433_fx, {.p1 = 11})});
             TenCardDeck(t);
             t.Magic(404, 0, {}, "Swamp", 11);
         },
         {"Choose this card? | Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(1)), (V{404}));
             EXPECT_NE(Cards(DeckPile(1)), Without(kTen, 404));
         },
         1,
         {kYes}},
    });
}

}  // namespace
}  // namespace vantor::play_effects
