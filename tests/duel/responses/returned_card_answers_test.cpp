// A Magic/Trap card returned to a hand is out of its zone before the addition to the hand is
// answered: the hand monster that answers it (1455) opens the other side's response window, and
// the returned card must not be found there still Set, used as a counter and sent on a second
// time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/piles.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "platform/ui.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

class ReturnedCardAnswersTest : public testing::BoardTest {
public:
    static constexpr int kReturned = 700, kAnswering = 800, kSacrifice = 600;

    // Every copy of the card in the piles and zones of both sides.
    int CopiesOf(int card) const {
        int n = 0;
        for (int side : {kPlayer, kOpponent}) {
            for (const PileRef& pile : {HandPile(side), DeckPile(side), FusionPile(side),
                                        CemeteryPile(side), RemovedPile(side)})
                for (int i = 1; i <= pile.Count(); ++i) n += pile[i] == card;
            for (int z = 1; z <= 5; ++z) {
                n += MonsterAt(side, z).CardNumber == card;
                n += MagicTrapAt(side, z).CardNumber == card;
            }
        }
        return n + (g.duel.FieldCard.CardNo == card);
    }
    // Where the returned card stood as the answering monster came out: still somewhere on the
    // field, or gone from it.
    bool onFieldAtAnswer = false;
    bool answered = false;
    void WatchTheAnswer(int side, int zone) {
        ui.SetBoxWatch([this, side, zone](const platform::MessageBoxRecord& box) {
            if (box.Text != "Your opponent Special Summons this card!" &&
                box.Text != "Would you like to Special Summon this card?")
                return;
            answered = true;
            onFieldAtAnswer = zone == kFieldCardSlot
                                  ? g.duel.FieldCard.CardNo == kReturned
                                  : MagicTrapAt(side, zone).CardNumber == kReturned;
        });
        ui.SetBoxPolicy([](const platform::MessageBoxRecord&) { return platform::vbYes; });
    }
};

// The player's Set counter is returned to the hand; the computer's 1455 answers the addition and
// its summon opens the player's window, where every offer is taken.
TEST_F(ReturnedCardAnswersTest, ASetCounterReturnedIsNotOfferedAgainInTheWindowItsReturnOpens) {
    struct Row {
        const char* name;
        int code;
        testing::Params params;
    };
    const std::vector<Row> rows = {
        {"301 negates a summon for a Sacrifice", 301_fx, {}},
        {"187 negates a summon for half the Life Points", 187_fx, {}},
        {"188 negates a summon for a Life Point cost", 188_fx, {.p1 = 500}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ClearBoard();
        PutNewMonster(kPlayer, 2, kSacrifice, 0);
        PutNewMagicTrap(kPlayer, 1, kReturned, row.code, row.params, kClassTrap, 8, 1);
        Define(kAnswering, {.effect = 1455_fx, .atk = 1000});
        SetHand(kOpponent, {kAnswering});
        WatchTheAnswer(kPlayer, 1);
        ui.RunCommand([] { ReturnMagicTrapToHand(kPlayer, 1); });
        EXPECT_TRUE(answered);
        EXPECT_FALSE(onFieldAtAnswer);
        EXPECT_EQ(CopiesOf(kReturned), 1);
        EXPECT_EQ(Cards(HandPile(kPlayer)), std::vector<int>{kReturned});
        EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
        // Nothing negated the answer: it stands, and the Sacrifice was not taken.
        EXPECT_EQ(SlotOf(kOpponent, kAnswering), 1);
        EXPECT_EQ(SlotOf(kPlayer, kSacrifice), 2);
    }
}

// The field card goes back to its owner's hand, either side's, and is out of its zone as the other
// side's 1455 answers.
TEST_F(ReturnedCardAnswersTest, TheFieldCardReturnedIsOutOfItsZoneAsTheAdditionIsAnswered) {
    for (int owner : {kPlayer, kOpponent}) {
        SCOPED_TRACE(owner == kPlayer ? "the player's field card" : "the computer's field card");
        ClearBoard();
        Define(kReturned, {.cls = kClassMagic});
        g.duel.FieldCard.CardNo = kReturned;
        g.duel.FieldCard.Owner = owner == kPlayer ? 1 : 0;
        IdentifyCards();
        Define(kAnswering, {.effect = 1455_fx, .atk = 1000});
        SetHand(OtherSide(owner), {kAnswering});
        WatchTheAnswer(0, kFieldCardSlot);
        ui.RunCommand([] { ReturnMagicTrapToHand(0, kFieldCardSlot); });
        EXPECT_TRUE(answered);
        EXPECT_FALSE(onFieldAtAnswer);
        EXPECT_EQ(CopiesOf(kReturned), 1);
        EXPECT_EQ(Cards(HandPile(owner)), std::vector<int>{kReturned});
        EXPECT_EQ(g.duel.FieldCard.CardNo, 0);
    }
}

}  // namespace
}  // namespace vantor
