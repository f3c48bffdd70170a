// Damage, the response window, destruction and the continuous-effect pass on small boards.
#include "duel/responses/responses.h"

#include <gtest/gtest.h>

#include "board/zones.h"
#include "cards/effect_codes.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

// Cards are defined with just the effect and numbers a case needs, put straight into zones, and
// then one call into the responses code is made and the duel state and recorded message boxes are
// read back. Answers to a prompt have to be queued before that call, because the question is asked
// while it runs. Monster stats are read after an explicit RecalculateMonsterStats, which the tests
// repeat after each change to the board. Tests that do not set life points count on both sides
// starting at 8000.
class ResponsesTest : public testing::BoardTest {
protected:
    // The level is fixed at 0 here, so a test that depends on one sets it on the placed monster
    // instead. The result is used as the card number when placing the card and when looking for it
    // in a pile.
    int DefineCard(int number, int cls, int effect, int atk = 0, int def = 0, int p1 = 0,
                   int p2 = 0) {
        return Define(
            number,
            {.cls = cls, .effect = effect, .atk = atk, .def = def, .p1 = p1, .p2 = p2, .level = 0});
    }
};

TEST_F(ResponsesTest, ShieldsAndNoDamageFlagMakeDamageZeroButNotUnpreventableOnes) {
    struct Case {
        int playerShield, noDamage, unpreventable, source;
        int expectedLP;
    };
    // The player's shield looks at whose card is the source, the no-damage flag at whether the
    // damage is unpreventable. No row raises both, so a wrong total points to one of them. A hit
    // that gets through leaves 8000 - 1000 = 7000.
    const Case cases[] = {
        {-1, 0, 0, 2, 8000},  // the player's shield against the computer's card
        {-1, 0, 1, 2, 8000},  // the shield holds against battle damage as well
        {-1, 0, 0, 1, 7000},  // but not against the player's own card
        {0, -1, 0, 2, 8000},  // no-damage flag stops effect damage
        {0, -1, 1, 2, 7000},  // but not unpreventable damage
        {0, 0, 0, 2, 7000},
    };
    for (const Case& c : cases) {
        // Life points and both flags are set anew for each row, since the duel state carries over
        // from one pass to the next.
        Duel().PlayerLP = 8000;
        Duel().PlayerDamageShield = c.playerShield;
        Duel().NoDamageFlag = c.noDamage;
        InflictDamage(kPlayer, 1000, {.source = c.source, .unpreventable = c.unpreventable != 0});
        EXPECT_EQ(Duel().PlayerLP, c.expectedLP)
            << c.playerShield << " " << c.noDamage << " " << c.unpreventable;
    }
    // A cost ignores every shield.
    Duel().PlayerLP = 8000;
    Duel().PlayerDamageShield = -1;
    Duel().NoDamageFlag = -1;
    PayLifeCost(kPlayer, 500);
    EXPECT_EQ(Duel().PlayerLP, 7500);
}

// 100 - 32500 would be -32400, which is held at -32000.
TEST_F(ResponsesTest, LifePointsStopAtMinus32000AndTheDuelEndsOnce) {
    Duel().PlayerLP = 100;
    platform::ui().RunCommand(
        [&] { InflictDamage(kPlayer, 32500, {.source = kOpponent, .unpreventable = true}); });
    EXPECT_EQ(Duel().PlayerLP, -32000);
    EXPECT_EQ(Duel().DuelOver, 1);
    EXPECT_EQ(game().profile.LossCount, 1);
    ASSERT_FALSE(ui.Boxes.empty());
    EXPECT_EQ(ui.Boxes[0].Text, "You have lost the duel!");
    EXPECT_EQ(ui.Boxes[0].Title, "End");
    // The count is taken after the duel has ended, so any box the second hit raised would show as
    // a difference.
    const size_t boxes = ui.Boxes.size();
    InflictDamage(kPlayer, 100,
                  {.source = kOpponent,
                   .unpreventable = true});  // a later loss in the same action ends nothing again
    EXPECT_EQ(ui.Boxes.size(), boxes);
}

// 8000 - 8000 leaves exactly 0, which already counts as a loss; a test for less than zero would
// let the duel go on.
TEST_F(ResponsesTest, TheComputerLosesAtExactlyZero) {
    platform::ui().RunCommand(
        [&] { InflictDamage(kOpponent, 8000, {.source = kPlayer, .unpreventable = true}); });
    EXPECT_EQ(Duel().OppLP, 0);
    EXPECT_EQ(game().profile.WinCount, 1);
    ASSERT_FALSE(ui.Boxes.empty());
    EXPECT_EQ(ui.Boxes[0].Text, "You have won the duel!");
}

// 32000 + 1000 would be 33000, past the 32767 that a signed 16-bit number can hold. The burn is
// 300, the card's p1, and its message is the first box, so the earlier gain raised none.
TEST_F(ResponsesTest, GainStopsAtTheWidestValueAndFiresBurns) {
    Duel().OppLP = 32000;
    GainLifePoints(kOpponent, 1000);
    EXPECT_EQ(Duel().OppLP, 32767);
    const int burner = DefineCard(300, kClassMonster, 213_fx, 1000, 1000, 300);
    PutMonster(kPlayer, 1, burner);
    GainLifePoints(kPlayer, 0);  // a gain of nothing still burns
    EXPECT_EQ(Duel().OppLP, 32767 - 300);
    ASSERT_FALSE(ui.Boxes.empty());
    EXPECT_EQ(ui.Boxes.front().Text, "Your Monster does 300 to your opponent!");
}

// Half of 1001 is 500.5, which goes to the even 500; rounding halves up would take 501 and leave
// 7499. The spent trap leaves its zone for the first Cemetery place, index 1.
TEST_F(ResponsesTest, HalvingTrapRoundsToEven) {
    const int halver = DefineCard(310, kClassTrap, 704_fx);
    PutMagicTrap(kPlayer, 1, halver, {.faceDown = 1});
    ui.QueueAnswer(vbYes);
    InflictDamage(kPlayer, 1001, {.source = kOpponent});
    EXPECT_EQ(Duel().PlayerLP, 8000 - 500);
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
    EXPECT_EQ(Duel().PlayerCemetery[1], halver);
}

TEST_F(ResponsesTest, SetCounterTrapNegatesAMagicCardOnYesOnly) {
    const int counter = DefineCard(320, kClassTrap, 134_fx, 0, 0, 1000);
    // The loop does not reset EffectNegated itself. With No run first, its expected 0 cannot be
    // upset by a 1 left behind by the Yes pass.
    for (int answer : {vbNo, vbYes}) {
        PutMagicTrap(kPlayer, 2, counter, {.faceDown = 1});
        Duel().PlayerLP = 8000;
        ui.Boxes.clear();
        ui.QueueAnswer(answer);
        CheckTrapResponse(kPlayer, kRespondToMagic, 0);
        ASSERT_FALSE(ui.Boxes.empty());
        EXPECT_EQ(ui.Boxes[0].Text,
                  "You have a Card 320 placed. Would you like to activate it now?");
        EXPECT_EQ(ui.Boxes[0].Title, "Confirmation");
        if (answer == vbYes) {
            EXPECT_EQ(Duel().EffectNegated, 1);
            EXPECT_EQ(Duel().PlayerLP, 7000);  // the cost
            EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 0);
            EXPECT_EQ(Duel().PlayerCemetery[Duel().PlayerCemeteryCount], counter);
        } else {
            EXPECT_EQ(Duel().EffectNegated, 0);
            EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, counter);
            // A declined trap stays Set, so the zone is emptied by hand before the next pass
            // places a new one.
            MagicTrapAt(kPlayer, 2) = MagicTrapSlot{};
        }
        // The counter's own window for the computer puts back the Magic card's event it found.
        EXPECT_EQ(Duel().ResponseEvent, 2);
        // The value is -1 after No as well as after Yes, so it does not tell whether the card was
        // negated; EffectNegated does.
        EXPECT_EQ(Duel().DestroyNegatedCard, -1);
    }
}

// The player's monster pays 500 attack once, 2800 - 500 = 2300. Answering a second time would
// bring it down to 1800.
TEST_F(ResponsesTest, TwoAnsweringMonstersDoNotAnswerEachOtherForever) {
    const int m = DefineCard(330, kClassMonster, 1474_fx, 2800, 2800, 0, 500);
    PutMonster(kPlayer, 1, m).Param2 = 500;
    PutMonster(kOpponent, 1, m).Param2 = 500;
    CheckTrapResponse(kPlayer, kRespondToMagic, 0);
    EXPECT_EQ(Duel().EffectNegated, 1);
    EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, 2300);
}

TEST_F(ResponsesTest, DestroyedMonsterTakesItsEquipmentAndAttachedMonstersAlong) {
    const int monster = DefineCard(340, kClassMonster, 0, 1500, 1000);
    const int linked = DefineCard(341, kClassMonster, 0, 500, 500);
    const int equip = DefineCard(342, kClassMagic, 0);
    const int stranger = DefineCard(343, kClassMagic, 0);
    PutMonster(kPlayer, 2, monster, {.owned = 0});  // the computer's card under control
    PutMonster(kPlayer, 4, linked).LinkedSlot = 2;
    PutMagicTrap(kPlayer, 1, equip, {.target = 2});    // the player's Equipment on it
    // Targets are numbered from the side of the card that holds them: the same monster is 2 to the
    // player's Equipment and 8 to the computer's.
    PutMagicTrap(kOpponent, 3, equip, {.target = 8});  // the computer's card bound to it
    PutMagicTrap(kOpponent, 4, stranger,
                 {.target = 2});  // bound to the computer's own zone 2: stays
    DestroyMonster(kPlayer, 2);
    EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
    EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 0);
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
    EXPECT_EQ(MagicTrapAt(kOpponent, 3).CardNumber, 0);
    EXPECT_EQ(MagicTrapAt(kOpponent, 4).CardNumber, stranger);
    // The destroyed monster belongs to the computer and goes to its Cemetery.
    EXPECT_EQ(Duel().OppCemetery[Duel().OppCemeteryCount], monster);
    EXPECT_EQ(Duel().PlayerCemeteryCount, 2);  // the Equipment and the linked monster
}

// The level is recorded even though the monster survives. The second call changes both the event
// and the cause, and there the protection no longer holds.
TEST_F(ResponsesTest, ProtectedMonsterStaysButCountsItsLevel) {
    const int guard = DefineCard(350, kClassMonster, 776_fx, 1000, 1000);
    PutMonster(kPlayer, 1, guard).Level = 6;
    Duel().ResponseEvent = 2;
    DestroyMonster(kPlayer, 1);
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, guard);
    EXPECT_EQ(Duel().PlayerHighestDestroyedLevel, 6);
    Duel().ResponseEvent = 3;
    DestroyMonster(kPlayer, 1, Destroyed::ByBattle);
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
}

TEST_F(ResponsesTest, TokensVanishAndRemovalCardsDivertToTheRemovedPile) {
    const int token = DefineCard(42, kClassMonster, 42_fx);
    SendToCemetery(kPlayer, token);
    EXPECT_EQ(Duel().PlayerCemeteryCount, 0);
    // The remover stands on the computer's side, yet it diverts cards bound for the player's
    // Cemetery.
    const int remover = DefineCard(360, kClassMonster, 179_fx);
    PutMonster(kOpponent, 1, remover);
    SendToCemetery(kPlayer, token);
    EXPECT_EQ(Duel().PlayerRemovedCount, 0);  // a Token goes nowhere, diverted or not
    const int plain = DefineCard(361, kClassMonster, 0);
    SendToCemetery(kPlayer, plain);
    EXPECT_EQ(Duel().PlayerRemovedCount, 1);
    EXPECT_EQ(Duel().PlayerCemeteryCount, 0);
}

TEST_F(ResponsesTest, ContinuousEffectsAreRecomputedFromScratchOnEveryPass) {
    const int lone = DefineCard(370, kClassMonster, 57_fx, 1200, 800);
    const int other = DefineCard(371, kClassMonster, 0, 1000, 1000);
    const int twin = DefineCard(372, kClassMonster, 1109_fx, 1000, 1000, 300);
    PutMonster(kPlayer, 1, lone);
    RecalculateMonsterStats();
    // A pass that built on the previous CurrentAttack would double 2400 to 4800 here.
    RecalculateMonsterStats();
    EXPECT_EQ(MonsterAt(kPlayer, 1).CurrentAttack, 2400);  // doubled once, not twice
    PutMonster(kPlayer, 2, other);
    RecalculateMonsterStats();
    EXPECT_EQ(MonsterAt(kPlayer, 1).CurrentAttack, 1200);  // no longer alone
    PutMonster(kOpponent, 1, twin);
    PutMonster(kOpponent, 2, twin);
    RecalculateMonsterStats();
    // 1600 is the base 1000 plus twice the p1 of 300.
    EXPECT_EQ(MonsterAt(kOpponent, 1).CurrentAttack, 1600);
    EXPECT_EQ(MonsterAt(kOpponent, 2).CurrentAttack, 1600);
    MonsterAt(kOpponent, 2).Position = 1;  // the copies differ in position: nothing
    RecalculateMonsterStats();
    EXPECT_EQ(MonsterAt(kOpponent, 1).CurrentAttack, 1000);
    // Penalties clamp at 0 and totals at 32000.
    MonsterAt(kPlayer, 2).TurnAttackBonus = -5000;
    // Both bonuses go on a 1000/1000 monster: 1000 - 5000 is raised to 0, and 1000 + 40000 is cut
    // to 32000.
    MonsterAt(kPlayer, 2).TurnDefenseBonus = 40000;
    RecalculateMonsterStats();
    EXPECT_EQ(MonsterAt(kPlayer, 2).CurrentAttack, 0);
    EXPECT_EQ(MonsterAt(kPlayer, 2).CurrentDefense, 32000);
}

TEST_F(ResponsesTest, LifePointGapAndHandCountEffects) {
    const int gap = DefineCard(380, kClassMonster, 1496_fx, 1000, 1000);
    const int hand = DefineCard(381, kClassMonster, 60_fx, 2500, 2500);
    PutMonster(kPlayer, 1, gap);
    PutMonster(kOpponent, 1, gap);
    PutMonster(kOpponent, 2, hand).FaceDown = 1;  // works face-down too
    // The computer still has 8000, so the gap is 5000 and the player's monster reaches 1000 + 5000
    // = 6000. The same card on the side that is ahead keeps its 1000.
    Duel().PlayerLP = 3000;
    Duel().OppHandCount = 2;
    // Hand places count from 1, and both are filled to agree with the count of 2. With those two
    // cards the 2500/2500 monster drops by 500 in each stat.
    Duel().OppHand[1] = Duel().OppHand[2] = gap;
    RecalculateMonsterStats();
    EXPECT_EQ(MonsterAt(kPlayer, 1).CurrentAttack, 6000);
    EXPECT_EQ(MonsterAt(kOpponent, 1).CurrentAttack, 1000);
    EXPECT_EQ(MonsterAt(kOpponent, 2).CurrentAttack, 2000);
    EXPECT_EQ(MonsterAt(kOpponent, 2).CurrentDefense, 2000);
}

}  // namespace
}  // namespace vantor
