// The computer's Main Phase 2, on boards laid out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "opponent/late_steps_fixture.h"

namespace vantor {
namespace {

using testing::LateStepsTest;
using Strings = std::vector<std::string>;

class MainPhase2Test;
using Case = testing::ArmCase<MainPhase2Test>;

// Fixture for the cases below: a test lays out a board, runs OppMainPhase2 once, and compares the
// message boxes and the slots left behind. Card numbers such as 731 are arbitrary labels; the
// effect code decides what the computer does with a card.
class MainPhase2Test : public LateStepsTest {
public:
    // Replaces the base version without calling it, so the phase has to be set here, after Fresh,
    // for each new board.
    void NewCaseBoard() override {
        Fresh();
        d.OppPhase = Phase::Main2;
    }
    // A player's monster in defence that no monster of the computer's beats, so that the
    // position pass leaves the computer's monsters alone.
    void Wall(int slot, int card, int atk, int code = 0) {
        // The 5000 DEF does the holding, which leaves atk free to rank the walls against each
        // other. A code of 0 makes a monster without an effect.
        Monster(kPlayer, slot, Beast(card, atk, 5000, 0, 4, code), {.position = 1});
    }
};

// The second case is the telling one: the effect monster goes although its 1000 ATK is higher than
// the other's 500. In the third the effect monster is also the weakest.
TEST_F(MainPhase2Test, Effect72TakesTheWeakestOrOnATieTheLastEffectMonster) {
    // Zone 2 holds a monster without an effect on each of these boards, so code1 alone decides
    // whether there is an effect monster. The fixture comes in as an argument because the case
    // supplies it when it runs.
    const auto arrange = [](MainPhase2Test& t, int atk1, int atk2, int code1) {
        t.SetHand(kOpponent, {t.Magic(700, 72_fx)});
        t.Wall(1, 731, atk1, code1);
        t.Wall(2, 732, atk2);
    };
    const std::string played = LateStepsTest::Played("Magic Card");
    const std::vector<Case> cases = {
        {"1000 then 500: two counted, no effect monster, the 500 one goes",
         [&](MainPhase2Test& t) { arrange(t, 1000, 500, 0); },
         {played, "Your Card 732 is destroyed! | Effect"},
         [](MainPhase2Test&) {
             // A card number of 0 marks an empty zone. The other zone is checked too, so that
             // destroying both monsters would fail.
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 731);
         }},
        {"1000 then 500 with an effect monster in zone 1: that one goes",
         [&](MainPhase2Test& t) { arrange(t, 1000, 500, 1_fx); },
         {played, "Your Card 731 is destroyed! | Effect"},
         [](MainPhase2Test&) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 732);
         }},
        {"500 then 1000: the 500 one by the first rule",
         [&](MainPhase2Test& t) { arrange(t, 500, 1000, 1_fx); },
         {played, "Your Card 731 is destroyed! | Effect"},
         [](MainPhase2Test&) { EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 732); }},
        {"only face-down monsters: not played",
         [](MainPhase2Test& t) {
             t.SetHand(kOpponent, {t.Magic(700, 72_fx)});
             // Placed with Monster because Wall has no way to ask for a face-down card. At 500 ATK
             // it would be an easy choice if face-down monsters counted.
             t.Monster(kPlayer, 1, t.Beast(731, 500, 5000), {.position = 1, .faceDown = 1});
         },
         {},
         [](MainPhase2Test& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
    };
    RunArmCases(cases, OppMainPhase2);
}

// The damage is the counters times the card's first value: 3 x 1000 = 3000. That waits against
// 3001 Life Points, one more than the damage, while 4 counters fire against 8000 and leave 4000.
TEST_F(MainPhase2Test, Effect442FiresWhenItFinishesThePlayerOrAtFourCounters) {
    const auto arrange = [](MainPhase2Test& t, int lp, int counters) {
        t.d.PlayerLP = lp;
        // The damage per counter is printed on the card as p1, while the number of counters lives
        // in the slot's Param2 and must be set after the card is placed.
        t.PutMagicTrap(kOpponent, 2, t.Magic(760, 442_fx, {.p1 = 1000}, 6)).Param2 = counters;
    };
    const Strings fired = {"Your opponent uses this card! | Effect",
                           "3000 damage is done to you! | Effect"};
    const std::vector<Case> cases = {
        {"3000 against 4000 waits",
         [&](MainPhase2Test& t) { arrange(t, 4000, 3); },
         {},
         [](MainPhase2Test& t) {
             EXPECT_EQ(t.d.PlayerLP, 4000);
             // Waiting must leave the card on the field as well as the Life Points untouched.
             EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 760);
         }},
        {"3000 against 3001 waits",
         [&](MainPhase2Test& t) { arrange(t, 3001, 3); },
         {},
         [](MainPhase2Test& t) { EXPECT_EQ(t.d.PlayerLP, 3001); }},
        {"the fourth counter fires against 8000",
         [&](MainPhase2Test& t) { arrange(t, 8000, 4); },
         {"Your opponent uses this card! | Effect", "4000 damage is done to you! | Effect"},
         [](MainPhase2Test& t) {
             EXPECT_EQ(t.d.PlayerLP, 4000);
             // Firing uses the card up: it leaves its zone and lands in the computer's own
             // Cemetery.
             EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{760});
         }},
    };
    RunArmCases(cases, OppMainPhase2);
}

// Three counters are short of the four that fire regardless, so it is the finishing rule that
// fires here: 3000 damage against 2500.
TEST_F(MainPhase2Test, Effect442Against2500LifePointsEndsTheDuel) {
    d.PlayerLP = 2500;
    PutMagicTrap(kOpponent, 2, Magic(760, 442_fx, {.p1 = 1000}, 6)).Param2 = 3;
    // The step goes through RunCommand, not a direct call, because it decides the duel partway.
    platform::ui().RunCommand([&] { OppMainPhase2(); });
    Strings boxes = TakeBoxes();
    // If fewer than three boxes came, resize pads with empty strings and the comparison below
    // fails cleanly.
    boxes.resize(3);  // the road out of the decided duel follows
    EXPECT_EQ(boxes,
              (Strings{"Your opponent uses this card! | Effect",
                       "3000 damage is done to you! | Effect", "You have lost the duel! | End"}));
    // Life Points are not held at zero: 2500 - 3000 stays as -500.
    EXPECT_EQ(d.PlayerLP, -500);
    EXPECT_TRUE(DuelIsOver());
}

// Each board here isolates one remaining step of the phase; an empty list of boxes means the step
// must stay silent.
TEST_F(MainPhase2Test, TheOtherSteps) {
    const std::vector<Case> cases = {
        {"a face-up 65 Trap is announced again",
         [](MainPhase2Test& t) {
             t.Define(770, {.cls = kClassTrap, .effect = 65_fx, .name = "Old Snare"});
             t.PutMagicTrap(kOpponent, 1, 770);
             // The same Trap lies face down beside the face-up one. One announcement is expected,
             // and this copy must stay face down.
             t.PutMagicTrap(kOpponent, 2, 770, {.faceDown = 1, .turnsInPlay = 0});
         },
         {"Your opponent activates Old Snare! | Trap Activate"},
         [](MainPhase2Test&) { EXPECT_EQ(MagicTrapAt(kOpponent, 2).FaceDown, 1); }},
        {"85 only with three own monsters",
         [](MainPhase2Test& t) {
             const int card = t.Magic(780, 85_fx, {}, 6);
             // Two copies of the card surround another one. The first copy is placed and the
             // second stays, so the hand closes up to 701, 780.
             t.SetHand(kOpponent, {card, t.Magic(701, 1_fx), card});
             for (int s = 1; s <= 3; ++s) t.Monster(kOpponent, s, t.Beast(720, 3000, 0));
         },
         {LateStepsTest::Played("Place")},
         [](MainPhase2Test& t) {
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 780);
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{701, 780}));
         }},
        {"85 with two own monsters stays",
         [](MainPhase2Test& t) {
             // One monster short of the three needed, so the card must remain in hand.
             t.SetHand(kOpponent, {t.Magic(780, 85_fx, {}, 6)});
             for (int s = 1; s <= 2; ++s) t.Monster(kOpponent, s, t.Beast(720, 3000, 0));
         },
         {},
         [](MainPhase2Test& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"208 while a face-up 208 stands anywhere stays",
         [](MainPhase2Test& t) {
             t.SetHand(kOpponent, {t.Magic(790, 208_fx, {}, 6)});
             // The standing copy is on the player's side, which shows that the check is not
             // limited to the computer's own zones.
             t.PutMagicTrap(kPlayer, 4, 790);
         },
         {},
         [](MainPhase2Test& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"a face-down defender that beats the player turns face-up to attack",
         [](MainPhase2Test& t) {
             // Its 2500 ATK beats the 2000 of the player's attacking monster, so turning it is
             // worthwhile.
             t.Monster(kOpponent, 2, t.Beast(720, 2500, 1000), {.position = 1, .faceDown = 1});
             t.Monster(kPlayer, 1, t.Beast(730, 2000, 2000));
         },
         {"Your opponent changes this card to attack mode! | Mode Change"},
         [](MainPhase2Test&) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).FaceDown, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 2).Position, 0);
         }},
        {"a face-up 400 monster turns itself face down in defence",
         [](MainPhase2Test& t) {
             t.Monster(kOpponent, 2, t.Beast(720, 500, 1000, 0, 4, 400_fx));
             // The wall's 5000 DEF keeps the position pass away from the 500 ATK monster, so the
             // change seen comes from its own effect.
             t.Wall(1, 731, 3000);
         },
         {"Your opponent activates this Monster's effect! | Effect"},
         [](MainPhase2Test&) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).FaceDown, 1);
             EXPECT_EQ(MonsterAt(kOpponent, 2).Position, 1);
             // Turning itself down must not count as the slot's change of position.
             EXPECT_EQ(MonsterAt(kOpponent, 2).PositionChanged, 0);
         }},
    };
    RunArmCases(cases, OppMainPhase2);
}

}  // namespace
}  // namespace vantor
