// Damage and Life Points: the cards that answer a loss of Life Points on both sides.
#include <gtest/gtest.h>

#include "board/board_access.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

// Runs losses, costs, halvings and gains of Life Points through the duel's response code and
// checks what the cards on the field and in the hand make of them. A test defines cards by effect
// code, lays them out, queues the player's answers in the order the questions will come, and then
// calls InflictDamage, PayLifeCost, HalveLifePoints or GainLifePoints. The player's cards ask
// before they act, while the computer's act without a queued answer. Life Points, zones and flags
// carry over from step to step inside a test, so an expected total often builds on the one before
// it.
class DamageTest : public testing::BoardTest {
protected:
    DamageTest() { Duel().TurnSide = kPlayer; }
};

// Both traps are worked out and paid before the loss is taken, so each expected total is written
// as start plus gain minus loss.
TEST_F(DamageTest, LifeGainingTrapsAnswerALoss) {
    // 66: its first parameter plus its second for every copy in the Cemetery.
    const int byCopies = Define(800, {.cls = kClassTrap, .effect = 66_fx, .p1 = 500, .p2 = 200});
    PutMagicTrap(kPlayer, 2, byCopies, {.faceDown = 1});
    // Two copies in the Cemetery make the gain 500 + 2 * 200 = 900; the set copy being used is not
    // counted.
    SetCemetery(kPlayer, {byCopies, byCopies});
    ui.QueueAnswer(vbYes);
    InflictDamage(kPlayer, 1000, {.source = kOpponent});
    EXPECT_EQ(Duel().PlayerLP, 8000 + 900 - 1000);
    EXPECT_EQ(TakeBoxes(),
              (std::vector<std::string>{
                  "You have a Card 800 placed.  Would you like to use it? | Confirmation",
                  "You gain 900 Life Points! | Life Gain"}));
    EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 0);
    // 67 answers a cost as well: one gain per monster on both fields.
    const int perMonster = Define(801, {.cls = kClassTrap, .effect = 67_fx, .p1 = 300});
    const int monster = Define(802, {.atk = 100});
    PutMonster(kPlayer, 1, monster);
    PutMonster(kOpponent, 1, monster);
    PutMonster(kOpponent, 2, monster);
    PutMagicTrap(kPlayer, 1, perMonster);
    // The first part left the player at 7900, so the total is reset to let the next sum start from
    // 8000.
    Duel().PlayerLP = 8000;
    ui.QueueAnswer(vbYes);
    // Three monsters stand on the two fields, one of the player's and two of the computer's, so
    // the gain is 3 * 300 = 900 and the cost of 500 leaves 8400.
    PayLifeCost(kPlayer, 500);
    EXPECT_EQ(Duel().PlayerLP, 8000 + 900 - 500);
    EXPECT_EQ(TakeBoxes(),
              (std::vector<std::string>{
                  "You have a Card 801 placed.  Would you like to activate it now? | Confirmation",
                  "You gain 900 Life Points! | Life Gain"}));
    // The computer's gains one by one, each announced.
    PutMagicTrap(kOpponent, 3, perMonster, {.faceDown = 1});
    // The same three monsters still count, but here the 900 comes as three gains of 300 with a
    // message for each, where the player got a single sum.
    InflictDamage(kOpponent, 1000, {.source = kPlayer});
    EXPECT_EQ(Duel().OppLP, 8000 + 900 - 1000);
    EXPECT_EQ(TakeBoxes(),
              (std::vector<std::string>{"Your opponent activates this card! | Trap Activation",
                                        "Your opponent gains 300 Life Points! | Life Gain",
                                        "Your opponent gains 300 Life Points! | Life Gain",
                                        "Your opponent gains 300 Life Points! | Life Gain"}));
}

// Covers two answers that shrink a loss instead of adding Life Points: 704 halves it, and 701
// leaves the player at 1.
TEST_F(DamageTest, HalvingTwiceAndSurvivalAtOne) {
    const int halver = Define(803, {.cls = kClassTrap, .effect = 704_fx});
    PutMagicTrap(kPlayer, 1, halver, {.faceDown = 1});
    PutMagicTrap(kPlayer, 3, halver, {.faceDown = 1});
    ui.QueueAnswer(vbYes);
    ui.QueueAnswer(vbYes);
    // Both halvers apply to the same loss, each to what the one before left: 3000 becomes 1500,
    // then 750.
    platform::ui().RunCommand([&] { InflictDamage(kPlayer, 3000, {.source = kOpponent}); });
    EXPECT_EQ(Duel().PlayerLP, 8000 - 750);
    // The computer's halves without turning it face-up first.
    PutMagicTrap(kOpponent, 2, halver, {.faceDown = 1});
    // Drops the messages of the player's two halvings, so that the check below sees only what the
    // computer's card shows.
    ui.Boxes.clear();
    // An odd loss shows the rounding: half of 7 is 3.5, which becomes 4, so the computer ends at
    // 7996.
    platform::ui().RunCommand([&] { InflictDamage(kOpponent, 7, {.source = kPlayer}); });
    EXPECT_EQ(Duel().OppLP, 8000 - 4);
    EXPECT_EQ(TakeBoxes(),
              std::vector<std::string>{"Your opponent activates this card! | Card Activation"});

    const int survivor = Define(804, {.cls = kClassTrap, .effect = 701_fx});
    for (int answer : {vbYes, vbNo}) {
        // The loss equals the Life Points exactly, so the same hit ends at 1 with the card and at
        // 0 without it. Both traps are laid again on each pass because a used one leaves its zone.
        Duel().PlayerLP = 3000;
        PutMagicTrap(kPlayer, 1, survivor, {.faceDown = 1});
        PutMagicTrap(kPlayer, 2, survivor, {.faceDown = 1});
        ui.Boxes.clear();
        ui.QueueAnswer(answer);
        platform::ui().RunCommand([&] { InflictDamage(kPlayer, 3000, {.source = kOpponent}); });
        // Only the first is offered; declining lets the damage through.
        ASSERT_FALSE(ui.Boxes.empty());
        EXPECT_EQ(ui.Boxes[0].Text, "Would you like to activate this card?");
        EXPECT_EQ(Duel().PlayerLP, answer == vbYes ? 1 : 0);
        if (answer == vbYes) {
            EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
        }
    }
}

// A half goes to the even neighbour: 3999.5 becomes 4000 and 1.5 becomes 2, but 0.5 becomes 0.
// That last case is why halving a single Life Point ends the duel; rounding halves up would leave
// 1.
TEST_F(DamageTest, HalvedLifePointsRoundToEvenAndOneHalvesToALostDuel) {
    const struct {
        int side, before, after;
        bool over;
    } cases[] = {{kPlayer, 7999, 4000, false},
                 {kOpponent, 8000, 4000, false},
                 {kOpponent, 3, 2, false},
                 {kPlayer, 1, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        ClearBoard();
        Duel().TurnSide = kPlayer;
        LifePoints(c.side) = c.before;
        platform::ui().RunCommand([&] { HalveLifePoints(c.side); });
        EXPECT_EQ(LifePoints(c.side), c.after);
        EXPECT_EQ(DuelIsOver(), c.over);
    }
}

// Either trap would normally put a question to the player. A loss that goes past the floor of
// -32000 must reach neither, and no answer is queued for one.
TEST_F(DamageTest, TheFloorSkipsEveryAnswerButTheDuelStillEnds) {
    const int survivor = Define(804, {.cls = kClassTrap, .effect = 701_fx});
    const int bouncer = Define(805, {.cls = kClassTrap, .effect = 643_fx});
    PutMagicTrap(kPlayer, 1, survivor, {.faceDown = 1});
    PutMagicTrap(kPlayer, 2, bouncer, {.faceDown = 1});
    Duel().PlayerLP = 1000;
    // 1000 - 33001 would be -32001, one below the floor, so the total is held at -32000.
    platform::ui().RunCommand(
        [&] { InflictDamage(kPlayer, 33001, {.source = kOpponent}); });  // no question may be asked
    EXPECT_EQ(Duel().PlayerLP, -32000);
    EXPECT_EQ(Duel().DuelOver, 1);
}

// One running score is kept through all the steps. The player's total falls by 1000 whenever the
// card cannot answer and stands still when it does; the computer's falls only when the damage is
// sent across.
TEST_F(DamageTest, DamageSentBackToTheOtherSide) {
    const int bouncer = Define(805, {.cls = kClassTrap, .effect = 643_fx});
    const int stopper = Define(806, {.effect = 769_fx});
    // The player's set card: the computer loses instead.
    PutMagicTrap(kPlayer, 2, bouncer, {.faceDown = 1});
    ui.QueueAnswer(vbYes);
    platform::ui().RunCommand([&] { InflictDamage(kPlayer, 1000, {.source = kOpponent}); });
    EXPECT_EQ(Duel().PlayerLP, 8000);
    EXPECT_EQ(Duel().OppLP, 7000);
    EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 0);
    // Battle damage is out of its reach, and a face-up 769 of the other side stops the set card.
    PutMagicTrap(kPlayer, 2, bouncer, {.faceDown = 1});
    platform::ui().RunCommand(
        [&] { InflictDamage(kPlayer, 1000, {.source = kOpponent, .unpreventable = true}); });
    EXPECT_EQ(Duel().PlayerLP, 7000);
    PutMonster(kOpponent, 1, stopper);
    platform::ui().RunCommand([&] { InflictDamage(kPlayer, 1000, {.source = kOpponent}); });
    EXPECT_EQ(Duel().PlayerLP, 6000);
    // ...but not the hand copy, offered on the own turn only and from positions 1-5 only.
    MagicTrapAt(kPlayer, 2) = MagicTrapSlot{};
    const int filler = Define(807, {});
    // The copy sits in position 6 on the player's own turn, so only its position keeps it from
    // being offered.
    SetHand(kPlayer, {filler, filler, filler, filler, filler, bouncer});
    platform::ui().RunCommand([&] { InflictDamage(kPlayer, 1000, {.source = kOpponent}); });
    EXPECT_EQ(Duel().PlayerLP, 5000);
    // Now the copy is in position 2 but the turn is the computer's, so only the turn keeps it from
    // being offered.
    SetHand(kPlayer, {filler, bouncer});
    Duel().TurnSide = kOpponent;
    platform::ui().RunCommand([&] { InflictDamage(kPlayer, 1000, {.source = kOpponent}); });
    EXPECT_EQ(Duel().PlayerLP, 4000);
    Duel().TurnSide = kPlayer;
    ui.QueueAnswer(vbYes);
    // Position and turn both fit, and the 769 is still face-up on the computer's side: the hand
    // copy works all the same, the computer drops from 7000 to 6000, and the card goes to the
    // Cemetery.
    platform::ui().RunCommand([&] { InflictDamage(kPlayer, 1000, {.source = kOpponent}); });
    EXPECT_EQ(Duel().PlayerLP, 4000);
    EXPECT_EQ(Duel().OppLP, 6000);
    EXPECT_EQ(Duel().PlayerHandCount, 1);
    EXPECT_EQ(Top(CemeteryPile(kPlayer)), bouncer);
    // The computer's set card sends the damage to the player (its own 769 stops nothing).
    PutMagicTrap(kOpponent, 1, bouncer, {.faceDown = 1});
    ui.Boxes.clear();
    platform::ui().RunCommand([&] { InflictDamage(kOpponent, 500, {.source = kPlayer}); });
    EXPECT_EQ(Duel().OppLP, 6000);
    EXPECT_EQ(Duel().PlayerLP, 3500);
    ASSERT_FALSE(ui.Boxes.empty());
    EXPECT_EQ(ui.Boxes[0].Text, "Your opponent activates this card!");
    EXPECT_EQ(ui.Boxes[0].Title, "Confirmation");
    // A redirected loss stops at the floor as well.
    MonsterAt(kOpponent, 1) = MonsterSlot{};
    PutMagicTrap(kPlayer, 2, bouncer, {.faceDown = 1});
    // -31500 - 1000 would be -32500, so the sent-back loss is cut off at -32000.
    Duel().OppLP = -31500;
    ui.QueueAnswer(vbYes);
    platform::ui().RunCommand([&] { InflictDamage(kPlayer, 1000, {.source = kOpponent}); });
    EXPECT_EQ(Duel().PlayerLP, 3500);
    EXPECT_EQ(Duel().OppLP, -32000);
}

// The computer's 908 stops one loss and leaves NoDamageFlag at 0, so the next loss counts. The
// player's sets the flag to -1, and from then on it is the flag, not the card, that holds off
// damage to either side.
TEST_F(DamageTest, ThePlayersNoDamageCardLastsTheComputersDoesNot) {
    const int nothing = Define(808, {.cls = kClassTrap, .effect = 908_fx});
    PutMagicTrap(kOpponent, 1, nothing, {.faceDown = 1});
    InflictDamage(kOpponent, 1000, {.source = kPlayer});
    EXPECT_EQ(Duel().OppLP, 8000);
    EXPECT_EQ(Duel().NoDamageFlag, 0);
    InflictDamage(kOpponent, 1000, {.source = kPlayer});
    EXPECT_EQ(Duel().OppLP, 7000);
    PutMagicTrap(kPlayer, 1, nothing, {.faceDown = 1});
    ui.QueueAnswer(vbYes);
    InflictDamage(kPlayer, 1000, {.source = kOpponent});
    EXPECT_EQ(Duel().PlayerLP, 8000);
    EXPECT_EQ(Duel().NoDamageFlag, -1);
    InflictDamage(kOpponent, 1000, {.source = kPlayer});  // the computer is spared as well
    EXPECT_EQ(Duel().OppLP, 7000);
    InflictDamage(kOpponent, 1000,
                  {.source = kPlayer, .unpreventable = true});  // but not in battle
    EXPECT_EQ(Duel().OppLP, 6000);
}

// With a 62 on the field, neither the damage shield nor the no-damage flag holds, and the set
// halver stays silent too: the full 1000 is lost, not 500 or nothing.
TEST_F(DamageTest, ASuppressorOnTheFieldLetsShieldedDamageThroughUnanswered) {
    const int suppressor = Define(809, {.effect = 62_fx});
    const int halver = Define(803, {.cls = kClassTrap, .effect = 704_fx});
    PutMonster(kOpponent, 5, suppressor);
    PutMagicTrap(kPlayer, 1, halver, {.faceDown = 1});
    Duel().PlayerDamageShield = -1;
    Duel().NoDamageFlag = -1;
    InflictDamage(kPlayer, 1000,
                  {.source = kOpponent});  // no question: the halving card is not offered
    EXPECT_EQ(Duel().PlayerLP, 7000);
    EXPECT_TRUE(ui.Boxes.empty());
}

TEST_F(DamageTest, TheEmptyFieldCardJoinsWithACompanionOfTheDamage) {
    // The first parameter is the card number of the companion, 811, defined on the next line.
    const int joiner = Define(810, {.effect = 1462_fx, .atk = 500, .def = 500, .p1 = 811});
    const int companion = Define(811, {.atk = 0, .def = 0});
    const int other = Define(812, {.atk = 2000, .def = 2000});
    // Battle damage: the card and its companion come; the player still loses the damage.
    SetHand(kPlayer, {joiner, other});
    for (int answer : {vbYes, vbYes, vbNo}) ui.QueueAnswer(answer);
    InflictDamage(kPlayer, 1800, {.source = kOpponent, .unpreventable = true});
    EXPECT_EQ(Duel().PlayerLP, 6200);
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, joiner);
    EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, companion);
    // The companion is defined with 0 attack and 0 defense, so the 1800 in both comes from the
    // damage taken.
    EXPECT_EQ(MonsterAt(kPlayer, 2).BaseAttack, 1800);
    EXPECT_EQ(MonsterAt(kPlayer, 2).BaseDefense, 1800);
    EXPECT_EQ(MonsterAt(kPlayer, 2).Position, 1);
    EXPECT_EQ(Duel().PendingEffect.ArmedCode, 0);  // later placements are not touched
    // The joiner has left the hand, and the remaining card has moved down from position 2 to
    // position 1.
    EXPECT_EQ(Duel().PlayerHandCount, 1);
    EXPECT_EQ(Duel().PlayerHand[1], other);
    // Effect damage: the computer's card sends the same damage to the player first.
    SetHand(kOpponent, {joiner});
    // Both sides lose the 1000: the player goes from 6200 to 5200 and the computer from 8000 to
    // 7000. No companion comes for effect damage, so zone 2 stays empty.
    InflictDamage(kOpponent, 1000, {.source = kPlayer});
    EXPECT_EQ(Duel().PlayerLP, 5200);
    EXPECT_EQ(Duel().OppLP, 7000);
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, joiner);
    EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 0);
}

// When the first copy leaves position 1, the second moves down into it. A search that simply went
// on to position 2 would miss it, so the position must be looked at again.
TEST_F(DamageTest, ASecondCopySlidingIntoTheExaminedPositionIsOfferedToo) {
    const int joiner = Define(810, {.effect = 1462_fx, .atk = 500, .def = 500, .p1 = 811});
    Define(811, {.atk = 0, .def = 0});
    const int other = Define(812, {.atk = 2000, .def = 2000});
    SetHand(kPlayer, {joiner, joiner, other});
    // Three answers are used for each copy, the same three as for the single copy in the test
    // before.
    for (int answer : {vbYes, vbYes, vbNo, vbYes, vbYes, vbNo}) ui.QueueAnswer(answer);
    InflictDamage(kPlayer, 1000, {.source = kOpponent, .unpreventable = true});
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, joiner);
    // The first copy and its companion take zones 1 and 2, so the second copy lands in zone 3,
    // although the field is no longer empty by then. The damage itself is still taken only once.
    EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, joiner);
    EXPECT_EQ(Cards(HandPile(kPlayer)), std::vector<int>{other});
    EXPECT_EQ(Duel().PlayerLP, 7000);
}

TEST_F(DamageTest, ABurnAfterEveryGain) {
    const int burner = Define(813, {.effect = 213_fx, .atk = 1000, .p1 = 400});
    PutMonster(kOpponent, 1, burner);
    PutMonster(kOpponent, 2, burner);
    PutMonster(kOpponent, 3, burner, {.faceDown = 1});  // face-down: silent
    // A gain of 0 is enough to set the burners off. The two face-up ones do 400 each, so the
    // player falls from 8000 to 7200 while the computer's total does not move.
    GainLifePoints(kOpponent, 0);
    EXPECT_EQ(Duel().OppLP, 8000);
    EXPECT_EQ(Duel().PlayerLP, 7200);
    EXPECT_EQ(TakeBoxes(),
              (std::vector<std::string>(2, "Your opponent's Monster does 400 to you! | Damage")));
}

}  // namespace
}  // namespace vantor
