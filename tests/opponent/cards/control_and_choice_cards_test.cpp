// The computer's cards that take the player's monsters, its deck searches and its cards with a
// choice of two effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/piles.h"
#include "board/zones.h"
#include "duel/turn_effects/turn_effects.h"
#include "opponent/cards/card_plays.h"
#include "opponent/late_steps_fixture.h"

namespace vantor {
namespace {

using testing::LateStepsTest;
using Case = testing::ArmCase<LateStepsTest>;

const std::string kPlays = "Your opponent plays this card! | Magic Card";
const std::string kAsked = "Would you like to negate the effect just played? | Confirmation";

std::string Gains(const std::string& name) {
    return "Your opponent gains control of your " + name + "! | Control";
}

class ControlCardsTest : public LateStepsTest {};

TEST_F(ControlCardsTest, TakingThePlayersMonsters) {
    const auto twoOfEqualAttack = [](LateStepsTest& t, int defInFour) {
        t.SetHand(2, {t.Magic(700, 300_fx)});
        t.Monster(1, 2, t.Beast(710, 2000, 1000));
        t.Monster(1, 4, t.Beast(711, 2000, defInFour));
    };
    const std::vector<Case> cases = {
        {"300 takes the higher DEF among equal ATK and stays bound to it",
         [twoOfEqualAttack](LateStepsTest& t) { twoOfEqualAttack(t, 1500); },
         {kPlays, Gains("Card 711")},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(1, 4).CardNumber, 0);
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 711);
             EXPECT_EQ(MonsterAt(2, 1).OwnedByController, 0);
             EXPECT_EQ(MagicTrapAt(2, 1).CardNumber, 700);
             EXPECT_EQ(MagicTrapAt(2, 1).Target, 1);
             EXPECT_EQ(t.d.OppHandCount, 0);
             EXPECT_EQ(t.d.CurrentMTSlot, 0);
         }},
        {"300 takes the lower zone among equal ATK and DEF",
         [twoOfEqualAttack](LateStepsTest& t) { twoOfEqualAttack(t, 1000); },
         {kPlays, Gains("Card 710")},
         [](LateStepsTest& t) { EXPECT_EQ(MonsterAt(2, 1).CardNumber, 710); }},
        {"300 is not played against a face-down monster",
         [](LateStepsTest& t) {
             t.SetHand(2, {t.Magic(700, 300_fx)});
             t.Monster(1, 3, t.Beast(710, 2000, 1000), {.position = 1, .faceDown = 1});
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"300 waits in the hand while its five Magic/Trap zones are full",
         [](LateStepsTest& t) {
             t.SetHand(2, {t.Magic(700, 300_fx)});
             t.Monster(1, 2, t.Beast(710, 2000, 1000));
             for (int z = 1; z <= 5; ++z) t.PutMagicTrap(2, z, t.Magic(720 + z, 1_fx));
         },
         {},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppHandCount, 1);
             EXPECT_EQ(MonsterAt(1, 2).CardNumber, 710);
         }},
        {"93 takes a face-down monster until the end of the turn",
         [](LateStepsTest& t) {
             t.SetHand(2, {t.Magic(700, 93_fx)});
             t.Monster(1, 3, t.Beast(710, 2000, 1000), {.position = 1, .faceDown = 1});
         },
         {kPlays, Gains("Card 710")},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 710);
             EXPECT_EQ(MonsterAt(2, 1).OwnedByController, -1);
             EXPECT_EQ(t.Cards(CemeteryPile(2)), std::vector<int>{700});
         }},
        {"93 against a face-down 514: turned up, and control stays",
         [](LateStepsTest& t) {
             t.SetHand(2, {t.Magic(700, 93_fx)});
             t.Monster(1, 1, t.Beast(709, 500, 500));
             t.Monster(1, 3, t.Beast(710, 2000, 1000, 0, 4, 514_fx),
                       {.position = 1, .faceDown = 1});
         },
         {kPlays, "Your Monster's effect is activated! | Can't"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(1, 3).CardNumber, 710);
             EXPECT_EQ(MonsterAt(1, 3).FaceDown, 0);
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(2)), std::vector<int>{700});
         }},
        {"93 asks a monster that may answer at every check, then takes it",
         [](LateStepsTest& t) {
             t.SetHand(2, {t.Magic(700, 93_fx)});
             t.Monster(1, 2, t.Beast(710, 1000, 0, 0, 4, 872_fx));
             t.No(3);
         },
         {kAsked, kAsked, kAsked, kPlays, Gains("Card 710")},
         [](LateStepsTest& t) { EXPECT_EQ(MonsterAt(2, 1).CardNumber, 710); }},
        {"93 whose choice finds no zone after the check found one is spent unannounced",
         [](LateStepsTest& t) {
             t.SetHand(2, {t.Magic(700, 93_fx)});
             t.Monster(1, 2, t.Beast(710, 1000, 0, 0, 4, 872_fx));
             t.No();
             t.Yes();
         },
         {kAsked, kAsked},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(1, 2).CardNumber, 710);
             EXPECT_EQ(t.Cards(CemeteryPile(2)), std::vector<int>{700});
         }},
        {"606 is not played without a face-up card of its keyword",
         [](LateStepsTest& t) {
             t.SetHand(2, {t.Magic(700, 606_fx, {.text = "Dragon"})});
             t.Monster(1, 2, t.Beast(710, 2000, 1000));
             t.Monster(2, 1, t.Define(720, {.atk = 100, .name = "Dragon Whelp"}), {.faceDown = 1});
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"606 beside a face-up card of its keyword takes and stays bound",
         [](LateStepsTest& t) {
             t.SetHand(2, {t.Magic(700, 606_fx, {.text = "dragon"})});
             t.Monster(1, 2, t.Beast(710, 2000, 1000));
             t.Monster(2, 1, t.Define(720, {.atk = 100, .name = "Dragon Whelp"}));
         },
         {kPlays, Gains("Card 710")},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(2, 2).CardNumber, 710);
             EXPECT_EQ(MonsterAt(2, 2).OwnedByController, 0);
             EXPECT_EQ(MagicTrapAt(2, 1).CardNumber, 700);
             EXPECT_EQ(MagicTrapAt(2, 1).Target, 2);
         }},
        {"1490 is discarded to take the stronger of its two Sub-Types",
         [](LateStepsTest& t) {
             t.SetHand(2, {t.Beast(700, 1000, 1000, 0, 4, 1490_fx, {.p1 = 3, .p2 = 7})});
             t.Monster(1, 1, t.Beast(710, 1200, 1000, 3));
             t.Monster(1, 2, t.Beast(711, 1800, 1000, 7));
             t.Monster(1, 3, t.Beast(712, 2500, 1000, 5));
         },
         {"Your opponent discards this card to activate its effect! | Effect",
          "Your opponent chooses this card of yours. | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 711);
             EXPECT_EQ(MonsterAt(2, 1).OwnedByController, -1);
             EXPECT_EQ(t.Cards(CemeteryPile(2)), std::vector<int>{700});
         }},
        {"1490 does nothing with five monsters of its own",
         [](LateStepsTest& t) {
             t.SetHand(2, {t.Beast(700, 1000, 1000, 0, 4, 1490_fx, {.p1 = 3, .p2 = 7})});
             t.Monster(1, 2, t.Beast(711, 1800, 1000, 7));
             for (int z = 1; z <= 5; ++z) t.Monster(2, z, t.Beast(720 + z, 100, 100));
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
    };
    RunArmCases(cases, oppControlCards);
}

TEST_F(ControlCardsTest, ABorrowedMonsterGoesBackAtTheEndOfTheTurn) {
    SetHand(2, {Magic(700, 93_fx)});
    Monster(1, 3, Beast(710, 2000, 1000));
    oppControlCards();
    ASSERT_EQ(MonsterAt(2, 1).CardNumber, 710);
    Note();
    EndTurn(2);
    EXPECT_EQ(MonsterAt(2, 1).CardNumber, 0);
    EXPECT_EQ(SlotOf(1, 710), 1);
    EXPECT_EQ(MonsterAt(1, 1).OwnedByController, 1);
    ExpectNoCardLost();
}

}  // namespace
}  // namespace vantor
