// Coin tosses and die rolls: every result announced, and the cards of both sides that make the
// draw again.
#include <gtest/gtest.h>

#include "board/board_access.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

// Checks how FlipCoin and RollDie announce a draw and let cards in the Magic/Trap zones repeat it.
// A test places the cards, scripts the player's answers and the coming tosses or rolls, makes the
// call, then compares the boxes shown, the returned result and the traces left on the cards. A
// used re-toss card (437) stays in its zone with a use mark in Param1, while a used re-roll trap
// (614) goes to the Cemetery. Fresh has to come before the cards are placed, and the script has to
// be queued before the call, since the questions come up inside it.
class CoinAndDieTest : public testing::FieldTest {
public:
    // A face-up re-toss card, unused this turn.
    MagicTrapSlot& Retoss(int side, int slot, int number) {
        // The empty parameter list leaves Param1 at 0, the unused state that the toss test reads
        // back as a mark.
        return PutNewMagicTrap(side, slot, number, 437_fx, {}, kClassMagic, 6);
    }
    // A Set re-roll trap that has been in play since the last turn.
    MagicTrapSlot& Reroll(int side, int slot, int number) {
        // The last argument lays the card face down, which is what makes it Set.
        MagicTrapSlot& z = PutNewMagicTrap(side, slot, number, 614_fx, {}, kClassTrap, 0, 1);
        // With TurnsInPlay 0 the trap would count as Set this turn and be passed over. A test can
        // lower the value again through the returned reference.
        z.TurnsInPlay = 1;
        return z;
    }
};

TEST_F(CoinAndDieTest, TossesAreRepeatedByTheRetossCardsOfBothSides) {
    const char* heads = "The coin toss is heads! | Coin Flip";
    const char* tails = "The coin toss is tails! | Coin Flip";
    const char* ask = "Would you like to activate this card? | Confirmation";
    // Boxes are compared as whole strings, and the die test expects another ending and title for
    // the same event, so the two texts cannot be shared.
    const char* oppUses = "Your opponent activates this card. | Effect Activation";
    // With two cards of the player's, the first tails brings one question, its Yes leads to the
    // second tails, that toss brings the question for the other card, and its Yes leads to the
    // heads that stands. After two No answers both cards have been offered for the same single
    // toss.
    const struct {
        const char* name;
        int side;
        std::vector<bool> tosses;
        bool playerCards;  // two re-toss cards of the player's (else one of the computer's)
        std::vector<int> answers;
        Lines boxes;
        int result;
        std::vector<int> marks;  // use marks of the re-toss cards afterwards
    } cases[] = {
        {"a toss for the computer's effect, tails: its card stays unused",
         2,
         {false},
         false,
         {},
         {tails},
         0,
         {0}},
        {"a toss for the computer's effect, heads: its card stays unused",
         2,
         {true},
         false,
         {},
         {heads},
         1,
         {0}},
        {"a toss for the player's effect, tails: the computer lets it stand",
         1,
         {false},
         false,
         {},
         {tails},
         0,
         {0}},
        {"a toss for the player's effect, heads: the computer tosses again",
         1,
         {true, false},
         false,
         {},
         {heads, oppUses, tails},
         0,
         {1}},
        {"the player repeats the computer's toss twice, one card a toss",
         2,
         {false, false, true},
         true,
         {vbYes, vbYes},
         {tails, ask, tails, ask, heads},
         1,
         {1, 1}},
        {"the player declines: one toss",
         2,
         {false},
         true,
         {vbNo, vbNo},
         {tails, ask, ask},
         0,
         {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        if (c.playerCards) {
            Retoss(1, 2, 901);
            Retoss(1, 4, 902);
        } else {
            Retoss(2, 3, 903);
        }
        for (int a : c.answers) ui.QueueAnswer(a);
        NextTosses(c.tosses);
        EXPECT_EQ(FlipCoin(c.side), c.result);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        std::vector<int> marks;
        // Collects by side, then by zone, so {1, 1} stands for the player's zones 2 and 4. A card
        // that had left its zone would be missing from the list, so the comparison also proves
        // that a used re-toss card stays on the field.
        for (int side : {1, 2})
            for (int z = 1; z <= 5; ++z)
                if (MagicTrapAt(side, z).EffectCode == 437_fx)
                    marks.push_back(MagicTrapAt(side, z).Param1);
        EXPECT_EQ(marks, c.marks);
    }
}

TEST_F(CoinAndDieTest, RollsAreRepeatedByTheSetRerollCardsOfBothSides) {
    auto roll = [](int n) { return "The roll is a " + std::to_string(n) + "! | Die Roll"; };
    const std::string ask = "Would you like to activate this card? | Confirmation";
    const std::string oppUses = "Your opponent activates this card! | Activation";
    // The traps are all asked about after the same roll, unlike the re-toss cards: with 2 and 5
    // scripted, both questions follow the 2, both Yes answers spend a card, and one new roll gives
    // the 5. For its own effect the computer repeats a 3 and keeps a 4.
    const struct {
        const char* name;
        int side;
        std::vector<int> rolls;
        int playerCards, oppCards;
        std::vector<int> answers;
        Lines boxes;
        int result;
        int spent;  // re-roll cards in the Cemeteries afterwards
    } cases[] = {
        {"two cards accepted after one roll: both spent, one repeat",
         2,
         {2, 5},
         2,
         0,
         {vbYes, vbYes},
         {roll(2), ask, ask, roll(5)},
         5,
         2},
        {"a 4 for the player's effect: the computer rolls again",
         1,
         {4, 1},
         0,
         1,
         {},
         {roll(4), oppUses, roll(1)},
         1,
         1},
        {"a 4 for the computer's own effect stands", 2, {4}, 0, 1, {}, {roll(4)}, 4, 0},
        {"a 3 for the computer's own effect is rolled again",
         2,
         {3, 6},
         0,
         1,
         {},
         {roll(3), oppUses, roll(6)},
         6,
         1},
        {"the player declines: the roll stands and the card stays",
         1,
         {6},
         1,
         0,
         {vbNo},
         {roll(6), ask},
         6,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        for (int i = 0; i < c.playerCards; ++i) Reroll(1, 1 + i, 910 + i);
        for (int i = 0; i < c.oppCards; ++i) Reroll(2, 2 + i, 920 + i);
        for (int a : c.answers) ui.QueueAnswer(a);
        NextRolls(c.rolls);
        EXPECT_EQ(RollDie(c.side, 6), c.result);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        // The sum over both Cemeteries is enough, because a case gives re-roll cards to one side
        // at most.
        EXPECT_EQ(CemeteryCount(kPlayer) + CemeteryCount(kOpponent), c.spent);
    }
}

// The re-toss question offers Yes first; spending a Set re-roll trap is asked with No first.
TEST_F(CoinAndDieTest, TheRetossDefaultsToYesTheRerollToNo) {
    const char* ask = "Would you like to activate this card?";
    Fresh();
    Retoss(1, 1, 910);
    ui.QueueAnswer(vbNo);
    NextTosses({true});
    FlipCoin(1);
    ASSERT_NE(Box(ask), nullptr);
    EXPECT_EQ(Box(ask)->Style, platform::vbYesNo);
    // Empties the recorded boxes, so that the lookup below cannot find the re-toss question, whose
    // text is the same.
    TakeBoxes();

    Fresh();
    Reroll(1, 1, 911);
    ui.QueueAnswer(vbNo);
    NextRolls({5});
    RollDie(kPlayer, 6);
    ASSERT_NE(Box(ask), nullptr);
    EXPECT_EQ(Box(ask)->Style, platform::vbYesNo | platform::vbDefaultButton2);
}

// A card Set in this turn cannot be activated, so it is neither offered nor used.
TEST_F(CoinAndDieTest, ARerollCardSetThisTurnIsNotOffered) {
    Fresh();
    // Overwrites the 1 that Reroll has set. Both sides hold such a card, so a single roll shows
    // both that the player is not asked and that the computer does not use its own.
    Reroll(1, 1, 910).TurnsInPlay = 0;
    Reroll(2, 1, 920).TurnsInPlay = 0;
    NextRolls({5});
    EXPECT_EQ(RollDie(kPlayer, 6), 5);
    EXPECT_EQ(TakeBoxes(), (Lines{"The roll is a 5! | Die Roll"}));
}

}  // namespace
}  // namespace vantor
