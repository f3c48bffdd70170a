// A card played from the hand whose answer is negated by a discard that takes the played copy
// itself, while a second copy of it stands behind it: the play goes on without its card, and the
// second copy, never played, stays in the hand. The chain is the real cards': the other side's
// Set 596 (134) or 206 (187) answers the card, and the playing side's face-up 1544 (1033)
// negates that answer by discarding one card; the computer's discard order takes the first of
// two copies, the player discards the first card the window shows. No card of the computer's
// answers the player's 157, a hand monster's effect, for a 1033 to negate: there the played copy
// is discarded as the computer's window opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/card_ids.h"
#include "board/piles.h"
#include "board/zones.h"
#include "cards/card_library.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/responses/responses.h"
#include "effects/play/pick_windows.h"
#include "opponent/cards/card_plays.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using platform::vbYes;

constexpr int kCounter134 = 596;    // Set: negates a Magic card
constexpr int kCounter187 = 206;    // Set: negates a Magic or Trap card, or a monster's effect
constexpr int kCounter1089 = 1580;  // the computer's Set: negates a monster's effect by discards
constexpr int kDiscarder = 1544;    // face up: negates an answer by discarding a card
constexpr int kBind300 = 697;       // the computer's: takes the strongest monster, bound to it
constexpr int kBind606 = 1051;      // the same beside a face-up card of its keyword
constexpr int kBounce643 = 1082;    // from the hand in its own turn: sends damage back
constexpr int kGain157 = 448;       // from the hand after a direct attack: gains the damage
constexpr int kPlain = 1990;        // a monster of the player's to be taken
constexpr int kZelth = 1991;        // a face-up card of 606's keyword
constexpr int kSpare = 1992;        // the answering side's hand, for the discards its answer costs

class PlayedCopyAnsweredTest : public testing::BoardTest {
public:
    void SetUp() override {
        BoardTest::SetUp();
        LoadCardLibrary();
    }
};

struct Road {
    const char* name;
    int side;     // whose card is played
    int card;     // the card of the two copies
    int counter;  // the other side's Set answer; 0: the played copy is discarded as the window
                  // opens
    std::function<void(PlayedCopyAnsweredTest&)> arrange;
    std::function<void()> act;
    // The road looks at the card that moved into the played one's place next (157's pass over
    // the hand): the second copy is then offered and played in its own turn.
    bool playsTheSecond = false;
};

// The player's discard as the other side's window opens, where no card of the computer's
// answers the player's 157 for the player's 1033 to negate: the played card goes as an answer
// would take it.
void DiscardFirstCard(int responder, int, int) {
    if (responder == kOpponent && HandPile(kPlayer).Count() > 0)
        DiscardFromHand(kPlayer, 1, kPlayer, Discarded::AsCost);
}

TEST_F(PlayedCopyAnsweredTest, TheSecondCopyIsAnotherCardWhenTheAnswerTakesThePlayedOne) {
    const auto control = [] { platform::ui().RunCommand([] { oppControlCards(); }); };
    const auto damage = [](int side) {
        return [side] {
            platform::ui().RunCommand(
                [side] { InflictDamage(side, 1000, {.source = OtherSide(side)}); });
        };
    };
    const Road roads[] = {
        {"the computer's 300", kOpponent, kBind300, kCounter134,
         [](PlayedCopyAnsweredTest& t) { t.PutMonster(kPlayer, 2, kPlain); }, control},
        {"the computer's 606", kOpponent, kBind606, kCounter187,
         [](PlayedCopyAnsweredTest& t) {
             t.PutMonster(kPlayer, 2, kPlain);
             t.PutMonster(kOpponent, 2, kZelth);
         },
         control},
        {"the computer's 643", kOpponent, kBounce643, kCounter134, nullptr, damage(kOpponent)},
        {"the player's 643", kPlayer, kBounce643, kCounter134, nullptr, damage(kPlayer)},
        {"the computer's 157 after a direct attack", kOpponent, kGain157, kCounter187, nullptr,
         [] { platform::ui().RunCommand([] { OpponentMonsterAttack(1, 0, 1); }); }, true},
        {"the player's 157 after a direct attack", kPlayer, kGain157, 0, nullptr,
         [] {
             platform::ui().RunCommand([] { PlayerMonsterAttack(1, {.slot = 0, .direct = 1}); });
         },
         true},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        ClearBoard();
        Define(kPlain, {.atk = 1000, .def = 1000, .name = "Plain"});
        Define(kZelth, {.atk = 100, .name = "Zelth Warden"});
        Define(kSpare, {.atk = 100, .name = "Spare"});
        d.TurnSide = road.side;
        const int phase = road.card == kGain157 ? Phase::Battle : Phase::Main1;
        (road.side == kPlayer ? d.Phase : d.OppPhase) = phase;
        d.PlayerTurnCount = d.OppTurnCount = 2;
        SetHand(road.side, {road.card, road.card});
        SetHand(OtherSide(road.side), {kPlain, kSpare});
        PutMonster(road.side, 1, kDiscarder, {.turnsInPlay = 1});
        if (road.counter != 0) PutMagicTrap(OtherSide(road.side), 5, road.counter, {.faceDown = 1});
        if (road.arrange) road.arrange(*this);
        IdentifyCards();
        const int secondId = HandPile(road.side).Id(2);
        const int lifeBefore = LifePoints(road.side);
        // Every question Yes; the player's discard window takes the first card it shows.
        ui.SetBoxPolicy(
            [](const platform::MessageBoxRecord&) -> std::optional<int> { return vbYes; });
        ui.OnModal("DiscardForm", [this](platform::Form& f) {
            ui.Click(static_cast<DiscardForm&>(f).Command3D3);
        });
        if (road.counter == 0) SetResponseWindowListener(&DiscardFirstCard);
        Note();
        road.act();
        SetResponseWindowListener(nullptr);
        ui.OnModal("DiscardForm", nullptr);
        ui.SetBoxPolicy(nullptr);
        const PileRef hand = HandPile(road.side);
        const std::vector<int> cemetery = Cards(CemeteryPile(road.side));
        const auto inCemetery = std::count(cemetery.begin(), cemetery.end(), road.card);
        if (road.playsTheSecond) {
            // Both gain: the played copy's effect stands, and the second copy is played too.
            EXPECT_EQ(hand.Count(), 0) << ::testing::PrintToString(Texts());
            EXPECT_EQ(inCemetery, 2);
            EXPECT_EQ(LifePoints(road.side), lifeBefore + 8000)
                << "the second copy was spent without its play: "
                << ::testing::PrintToString(Texts());
        } else {
            EXPECT_EQ(Cards(hand), std::vector<int>{road.card})
                << ::testing::PrintToString(Texts());
            EXPECT_EQ(hand.Count() == 1 ? hand.Id(1) : 0, secondId)
                << "the copy left in the hand is not the second one";
            EXPECT_EQ(inCemetery, 1) << "only the discarded copy reaches the Cemetery";
        }
        for (int z = 1; z <= 5; ++z)
            EXPECT_NE(MagicTrapAt(road.side, z).CardNumber, road.card)
                << "a copy of the card is bound in zone " << z;
        if (road.card == kBind300 || road.card == kBind606) {
            EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, kPlain) << "a card gone binds nothing";
        }
        ExpectNoCardLost();
    }
}

}  // namespace
}  // namespace vantor
