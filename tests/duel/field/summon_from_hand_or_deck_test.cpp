// The 864 monster called by an 865 and an 866 monster leaving in one batch: the pairing, the
// Life Point gate, the passes over hand and deck, and the computer's way of taking it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

// Feeds departures to OfferSummonFromHandOrDeck and checks which 864 monsters come out, what they
// cost and which boxes appear. Calls with Pairs::Count note the departures of a side, and one call
// with Pairs::Offer then turns the noted 865 and 866 codes into pairs and resolves them; Batch
// makes both steps in that order. The table runs this for either side, and the last two tests
// cover a nearly full field and departures caused by DestroyAllMonsters.
constexpr int kCalled = 1336, kFirst = 1337, kSecond = 1338;
const char* const k864 = "Your opponent activates this card's effect! | Effect";
const std::string kFromHand =
    "Would you like to Special Summon this card from your hand? | Confirmation";
const std::string kFromDeck =
    "Would you like to Special Summon this card from your deck? | Confirmation";
const std::string kStance =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | Confirmation";
// The player's summoned 864 offers its own on-summon ATK boost for another 500.
const std::string kBoost = "Activate this card's effect? | Confirmation";

class PairSummonTest : public testing::BoardTest {
public:
    void SetUp() override {
        // p3 is the Life Point price of the summon: 8000 falls to 7500 when the boost is declined
        // and to 7000 when its further 500 is paid too.
        Define(kCalled, {.effect = 864_fx, .atk = 2000, .def = 1000, .p3 = 500});
        // These two stand on the field in the row sweep test; the table passes the effect codes
        // straight to Batch.
        Define(kFirst, {.effect = 865_fx});
        Define(kSecond, {.effect = 866_fx});
    }
    // One batch of departures of the side's monsters, then the resolve.
    void Batch(int side, const std::vector<int>& codes) {
        for (int code : codes) OfferSummonFromHandOrDeck(side, code, Pairs::Count);
        // The code is 0 because this call reports no departure; it resolves what the calls above
        // have counted.
        OfferSummonFromHandOrDeck(side, 0, Pairs::Offer);
    }
};

TEST_F(PairSummonTest, PairsAskAndSummon) {
    // side is the one whose hand, deck and Life Points are set and checked. summoned counts the
    // copies of kCalled in its five zones, and boxes must match in full and in order, so one
    // question too many fails the row.
    struct Case {
        const char* name;
        int side;
        std::function<void(PairSummonTest&)> act;
        std::vector<int> hand, deck;
        int lp;
        std::vector<int> answers;
        std::vector<std::string> boxes;
        int summoned, lpAfter;
        std::vector<int> handAfter, deckAfter;
    };
    const int c = kCalled;
    const std::vector<Case> cases = {
        {"two 865 and one 866 make one pair",
         1,
         [](PairSummonTest& t) {
             // A pair takes one of each code, so the spare 865 brings no second offer and the
             // second copy stays in hand.
             t.Batch(kPlayer, {865_fx, 865_fx, 866_fx});
         },
         {c, c},
         {},
         8000,
         {vbYes, vbYes, vbYes},
         {kFromHand, kStance, kBoost},
         1,
         7000,
         {c},
         {}},
        {"departures in two batches never pair",
         1,
         [](PairSummonTest& t) {
             // The Offer that ends the first batch drops its lone 865, so the 866 of the second
             // finds no partner.
             t.Batch(kPlayer, {865_fx});
             t.Batch(kPlayer, {866_fx});
         },
         {c},
         {c},
         8000,
         {},
         {},
         0,
         8000,
         {c},
         {c}},
        {"the other side's departure does not pair",
         1,
         [](PairSummonTest& t) {
             // The counts are kept by side: this 866 is already noted when the player's 865 is
             // resolved, and still doesn't complete it. The closing Offer for the opponent
             // resolves its own lone count.
             OfferSummonFromHandOrDeck(kOpponent, 866_fx, Pairs::Count);
             t.Batch(kPlayer, {865_fx});
             OfferSummonFromHandOrDeck(kOpponent, 0, Pairs::Offer);
         },
         {c},
         {},
         8000,
         {},
         {},
         0,
         8000,
         {c},
         {}},
        {"500 Life Points cannot pay 500",
         1,
         [](PairSummonTest& t) {
             // The price must leave something over: 500 - 500 would be 0, so the question isn't
             // even asked.
             t.Batch(kPlayer, {865_fx, 866_fx});
         },
         {c},
         {},
         500,
         {},
         {},
         0,
         500,
         {c},
         {}},
        {"501 Life Points can",
         1,
         [](PairSummonTest& t) {
             // 501 - 500 leaves 1 Life Point, and no boost box follows the stance.
             t.Batch(kPlayer, {865_fx, 866_fx});
         },
         {c},
         {},
         501,
         {vbYes, vbNo},
         {kFromHand, kStance},
         1,
         1,
         {},
         {}},
        {"a declined hand card is asked once per pair, then the deck",
         1,
         [](PairSummonTest& t) {
             // Two pairs, so the hand pass asks twice and hears No twice. A No doesn't use up the
             // pair for the deck pass, which asks twice again and gets No, then Yes. The last two
             // answers are for the stance and the declined boost, so 500 is paid once.
             t.Batch(kPlayer, {865_fx, 866_fx, 866_fx, 865_fx});
         },
         {c},
         {c},
         8000,
         {vbNo, vbNo, vbNo, vbYes, vbYes, vbNo},
         {kFromHand, kFromHand, kFromDeck, kFromDeck, kStance, kBoost},
         1,
         7500,
         {c},
         {}},
        {"the next card moves into a summoned card's place",
         1,
         [](PairSummonTest& t) {
             // After the first summon the second copy slides into the freed hand position, and a
             // pass that simply stepped on would skip it. Two summons with two boosts cost 4 x
             // 500, from 8000 to 6000.
             t.Batch(kPlayer, {865_fx, 866_fx, 865_fx, 866_fx});
         },
         {c, c},
         {},
         8000,
         {vbYes, vbYes, vbYes, vbYes, vbYes, vbYes},
         {kFromHand, kStance, kBoost, kFromHand, kStance, kBoost},
         2,
         6000,
         {},
         {}},
        {"the computer takes from its deck first",
         2,
         [](PairSummonTest& t) {
             // No answers are queued, since the computer decides without a question. The order of
             // the two codes within a batch doesn't matter.
             t.Batch(kOpponent, {866_fx, 865_fx});
         },
         {c},
         {c},
         8000,
         {},
         // Each summoned 864 pays its own 500 for its on-summon ATK boost.
         {"Your opponent summons this card from his or her deck! | Special Summon", k864},
         1,
         7000,
         {c},
         {}},
        {"the computer then takes from its hand",
         2,
         [](PairSummonTest& t) {
             // Two pairs: the first takes the deck copy, and the second goes on to the hand.
             t.Batch(kOpponent, {866_fx, 865_fx, 865_fx, 866_fx});
         },
         {c},
         {c},
         8000,
         {},
         {"Your opponent summons this card from his or her deck! | Special Summon", k864,
          "Your opponent Special Summons this card from his or her hand! | Special Summon", k864},
         2,
         6000,
         {},
         {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ClearBoard();
        // A count left from an earlier row could pair with a departure of this one.
        d.Departures = {};
        SetHand(k.side, k.hand);
        SetDeck(k.side, k.deck);
        LifePoints(k.side) = k.lp;
        for (int a : k.answers) ui.QueueAnswer(a);
        k.act(*this);
        EXPECT_EQ(TakeBoxes(), k.boxes);
        int onField = 0;
        for (int z = 1; z <= 5; ++z) onField += MonsterAt(k.side, z).CardNumber == kCalled;
        EXPECT_EQ(onField, k.summoned);
        EXPECT_EQ(LifePoints(k.side), k.lpAfter);
        EXPECT_EQ(Cards(HandPile(k.side)), k.handAfter);
        EXPECT_EQ(Cards(DeckPile(k.side)), k.deckAfter);
        // The counts must be empty after each row, also where a departure found no partner or the
        // Life Points didn't suffice.
        EXPECT_EQ(d.Departures, DepartureCounts{});
    }
}

TEST_F(PairSummonTest, AFullFieldTakesNoMoreAndDropsThePairs) {
    // Four of the five zones are taken. The first pair fills the last one, so the second pair asks
    // nothing and its copy stays in hand.
    for (int z = 1; z <= 4; ++z) PutNewMonster(kPlayer, z, 600 + z, 0);
    SetHand(kPlayer, {kCalled, kCalled});
    Yes(3);
    Batch(kPlayer, {865_fx, 866_fx, 865_fx, 866_fx});
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{kFromHand, kStance, kBoost}));
    EXPECT_EQ(Cards(HandPile(kPlayer)), std::vector<int>{kCalled});
}

TEST_F(PairSummonTest, TheRowSweepOffersEachBatchOnItsOwn) {
    SetHand(kPlayer, {kCalled});
    PutMonster(kPlayer, 1, kFirst);
    // The sweep counts and offers by itself, without Batch. An 865 in this sweep and an 866 in the
    // next are two batches and bring no box; the third sweep takes both monsters together and
    // makes a pair.
    DestroyAllMonsters(kPlayer, 1058_fx);
    PutMonster(kPlayer, 2, kSecond);
    DestroyAllMonsters(kPlayer, 1058_fx);
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    PutMonster(kPlayer, 1, kFirst);
    PutMonster(kPlayer, 2, kSecond);
    Yes(3);
    DestroyAllMonsters(kPlayer, 1058_fx);
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{kFromHand, kStance, kBoost}));
    // The sweep has emptied the row before the offer is resolved, so the summoned card lands in
    // zone 1.
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kCalled);
}

}  // namespace
}  // namespace vantor
