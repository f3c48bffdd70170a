// A click on the player's deck: the 1176 monster offered while its named card and two monsters
// of its Main-Type stand face-up, and the two Sacrifices picked zone by zone.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

// Clicks the deck through SummonBySacrificeFromDeck on hand-laid boards and checks the boxes
// shown, whether the 1176 monster stands in a slot, and what is left in deck and Cemetery. SetUp
// defines the four cards the tests share, and each test lays out its own field and deck. Answers
// are queued before the click, because the questions are asked inside that one call and the boxes
// are read after it returns.
constexpr int kCalled = 1692, kNamed = 1601, kTyped = 650, kOther = 651;
const std::string kOffer = "Would you like to Special Summon this card? | Confirmation";
const std::string kStance =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | Confirmation";
std::string Sacrifice(int z) {
    return "Sacrifice this Monster? (Your Monster Slot " + std::to_string(z) + ") | Confirmation";
}

class DeckSacrificeTest : public testing::BoardTest {
public:
    void SetUp() override {
        // p1 names the card that must be sacrificed and p2 the Main-Type of the other one. kNamed
        // has Main-Type 3, so it can't pass for one of the two Main-Type 2 monsters.
        Define(kCalled, {.effect = 1176_fx, .atk = 2500, .p1 = kNamed, .p2 = 2});
        Define(kNamed, {.mainType = 3});
        Define(kTyped, {.mainType = 2});
        Define(kOther, {});
    }
};

TEST_F(DeckSacrificeTest, TheClickOffersAndSacrifices) {
    struct Case {
        const char* name;
        std::function<void(DeckSacrificeTest&)> arrange;
        std::vector<int> answers;
        std::vector<std::string> boxes;
        bool summoned;
        std::vector<int> cemetery;
    };
    // Builds the field that qualifies when typedFaceDown is 0; with 1, slot 3 no longer counts.
    // The flag is captured by value because the returned arranger runs after this call has ended.
    const auto board = [](int typedFaceDown) {
        return [typedFaceDown](DeckSacrificeTest& t) {
            t.PutMonster(kPlayer, 1, kNamed);
            t.PutMonster(kPlayer, 2, kTyped);
            t.PutMonster(kPlayer, 3, kTyped, {.faceDown = typedFaceDown});
            t.SetDeck(kPlayer, {kOther, kCalled, kOther});
        };
    };
    // In the last row the Yes to the offer is followed by a No for slot 1, the one slot that can
    // give the named card, so slot 1 is asked again and gets its Yes. The typed pick then asks
    // slots 2 (No) and 3 (Yes), and the last Yes is for the stance.
    const std::vector<Case> cases = {
        {"nothing qualifies in the deck",
         [](DeckSacrificeTest& t) {
             t.PutMonster(kPlayer, 1, kNamed);
             t.PutMonster(kPlayer, 2, kTyped);
             t.PutMonster(kPlayer, 3, kTyped);
             t.SetDeck(kPlayer, {kOther, kOther});
         },
         {},
         {},
         false,
         {}},
        {"one typed monster is face-down", board(1), {}, {}, false, {}},
        {"the named card is missing",
         [](DeckSacrificeTest& t) {
             t.PutMonster(kPlayer, 2, kTyped);
             t.PutMonster(kPlayer, 3, kTyped);
             t.SetDeck(kPlayer, {kCalled});
         },
         {},
         {},
         false,
         {}},
        {"declined",
         board(0),
         {vbNo},
         {kOffer, "You don't have the required Monsters on the Field. | Can't"},
         false,
         {}},
        {"a sweep without a Yes starts again",
         board(0),
         {vbYes, vbNo, vbYes, vbNo, vbYes, vbYes},
         {kOffer, Sacrifice(1), Sacrifice(1), Sacrifice(2), Sacrifice(3), kStance},
         true,
         {kNamed, kTyped}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so each starts from a cleared board.
        ClearBoard();
        c.arrange(*this);
        const std::vector<int> before = Cards(DeckPile(kPlayer));
        for (int a : c.answers) ui.QueueAnswer(a);
        SummonBySacrificeFromDeck(1);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(SlotOf(kPlayer, kCalled) > 0, c.summoned);
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), c.cemetery);
        const std::vector<int> deck = Cards(DeckPile(kPlayer));
        EXPECT_EQ(deck.size(), before.size() - (c.summoned ? 1 : 0));
        // The size alone would also fit if a wrong card had left. Counting kCalled as well, 1
        // before and 0 after a summon, pins down which one went.
        EXPECT_EQ(std::count(deck.begin(), deck.end(), kCalled),
                  std::count(before.begin(), before.end(), kCalled) - (c.summoned ? 1 : 0));
    }
}

// The named Sacrifice is an 868 monster: its arrival in the Cemetery calls its copy out of the
// deck and shuffles it, so the 1176 card no longer lies where it was seen. It is summoned from
// where it lies now, and no other deck card leaves in its place.
TEST_F(DeckSacrificeTest, TheCardIsFoundAfterTheSacrificesMovedTheDeck) {
    constexpr int kCaller = 1602, kSummoned = 1693;
    Define(kCaller, {.effect = 868_fx, .mainType = 3});
    Define(kSummoned, {.effect = 1176_fx, .atk = 2500, .p1 = kCaller, .p2 = 2});
    const std::vector<int> others = DefinePlainCards(1610, 6);
    PutMonster(kPlayer, 1, kCaller);
    PutMonster(kPlayer, 2, kTyped);
    PutMonster(kPlayer, 3, kTyped);
    // The caller's copy lies in front of kSummoned, so its leaving alone already shifts the place
    // where kSummoned was seen. Of the eight cards these two must go and the six others stay.
    SetDeck(kPlayer,
            {kCaller, others[0], others[1], others[2], others[3], kSummoned, others[4], others[5]});
    Note();
    Yes(8);
    SummonBySacrificeFromDeck(1);
    EXPECT_GT(SlotOf(kPlayer, kSummoned), 0);
    // The caller first placed in slot 1 was sacrificed, so the one found here is the copy from the
    // deck.
    EXPECT_GT(SlotOf(kPlayer, kCaller), 0);
    std::vector<int> deck = Cards(DeckPile(kPlayer));
    // The shuffle leaves no fixed order, so the deck is sorted and compared with the ascending
    // numbers in others.
    std::sort(deck.begin(), deck.end());
    EXPECT_EQ(deck, others);
    ExpectNoCardLost();
}

// The same three monsters that earn the player an offer stand on the computer's side here, yet no
// box appears and the card stays in its deck.
TEST_F(DeckSacrificeTest, OnlyThePlayersDeckAnswers) {
    PutMonster(kOpponent, 1, kNamed);
    PutMonster(kOpponent, 2, kTyped);
    PutMonster(kOpponent, 3, kTyped);
    SetDeck(kOpponent, {kCalled});
    SummonBySacrificeFromDeck(2);
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    EXPECT_EQ(Cards(DeckPile(kOpponent)), std::vector<int>{kCalled});
}

}  // namespace
}  // namespace vantor
